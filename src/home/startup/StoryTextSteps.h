#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "home/startup/CrossingStep.h"

// One panel of the story's text. Its words are revealed, then a tap goes on: the next panel shows over this one,
// which is hidden two seconds later.
class StoryStep_Base : public CrossingStep {
public:
    explicit StoryStep_Base(Steps steps = {}) : CrossingStep(steps) {}

    engine::Ref<engine::Object> touchPanel;  // takes the tap once the words are revealed

    // Bound to the end of the reveal.
    void TextComplete();
    // The touch panel.
    void OnClick();

protected:
    void Start() override;
};

// The first panel, which starts the story's music again after the video's fade.
class StoryStep2 : public StoryStep_Base {
public:
    explicit StoryStep2(Steps steps = {}) : StoryStep_Base(steps) {}

protected:
    void Start() override;
};

// Goes to the end at once.
class StoryStep_Skip : public engine::Component {
public:
    engine::Ref<engine::Object> endStep;

    void OnClick();
};

// Fades the story out and leaves: to the registration on the first run, back to the settings on a replay.
class StoryStep_End : public engine::Component {
protected:
    void Start() override;
};

// The settings' button that tells the story again.
class IntroReplay : public engine::Component {
public:
    void Onclick();
};

// Plays the reveal of its object's text each time the object is shown.
class RevealOnShow : public engine::Component {
protected:
    void OnEnable() override;
};
