#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class InputField;
class Object;
class Slider;
class Text;
}  // namespace engine

// The settings menu: the news page in the browser, and the help, notification and backup panels.
class ControlStep1 : public engine::Component {
public:
    engine::Ref<engine::Object> infoStep;  // not read: the news opens in the browser
    engine::Ref<engine::Object> helpStep;
    engine::Ref<engine::Object> notifyStep;
    engine::Ref<engine::Object> backupStep;

    void OnClickInfo();
    void OnClickHelp();
    void OnClickNotify();
    void OnClickBackup();

protected:
    void Start() override;
};

// A panel over the menu, left for `backStep`. Every panel here fades itself in when shown (a ShowFader of 0.3 s).
class ControlBaseStep : public engine::Component {
public:
    engine::Ref<engine::Object> nowStep;
    engine::Ref<engine::Object> backStep;

    void OnClick();
};

// The push-notification switch: a slider of two positions, 0 off and 1 on. Neither change saves.
class ControlNotifyButton : public engine::Component {
public:
    engine::Ref<engine::Slider> notifySlider;

    void OnClick();
    void OnChange();

protected:
    void OnEnable() override;
};

// The backup settings: each time they are shown they open on the first of their three pop-ups.
class ControlBackupStep : public ControlBaseStep {
public:
    engine::Ref<engine::Object> popup1;
    engine::Ref<engine::Object> popup2;
    engine::Ref<engine::Object> popup3;

protected:
    void OnEnable() override;
};

// A pop-up of the backup settings, which leads to the next.
class ControlBackupPopup : public engine::Component {
public:
    engine::Ref<engine::Object> nowStep;
    engine::Ref<engine::Object> nextStep;

    void OnClick();
};

// The backup account and the password, all but its last two characters masked.
class ControlBackupPopup1 : public ControlBackupPopup {
public:
    engine::Ref<engine::Text> accountText;
    engine::Ref<engine::Text> passwordText;

    // What the pop-up shows of a stored password.
    static std::string MaskedPassword(const std::string& password);
    // The account as typed into the restore form, or a note while the cloud has not given one.
    static std::string AccountShown(const std::string& account);

protected:
    void OnEnable() override;
    // The account may arrive from the cloud while the pop-up is open.
    void Update() override;

private:
    std::string _account;
};

// The password and its confirmation: 8 to 15 characters, any characters.
class ControlBackupPopup2 : public ControlBackupPopup {
public:
    engine::Ref<engine::InputField> passwordForm;
    engine::Ref<engine::InputField> passwordConfirmForm;
    engine::Ref<engine::Text> errorText;

    void OnClickPasswordConfirm();

protected:
    void OnEnable() override;
};

class ControlBackupPopup3 : public ControlBackupPopup {};

// Closes a panel, once until the panel is shown again: saves when asked to, fades the panel named `nowStepName`
// out over 0.3 s, then shows `backStep`.
class ControlBackButton : public engine::Component {
public:
    engine::Ref<engine::Object> nowStep;
    engine::Ref<engine::Object> backStep;
    std::string nowStepName;
    bool saveData = false;
    bool _click = false;

    void OnClick();

protected:
    void OnEnable() override { _click = false; }
};
