#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The small widgets that the card-game screens share.

// The chosen game's small title picture, on its object's image.
class GameTitleIconChange : public engine::Component {
protected:
    void Start() override;
};

// The count of play tickets that have not expired, as "×3", on its object's text; every frame, as tickets expire
// and arrive while the screen is open.
class GameTicketChange : public engine::Component {
protected:
    void Update() override;
};

class GamePremiumTicketChange : public engine::Component {
protected:
    void Update() override;
};

// Leaves for the next screen once, however often it is pressed: the room's "MainPanel" fades out first.
class GameNextButton : public engine::Component {
public:
    static constexpr float kFadeTime = 0.3f;
    std::string nextSceneName;
    bool _click = false;

    void OnClick();

protected:
    void Start() override { _click = false; }
};

// Leaves for the screen before once, however often it is pressed: the whole "Canvas" fades out first.
class GameBackButton : public engine::Component {
public:
    static constexpr float kFadeTime = 0.5f;
    std::string backSceneName;
    bool _click = false;

    void OnClick();

protected:
    void Start() override { _click = false; }
};

// The partner's standing picture in his costume, which follows a change of partner by itself.
class GameCharaAnimChange : public engine::Component {
public:
    engine::Ref<engine::Image> animImage;
    int _historyCharId = 999;

protected:
    void Start() override;
    void Update() override;

private:
    void Load();
};
