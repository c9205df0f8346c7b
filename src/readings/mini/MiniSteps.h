#pragma once

#include "core/media/StepPanel.h"
#include "engine/base/Ref.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

namespace WebRequestUtil {
class FortuneWebRequestUtil;
}

class TalkPanelPlayer;

// The steps of the mini reading, from the partner's line to the card shown face up. The reply is saved as soon as
// it arrives; the reward is paid when the card rises, and the way back stays hidden in between so that no reading
// goes unpaid.

// The partner's line and the start of the reading, on "Step1". A press while the request runs does nothing; after
// a failure the same press asks again.
class MiniStep1 : public StepPanel {
public:
    static constexpr float kStartDelay = 2;
    static constexpr float kCloseDelay = 3;

    explicit MiniStep1(Steps steps = {}) : StepPanel(steps) {}

    engine::Ref<TalkPanelPlayer> talkPanel;
    engine::Ref<engine::Object> backButton;
    engine::Ref<WebRequestUtil::FortuneWebRequestUtil> _fwru;

    void OnClick();
    // The partner-change button.
    void OnClickCharChangeButton();
    void NextStep() { ShowNextStep(); }
    void SetBackButton(bool on);
    bool requesting() const { return _requesting; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine GetMiniFortuneData();
    void QueueLine();
    bool _requesting = false;
};

// The face-down card, laid at a random angle; a tap on it goes on while it fades away.
class MiniCardDrop : public StepPanel {
public:
    static constexpr float kFadeStep = 0.1f;  // of opacity, a frame
    static constexpr float kHideAfter = 1;

    explicit MiniCardDrop(Steps steps = {}) : StepPanel(steps) {}

    engine::Ref<engine::CanvasGroup> cardGroup;
    float _time = 0;
    bool _fadeOut = false;

    void OnClick();

protected:
    void Start() override;
    void Update() override;
};

// The chosen card rises; the reward is paid as it starts, for the hub to show. Once the card's animation has played
// through, the next step shows while this one fades over a second.
class MiniCardSelect : public StepPanel {
public:
    explicit MiniCardSelect(Steps steps = {}) : StepPanel(steps) {}

    engine::Ref<engine::Animator> cardAnim;
    // The screen's way back, hidden while the reading is unpaid.
    engine::Ref<engine::Object> backButton;
    float _time = 0;
    bool _fadeOut = false;

    void OnClick();

protected:
    void Start() override;
    void Update() override;
};

// The card turns face up; once its animation has played through, the next step takes over.
class MiniCardSelect2 : public StepPanel {
public:
    explicit MiniCardSelect2(Steps steps = {}) : StepPanel(steps) {}

    engine::Ref<engine::Animator> cardAnim;
    void OnClick();

protected:
    void Update() override;
};

// The card face up with its name; a press leads to the result, where the cat guide may speak.
class MiniStep2 : public StepPanel {
public:
    static constexpr float kHideAfter = 1;

    explicit MiniStep2(Steps steps = {}) : StepPanel(steps) {}

    engine::Template catPref;
    void OnClick();

private:
    bool _fadeOut = false;
};
