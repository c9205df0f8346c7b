#pragma once

#include "core/media/StepPanel.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {
class Image;
}
namespace WebRequestUtil {
class FortuneWebRequestUtil;
}
class SupremeMenuPicker;
class TalkPanelPlayer;

// The explanation: 2.7 s after the panel starts the reading explains itself in a dialog. OK goes on to the
// greeting; Cancel fades back to the hub, with nothing spent.
class SupremeStep1 : public StepPanel {
public:
    static constexpr float kDialogAt = 2.7f;
    static constexpr float kHideAfter = 2;

    explicit SupremeStep1(Steps steps = {}) : StepPanel(steps) {}

    float _time = 0, _fadeTime = 0;
    bool _dialog = false, _fadeOut = false;

    void OnClickDialogOk();
    void OnClickDialogCancel();

protected:
    void Start() override;
    void Update() override;
};

// The greeting: the partner, in the costume he wears before a reading, greets the user, who confirms the choice of
// him or changes partner first.
class SupremeStep2 : public StepPanel {
public:
    explicit SupremeStep2(Steps steps = {}) : StepPanel(steps) {}

    engine::Ref<engine::Image> charImage;
    engine::Ref<TalkPanelPlayer> talkPanel;
    engine::Vec2 basePos;

    // The start button: asks whether he is the one to read.
    void OnClick();
    void OnClickDialogOk();
    void OnClickDialogCancel() {}
    void NextStep();
    // Opens the partner change over the screen.
    void OnClickCharChange();

protected:
    void Start() override;
    void Update() override;

private:
    void Greet(float startDelay);
};

// The topic: the partner, cloaked, waits for the choice on the wheel; the choice asks the web API for the reading,
// and the card ceremony follows once he has finished speaking and the reading is there. Nothing is charged here.
//
// The choice is taken once while a request runs or has succeeded. A request that fails shows the network error
// and gives back the way home and the choice, so that the same press asks again.
class SupremeStep3 : public StepPanel {
public:
    static constexpr float kMaskAt = 1;
    static constexpr float kHideAt = 2;

    explicit SupremeStep3(Steps steps = {}) : StepPanel(steps) {}

    engine::Ref<engine::Image> charImage;
    engine::Ref<TalkPanelPlayer> talkPanel;
    engine::Ref<engine::Object> maskPanel;
    engine::Ref<SupremeMenuPicker> pickerMenu;
    engine::Ref<engine::Object> backButtonPanel;

    engine::Ref<WebRequestUtil::FortuneWebRequestUtil> _fwru;
    bool _webRequestSuccess = false;
    float _time = 0;
    int _step = 0;  // 0 choosing, 1 waiting for the talk and the reply, 2 mask shown, 3 ceremony shown

    void OnClick();
    void NextStep();
    void GetSupremeFortuneData();
    void TalkEnd();
    void DebugSupremeSave() {}

    // A request is under way.
    bool requesting() const { return _requesting; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Fetch();
    void Failed();

    bool _requesting = false;
};
