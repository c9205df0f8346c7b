#pragma once

#include "core/media/StepPanel.h"
#include "engine/base/Ref.h"

namespace engine {
class InputField;
class Object;
}  // namespace engine

// The profile page's steps: the page itself, the premium-reading log and the nickname edit. Each fades in when it
// is shown (a ShowFader on its object) and hands over to the step the scene data names.
class ProfileStep1 : public StepPanel {
public:
    explicit ProfileStep1(Steps steps = {}) : StepPanel(steps) {}
    bool _click = false;

    void OnClick() { ShowNextStep(); }
    // Leaves for the guest reading, once, with the music and the screen faded out.
    void OnClickFortuneGuest();
};

class ProfileStep2 : public StepPanel {
public:
    explicit ProfileStep2(Steps steps = {}) : StepPanel(steps) {}
    void OnClick() { ShowNextStep(); }
};

// The nickname edit. The change button shows only while something is typed; a name of more than 10 UTF-16 units is
// refused with a dialog. The new name goes into the save record at once and is saved with it.
class ProfileStep3 : public StepPanel {
public:
    static constexpr std::size_t kNickNameLimit = 10;

    explicit ProfileStep3(Steps steps = {}) : StepPanel(steps) {}
    engine::Ref<engine::Object> changeButton;
    engine::Ref<engine::InputField> nickName;

    void OnClick();
    void OnClickDialogOk();
    void OnClickNicknameClear();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void showName();
};

// Back from a step to the one before it.
class ProfileStepBackButton : public StepPanel {
public:
    explicit ProfileStepBackButton(Steps steps = {}) : StepPanel(steps) {}
    void OnClick() { ShowNextStep(); }
};

// Opens the premium-reading log; it cannot be pressed while no premium reading is stored.
class ProfileLogButton : public StepPanel {
public:
    explicit ProfileLogButton(Steps steps = {}) : StepPanel(steps) {}
    void OnClick() { ShowNextStep(); }

protected:
    void Start() override;
};
