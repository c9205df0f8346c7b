#pragma once

#include <string>

#include "engine/scene/Component.h"

// The user's facts on the profile page. Each writes the text of its own object before its first frame; those that
// follow their value look again every frame and redraw only when it has changed.
class ProfileField : public engine::Component {
protected:
    explicit ProfileField(bool follows) : _follows(follows) {}
    virtual std::string Shown() const = 0;

    void Start() override;
    void Update() override;

private:
    void draw(std::string text);

    bool _follows;
    std::string _shown;
};

// The backup account id.
class ProfileUserIdChange : public ProfileField {
public:
    ProfileUserIdChange() : ProfileField(true) {}

protected:
    std::string Shown() const override;
};

// The nickname, as typed.
class ProfileUserNameChange : public ProfileField {
public:
    ProfileUserNameChange() : ProfileField(true) {}

protected:
    std::string Shown() const override;
};

// The partner's name.
class ProfileCharNameChange : public ProfileField {
public:
    ProfileCharNameChange() : ProfileField(true) {}

protected:
    std::string Shown() const override;
};

// "<color=#740019>" + points + "</color>".
class ProfilePointChange : public ProfileField {
public:
    ProfilePointChange() : ProfileField(false) {}

protected:
    std::string Shown() const override;
};

// "×" + the unexpired normal tickets; counting drops the expired ones from the record.
class ProfileTicketChange : public ProfileField {
public:
    ProfileTicketChange() : ProfileField(true) {}

protected:
    std::string Shown() const override;
};

class ProfilePremiumTicketChange : public ProfileField {
public:
    ProfilePremiumTicketChange() : ProfileField(true) {}

protected:
    std::string Shown() const override;
};

// A star for each day of the login streak.
class ProfileLoginCount : public ProfileField {
public:
    ProfileLoginCount() : ProfileField(false) {}

protected:
    std::string Shown() const override;
};

// What the user's fortune type says of the user, once the type is known.
class ProfileSetFortuneText : public ProfileField {
public:
    ProfileSetFortuneText() : ProfileField(false) {}
    void OnClick() {}

protected:
    std::string Shown() const override;
};

// One line of the reading history: the date of the last reading of that kind, and its name.
class ProfileLogTextChange : public ProfileField {
public:
    enum class profileLogType { SUPREME = 0, GUEST = 1, MINI = 2, MONTH = 3 };
    profileLogType logType = profileLogType::SUPREME;

    ProfileLogTextChange() : ProfileField(false) {}
    // The line for a stored date ("yyyy.MM.dd", or empty for none).
    static std::string Line(profileLogType type, const std::string& date);

protected:
    std::string Shown() const override;
};

// The nickname as the placeholder of the input field on its object.
class ProfileUserNamePlaceholderChange : public engine::Component {
protected:
    void Start() override;
};

// The partner's round icon, in the image of its object.
class ProfileCharIconChange : public engine::Component {
protected:
    void Start() override;
};

// Developer buttons: points and tickets for the user, kept in memory until the next save elsewhere.
class TestPointUp : public engine::Component {
public:
    void OnClick();
};

class TestProfileTicketChange : public engine::Component {
public:
    void OnClickTicketChange(int point);
    void OnClickPremiumTicketChange(int point);
};
