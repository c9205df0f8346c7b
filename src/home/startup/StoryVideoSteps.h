#pragma once

#include "core/media/StepPanel.h"
#include "engine/base/Ref.h"

namespace engine {
class Animator;
class CanvasGroup;
class Text;
class VideoPlayer;
}  // namespace engine

// The story's opening video: a second's uncovering, the video with its music until its end, 25 seconds or a touch,
// then a second's fade to the mask and the text panels. The two variants differ in how the sequence begins.
class StoryVideoStep : public StepPanel {
public:
    static constexpr float kLongest = 25;

    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Object> videoImage;
    engine::Ref<engine::CanvasGroup> fadeCanvas;  // covers the video area until the sequence begins
    engine::Ref<engine::Animator> fadeAnimator;   // the start prompt
    engine::Ref<engine::CanvasGroup> maskPanel;   // faded in over the video at its end

    float _time = 0;
    float _alpha = 0;
    int _step = 0;
    bool _videoEnd = false;

    void OnClickStart();
    void LoopPointReached(engine::VideoPlayer& player);
    void OnClick();

protected:
    StoryVideoStep(Steps steps, int stepOffset) : StepPanel(steps), _stepOffset(stepOffset) {}
    void reset();
    // One frame of the sequence from the uncovering (phase 1) to the fade to the mask (phase 4); `_step` moves on
    // by as many as the phase does.
    void runPhase(int phase);

private:
    int _stepOffset;  // `_step` of phase 1 less 1
};

// The first run: nothing happens until the start button is pressed.
class StoryStep1 : public StoryVideoStep {
public:
    explicit StoryStep1(Steps steps = {}) : StoryVideoStep(steps, 0) {}

    engine::Ref<engine::Text> debugText;  // a screen-size readout, where a scene shows one

protected:
    void Start() override;
    void Update() override;
};

// A replay from the settings begins by itself after 4.5 seconds.
class StoryStep1_replay : public StoryVideoStep {
public:
    static constexpr float kWait = 4.5f;

    explicit StoryStep1_replay(Steps steps = {}) : StoryVideoStep(steps, 1) {}

protected:
    void Start() override;
    void Update() override;
};
