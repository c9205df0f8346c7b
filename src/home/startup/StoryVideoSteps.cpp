/*
 * Drives the opening video as a state machine: `_step` holds the current phase, the subclasses'
 * Update hands it to runPhase once a frame, and a phase raises it when done. The first run idles
 * at 0 until the start button is pressed. The replay waits at 1 on a timer, so its numbers run one
 * ahead and its Update takes one off. The player's end callback only sets `_videoEnd`, which phase
 * 3 reads.
 */
#include "home/startup/StoryVideoSteps.h"

#include "engine/base/Format.h"
#include "engine/scene/Time.h"

#include "core/state/AppSetting.h"
#include "core/state/AppUtil.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/video/VideoPlayer.h"
#include "home/startup/StartupMain.h"
#include "home/startup/StoryMain.h"

void StoryVideoStep::reset() {
    _time = 0;
    _alpha = 0;
    _step = 0;
    _videoEnd = false;
    if (videoImage) AppSetting::SetMovieSize(*videoImage);
}

void StoryVideoStep::OnClickStart() {
    if (fadeAnimator) fadeAnimator->setEnabled(false);
    ++_step;
}

void StoryVideoStep::LoopPointReached(engine::VideoPlayer&) {
    _videoEnd = true;
}

void StoryVideoStep::OnClick() {
    ShowNextStep();
}

void StoryVideoStep::runPhase(int phase) {
    float dt = time().deltaTime;
    switch (phase) {
        case 1:
            // `_alpha` gathers seconds, so the cover clears in one second at any frame rate; after
            // 0.4 s the canvas stands at 0.6.
            _alpha += dt;
            if (fadeCanvas) fadeCanvas->alpha = 1 - _alpha;
            if (1 - _alpha <= 0) {
                if (fadeCanvas) fadeCanvas->alpha = 0;
                // Phase 4 counts up from the same field and needs it at zero.
                _alpha = 0;
                ++_step;
            }
            break;
        case 2:
            // The step moves on in the same frame, so music and video are started once.
            ++_step;
            startup::playMusic(*this, "bgm_M3");
            if (videoImage) videoImage->setActive(true);
            if (videoPlayer) videoPlayer->Play();
            break;
        case 3: {
            _time += dt;
            if (_time >= kLongest || _videoEnd) {
                startup::fadeStorySound(*this, 0.5f);
                ++_step;
            }
            // A touch that ends while the video plays cuts it short.
            bool playing = videoPlayer && videoPlayer->isPlaying();
            if (AppUtil::GetTouch() == AppUtil::TouchInfo::Ended && playing) {
                // Set outright, not raised: the block above may already have moved `_step` in this
                // frame, and a second increment would skip phase 4. The offset gives 4 on the
                // first run and 5 on a replay, which its Update turns back into 4.
                _step = 4 + _stepOffset;
                startup::fadeStorySound(*this, 0.5f);
                if (maskPanel) maskPanel->object().setActive(true);
            }
            break;
        }
        case 4:
            _alpha += dt;
            if (maskPanel) maskPanel->alpha = _alpha;
            if (_alpha >= 1) {
                if (videoPlayer) videoPlayer->Stop();
                if (maskPanel) maskPanel->alpha = 1;
                // This takes `_step` past the range that Update accepts, so the next step is shown
                // once.
                ++_step;
                ShowNextStep();
                if (videoImage) videoImage->setActive(false);
            }
            break;
        default: break;
    }
}

void StoryStep1::Start() {
    reset();
    if (debugText) {
        auto size = engine().canvasSize();
        std::string lines = debugText->text();
        lines += engine::format("{:.1f}:{:.1f}\n", size.x, size.y);
        lines += engine::format("{:.1f}:{:.1f}\n", size.x, size.y);
        if (videoImage)
            lines += engine::format("{:.1f}:{:.1f}\n", videoImage->transform.size.x, videoImage->transform.size.y);
        debugText->setText(lines);
    }
    if (videoPlayer) {
        // The callback may run after this step is gone, hence the test of the reference inside it.
        engine::Ref<StoryStep1> self(this);
        videoPlayer->loopPointReached.push_back([self](engine::VideoPlayer& player) {
            if (self) self->LoopPointReached(player);
        });
    }
}

void StoryStep1::Update() {
    if (_step >= 1 && _step <= 4) runPhase(_step);
}

void StoryStep1_replay::Start() {
    reset();
    _step = 1;
    if (videoPlayer) {
        engine::Ref<StoryStep1_replay> self(this);
        videoPlayer->loopPointReached.push_back([self](engine::VideoPlayer& player) {
            if (self) self->LoopPointReached(player);
        });
    }
}

void StoryStep1_replay::Update() {
    if (_step == 1) {
        _time += time().deltaTime;
        if (_time >= kWait) {
            if (fadeAnimator) fadeAnimator->setEnabled(false);
            // Phase 3 times the video with the same field; a leftover 4.5 would shorten its 25
            // seconds to 20.5.
            _time = 0;
            _step = 2;
        }
        return;
    }
    if (_step >= 2 && _step <= 5) runPhase(_step - 1);
}
