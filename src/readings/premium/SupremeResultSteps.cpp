/*
 * Drives the result panels one after another, from the closing video to the last page. Each Start
 * resets its panel and dresses the partner; each timed Update counts frame time until it is due to
 * hand over. Taps and timers meet in the same OnClick, where a flag or a step number keeps a panel
 * from handing over twice. The spread panels overlap with their successor for a while, whereas the
 * others leave the change to ShowNextStep.
 */
#include "readings/premium/SupremeResultSteps.h"

#include "core/state/AppSetting.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/base/Log.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/text/TextReveal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "readings/premium/FortuneSupremeMain.h"
#include "readings/premium/SupremePortrait.h"
#include "readings/result/ReadingAssets.h"

using SupremePortrait::Offsets;

namespace {

constexpr int kSupremeCostume = 1;  // "Character_supreme_"

// With no table and no axes the shift is zero, so the picture keeps its place and only changes its
// sprite.
void SpriteOnly(engine::Image* image) {
    if (image) SupremePortrait::Place(*image, kSupremeCostume, Offsets::None, {});
}

}  // namespace

// ----- Closing video

void SupremeStep4_2::Start() {
    if (videoImage) AppSetting::SetMovieSize(*videoImage);
    _time = 0;
    if (charImage) SupremePortrait::Place(*charImage, kSupremeCostume, Offsets::Foot, {.x = true, .y = true});
    _videoClip = ReadingVideoClip("supreme_4");
    if (videoPlayer) {
        videoPlayer->setClip(_videoClip);
        videoPlayer->isLooping = false;
        // The handler can run long after Start, so it tests its Ref before touching the panel. It
        // only sets a flag; Update turns that into the end of the video.
        engine::Ref<SupremeStep4_2> self(this);
        videoPlayer->errorReceived.push_back([self](engine::VideoPlayer&, const std::string& error) {
            if (!self) return;
            engine::logWarning("SupremeStep4_2: the video cannot be played ({})", error);
            self->_clipFailed = true;
        });
    }
    if (videoImage) {
        // An existing canvas group is reused, otherwise one is added. Alpha 0 lets the fade in
        // step 2 begin from an invisible picture.
        _videoImageCanvas = videoImage->get<engine::CanvasGroup>();
        if (!_videoImageCanvas) _videoImageCanvas = &videoImage->add<engine::CanvasGroup>();
        _videoImageCanvas->alpha = 0;
    }
}

void SupremeStep4_2::Update() {
    float dt = time().deltaTime;
    // Worked out anew in each frame, so an error reported after playback began also ends the wait
    // in step 3.
    bool unplayable = !videoPlayer || !videoPlayer->clip() || _clipFailed;
    switch (_step) {
        case 0:
            _time += dt;
            if (_time < kPlayAt) break;
            if (!unplayable) videoPlayer->Play();
            _step = 1;
            _time = 0;
            break;
        case 1:
            // A player time other than 0 is the sign that playback has begun; the image stays
            // hidden until then. An unplayable clip skips straight to the closing wait.
            if (unplayable) {
                _step = 4;
            } else if (videoPlayer->time() != 0) {
                if (videoImage) videoImage->setActive(true);
                _step = 2;
            }
            break;
        case 2:
            _time += dt;
            if (_videoImageCanvas) _videoImageCanvas->alpha = std::min(_time, 1.f);
            if (_time >= 1) {
                _step = 3;
                _time = 0;
            }
            break;
        case 3:
            if (unplayable || !videoPlayer->isPlaying()) _step = 4;
            break;
        case 4:
            // _time is 0 on arrival by either route, since steps 0 and 2 both reset it, so the
            // full kNextAfter passes.
            _time += dt;
            if (_time >= kNextAfter) {
                OnClick();
                // Step 5 has no case of its own, which leaves the machine idle after the
                // hand-over.
                _step = 5;
                _time = 0;
            }
            break;
        default: break;
    }
}

void SupremeStep4_2::OnClick() {
    ShowNextStep();
}

// ----- The spread

void SupremeSpreadStep::Begin() {
    _time = 0;
    _fadeOut = false;
    if (charImage) SupremePortrait::Place(*charImage, kSupremeCostume, Offsets::Face, {.x = true, .y = true});
}

void SupremeSpreadStep::Update() {
    // _time stands still until the hand-over, so kCrossTime is counted from the tap and not from
    // the panel's start.
    if (!_fadeOut) return;
    _time += time().deltaTime;
    if (_time >= kCrossTime && nowStep) nowStep->setActive(false);
}

void SupremeSpreadStep::OnClick() {
    if (_fadeOut) return;
    if (nextStep) nextStep->setActive(true);
    _fadeOut = true;
}

void SupremeStep5::Start() {
    Begin();
    auto* data = AppSetting::appData.get();
    int level = data ? data->FortuneSupremeResult.result.levelId : 0;
    // Level 4 gives slot 2; a level outside the table, such as 6, and a missing save record both
    // give slot 0.
    int slot = level >= 0 && level < static_cast<int>(kSlotByLevel.size()) ? kSlotByLevel[level] : 0;
    if (!talkPanel) return;
    int partner = AppSetting::mainCharId;
    const auto& table = FortuneSupremeMain::taklListResult;
    talkPanel->talkData.push_back(
        SupremeLine(table.GetTalkText(partner, slot), table.GetVoiceName(partner, slot), 1, 3, kSupremeCostume));
}

void SupremeStep5::Update() {
    // Start queues the line before this first runs. Without a talk panel the hand-over begins at
    // once. The base Update has to follow, because it counts the time until this panel is hidden.
    if (!_fadeOut && (!talkPanel || !talkPanel->IsPlaying())) OnClick();
    SupremeSpreadStep::Update();
}

void SupremeStep5_2::Start() {
    Begin();
    AppSetting::CatAnimation(CatMessageLocation::FortuneReslut, catPref);
}

// ----- The book

void SupremeStep6::Start() {
    _time = 0;
    _fadeOut = false;
    _pageMove = true;
    _pageNumber = 1;
    SpriteOnly(charImage.get());
    ShowPage();
}

void SupremeStep6::ShowPage() {
    for (int page = 0; page < kPages; ++page)
        if (pages[page]) pages[page]->setActive(page == _pageNumber - 1);
}

void SupremeStep6::Update() {
    float dt = time().deltaTime;
    if (_pageMove) {
        int page = _pageNumber - 1;
        // A page whose text has already been played needs no wait. Leaving a page before kRevealAt
        // keeps its flag false, so the wait starts over when the user returns.
        if (_pageFirst[page]) {
            _pageMove = false;
        } else {
            _time += dt;
            if (_time >= kRevealAt) {
                engine::logInfo("play:{}", _pageNumber);
                if (pageTexts[page]) pageTexts[page]->play();
                _pageFirst[page] = true;
                _pageMove = false;
            }
        }
    }
    if (!_fadeOut) return;
    _time += dt;
    if (_time >= kCloseTime) {
        _fadeOut = false;
        ShowNextStep();
    }
}

void SupremeStep6::Turn(const char* trigger, int no) {
    if (no < 1 || no > kPages) return;
    if (bookAnimator) bookAnimator->SetTrigger(trigger);
    // ShowPage reads this number when it switches the pages, so it must be set before that call.
    // Resetting _time makes the reveal wait count from this turn.
    _pageNumber = no;
    _time = 0;
    _pageMove = true;
}

void SupremeStep6::OnClickLeftNext(int no) {
    engine::logInfo("right");
    Turn("right", no);
}

void SupremeStep6::OnClickRightNext(int no) {
    engine::logInfo("left");
    Turn("left", no);
}

void SupremeStep6::OnClick() {
    // Further taps while the book is closing are ignored.
    if (_fadeOut) return;
    if (fadePanel) fadePanel->setActive(true);
    _fadeOut = true;
}

// ----- Timed panels and the last

void SupremeTimedStep::Start() {
    _time = 0;
    _fadeOut = false;
    SpriteOnly(charImage.get());
}

void SupremeTimedStep::Update() {
    if (_fadeOut) return;
    _time += time().deltaTime;
    // The timeout takes the same path as a tap, so whichever comes first sets _fadeOut and the
    // other does nothing.
    if (_time >= holdTime) OnClick();
}

void SupremeTimedStep::OnClick() {
    if (_fadeOut) return;
    _fadeOut = true;
    ShowNextStep();
}

void SupremeStep9::Start() {
    SpriteOnly(charImage.get());
}

void SupremeStep9::OnClick() {
    ShowNextStep();
}
