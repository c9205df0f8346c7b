/*
 * Runs the card ceremony: the charge, three video clips with the partner's lines, the picking of
 * the cards and the fade to the next panel. Start charges the user and starts the first clip; from
 * then on Update first watches the clip and then runs the current step. Most steps set the next
 * one themselves, while the end of a clip advances the machine through WatchClip. Clips, taps and
 * the card routine report back through _play, _cardIndex and _cardMoveEnd, and the fades share
 * _time, which each resets when it is done.
 */
#include "readings/premium/SupremeStep4.h"

#include <algorithm>
#include <array>

#include "core/state/AppSetting.h"
#include "core/state/AppUtil.h"
#include "core/state/Constants.h"
#include "core/state/DateUtility.h"
#include "core/ui/DialogMain.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "readings/premium/FortuneSupremeMain.h"
#include "readings/premium/SupremePortrait.h"
#include "readings/result/ReadingAssets.h"

using namespace std::chrono_literals;

namespace {
constexpr int kCloak = 4;
}

void SupremeStep4::Start() {
    if (videoImage) AppSetting::SetMovieSize(*videoImage);
    _time = 0;
    _play = _cardMoveEnd = false;
    _step = _cardIndex = 0;
    if (charImage) SupremePortrait::Place(*charImage, kCloak, SupremePortrait::Offsets::Face, {.x = true, .y = true});
    Charge();

    int partner = AppSetting::mainCharId;
    const auto& table = FortuneSupremeMain::taklListMovie;
    tpd.clear();
    for (int slot = 1; slot <= 3; ++slot)
        tpd.push_back(SupremeLine(table.GetTalkText(partner, slot), table.GetVoiceName(partner, slot), 1, 1, kCloak));
    for (int clip = 1; clip <= 3; ++clip) _video[clip] = ReadingVideoClip(engine::format("supreme_{}", clip));

    if (videoPlayer) {
        engine::Ref<SupremeStep4> self(this);
        videoPlayer->errorReceived.push_back([self](engine::VideoPlayer&, const std::string& error) {
            if (!self) return;
            engine::logWarning("SupremeStep4: the video cannot be played ({})", error);
            self->_clipFailed = true;
        });
    }
    // Started only after the error handler is in place, so that a failure of the first clip
    // reaches _clipFailed.
    PlayClip(1, false);
    if (videoImage) videoImage->setActive(true);
    // The mask stays opaque until step 0 sees the clip running, which hides the picture before its
    // first frame.
    SetMask(1);
    if (cardPanel) cardPanel->setActive(false);
}

// Charged once, when the ceremony begins: the reading has been fetched and stored by then.
void SupremeStep4::Charge() {
    auto* data = AppSetting::appData.get();
    if (!data) {
        engine::engineError("SupremeStep4: no save record to charge");
        return;
    }
    data->AddUserPoint(-Constants::UserSupremePoint);
    data->AddUserPoint(Constants::RewardSupremePlayPoint);
    data->fortuneLastAccess[0] =
        DateUtility::DateUtil::Format(DateUtility::DateUtil::Now(), DateUtility::DateForm::Dotted);
    if (AppSetting::charList)
        AppSetting::charList->GetCharData(AppSetting::mainCharId)
            .loungeAlbumOpen[static_cast<int>(Constants::ALBUM::SUPREME)] = true;
    // Taken after both point changes, so it reflects the new balance. If a reading cost 100, a
    // balance of 30 would leave 70 to go and a balance of 130 would leave 0.
    int rest = std::max(0, Constants::UserSupremePoint - data->userPoint);
    // Saved after the points, the access date and the album flag are all set, so one save holds
    // the whole charge.
    AppSetting::SaveAppData(true);
    DialogMain::pushDialogStatus(
        DataDialog("DialogMuseumGetPoint",
                   {{"Text1", engine::format("<color=#BC981F>{}</color>", Constants::RewardSupremePlayPoint)},
                    {"Text3", engine::format("あと<color=#BC981F>{}pt</color>でシュプレムタロット解放", rest)}},
                   "TopMenuScene"));
}

void SupremeStep4::PlayClip(int number, bool loop) {
    // A failure belongs to the clip before; clearing it lets the new clip be judged by itself.
    _clipFailed = false;
    if (!videoPlayer) return;
    videoPlayer->setClip(_video[number]);
    videoPlayer->isLooping = loop;
    if (videoPlayer->clip()) videoPlayer->Play();
}

bool SupremeStep4::Unplayable() const {
    return !videoPlayer || !videoPlayer->clip() || _clipFailed;
}

void SupremeStep4::SetMask(float alpha) {
    if (maskPanel) maskPanel->alpha = alpha;
}

void SupremeStep4::Queue(int item) {
    if (talkPanel && item < static_cast<int>(tpd.size())) talkPanel->talkData.push_back(tpd[item]);
}

void SupremeStep4::Update() {
    // The clip is watched first, so a step that its end brings on runs in the same frame.
    WatchClip();
    RunStep();
}

// The end of a clip moves the machine on by one step.
void SupremeStep4::WatchClip() {
    if (!videoPlayer) return;
    // _play remembers that the clip has been seen running. Only the change from running to
    // stopped, with a time other than 0, counts as the end; a clip that is still loading therefore
    // does not move the machine.
    bool playing = videoPlayer->isPlaying();
    if (playing && !_play) {
        _play = true;
    } else if (!playing && videoPlayer->time() != 0 && _play) {
        _play = false;
        ++_step;
    }
}

void SupremeStep4::RunStep() {
    // The trace names the current step in every frame, up to the last that waits.
    if (_step <= 12) engine::logInfo("step{}", _step);
    float dt = time().deltaTime;
    // An unplayable clip counts as started, so the mask lifts and the ceremony goes on without a
    // picture.
    bool started = Unplayable() || (_play && videoPlayer->time() != 0);
    switch (_step) {
        case 0:
            if (!started) break;
            // The delays are set on the entry before Queue hands it to the talk panel.
            tpd[0].startDelay = 1;
            tpd[0].closeDelay = 0.5f;
            Queue(0);
            if (charPanel) charPanel->setActive(true);
            SetMask(0);
            _step = 1;
            break;
        case 1:
        case 7:
            // A clip that will never play has ended as soon as it was due.
            if (Unplayable()) {
                // Cleared so that WatchClip cannot count the same clip's end a second time.
                _play = false;
                ++_step;
            }
            break;
        case 2:
            tpd[1].startDelay = 0.2f;
            tpd[1].closeDelay = 30;
            Queue(1);
            // This clip loops and so has no end to wait for; step 3 lasts until the user lifts a
            // finger, then clears the talk.
            PlayClip(2, true);
            _step = 3;
            break;
        case 3:
            if (AppUtil::GetTouch() != AppUtil::TouchInfo::Ended) break;
            if (talkPanel) talkPanel->TalkDataAllClear();
            _step = 4;
            break;
        case 4:
            _time += dt;
            SetMask(std::min(_time, 1.f));
            if (_time >= 1) {
                SetMask(1);
                // The partner is hidden only under the opaque mask, so he does not vanish in plain
                // view.
                if (charImage) charImage->object().setActive(false);
                _time = 0;
                _step = 5;
            }
            break;
        case 5:
            // Forgets that the looping clip was running. Otherwise the stop caused by changing
            // clips could pass for an end and skip a step.
            _play = false;
            PlayClip(3, false);
            _step = 6;
            break;
        case 6:
            if (!started) break;
            SetMask(0);
            _step = 7;
            break;
        case 8:
            // The video gives way to the partner and the cards behind the opaque mask, which step
            // 9 then clears.
            if (videoImage) videoImage->setActive(false);
            SetMask(1);
            tpd[2].closeDelay = 30;
            if (charImage) charImage->object().setActive(true);
            if (cardPanel) cardPanel->setActive(true);
            _step = 9;
            break;
        case 9:
            _time += dt;
            // The fade runs backwards here: at 0.25 s the mask is at 0.75. The third line is
            // queued only when the view is clear.
            SetMask(1 - _time);
            if (1 - _time <= 0) {
                Queue(2);
                SetMask(0);
                _time = 0;
                _step = 10;
            }
            break;
        case 10:
            // OnClickCard does the counting; this step only waits for the last pick.
            if (_cardIndex >= kCards) _step = 11;
            break;
        case 11:
            // A step of its own starts the routine just once; step 12 then waits for its flag.
            startRoutine(StartCardMove());
            _step = 12;
            break;
        case 12:
            if (_cardMoveEnd) _step = 13;
            break;
        case 13:
            _time += dt;
            SetMask(std::min(_time, 1.f));
            if (_time >= 1) {
                SetMask(1);
                // The next panel is shown while the mask is opaque, and the step changes in the
                // same frame so that this happens once.
                OnClick();
                _time = 0;
                _step = kFinalStep;
            }
            break;
        default: break;
    }
}

void SupremeStep4::OnClick() {
    ShowNextStep();
}

void SupremeStep4::OnClickCard(int no) {
    if (!cardPanel) return;
    auto* card = cardPanel->findDeep(engine::format("SelectCardImage_{}", no));
    // A card that is not found is logged and uses up no pick.
    if (!card) {
        engine::engineError("SupremeStep4: no card {}", no);
        return;
    }
    if (auto* button = card->get<engine::Button>()) {
        if (!button->interactable) return;
        // Switched off at the first tap, so that one card cannot fill two picks.
        button->interactable = false;
    }
    // The other cards can still be tapped after the last pick; this keeps such a tap from writing
    // beyond the kCards entries.
    if (_cardIndex >= kCards) return;
    // A card without an animator still takes its place in the order; the routine waits its delay
    // and moves nothing.
    _selectCard[_cardIndex++] = card->get<engine::Animator>();
}

// Slides the chosen cards out in the order they were picked.
engine::Routine SupremeStep4::StartCardMove() {
    // Each delay is counted from the card before: the cards start at 0.5 s, 0.8 s and 1.1 s, and
    // the flag is set at about 1.9 s, which leaves the last one 0.8 s to move.
    constexpr std::array kDelays{0.5s, 0.3s, 0.3s};
    for (int pick = 0; auto delay : kDelays) {
        co_await delay;
        if (auto& animator = _selectCard[pick++]) animator->setEnabled(true);
    }
    co_await 0.8s;
    _cardMoveEnd = true;
}
