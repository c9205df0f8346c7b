#pragma once

#include <string>

#include "core/state/FortuneTalkList.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Object;
}

class CanvasFader;
class TalkPanelPlayer;

// The consolation after the worst result (level 1): a step over the result page in which the man who gave the
// reading says a gentle word.

// Hides the control that leads to the step unless the screen's reading is of level 1.
class FortuneBadButtonOff : public engine::Component {
protected:
    void Start() override;
};

// On the step itself: each time it is shown it queues the consolation line and fades in.
class FortuneBadStep : public engine::Component {
public:
    static constexpr float kStartDelay = 2;
    static constexpr float kCloseDelay = 3;
    static constexpr float kFadeTime = 0.5f;

    engine::Ref<engine::Object> badStep;
    engine::Ref<TalkPanelPlayer> talkPanel;
    std::string jsonData;
    std::string jsonDataTomorrow;
    FortuneResultTalkListAsset::FortuneResultTalkList taklList;

    // The control that leads to the step: the page's own talk makes way for it.
    void OnClick();
    // The step's way back: its talk stops.
    void OnClickStepBack();

protected:
    void OnEnable() override;
};

// The step's way back: fades the step out and hides it, once for each time the step is shown.
class FortuneBadStepBack : public engine::Component {
public:
    static constexpr float kFadeTime = 0.5f;

    engine::Ref<CanvasFader> fader;
    engine::Ref<engine::Object> badStep;
    bool _click = false;

    void OnClick();

protected:
    void OnEnable() override { _click = false; }
};

// Shows the step.
class FortuneBadStepMove : public engine::Component {
public:
    engine::Ref<engine::Object> badStep;

    void OnClick();
};
