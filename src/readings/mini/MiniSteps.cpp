/*
 * Walks the mini reading from the partner's line to the face-up card, each step activating the
 * next and then hiding itself. MiniStep1 needs FortuneMiniMain::taklList filled before it starts,
 * and leaves the fetched reading in AppSetting::appData for the result page. The way back is
 * hidden when the request begins and returns either on failure or when MiniCardSelect has paid and
 * saved the reward. The card steps are driven by Update, which watches an animator or a fade
 * timer.
 */
#include "readings/mini/MiniSteps.h"

#include "core/net/FortuneWebRequestUtil.h"
#include "core/state/AppSetting.h"
#include "core/state/Constants.h"
#include "core/state/DateUtility.h"
#include "core/ui/RewardDialog.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/base/Log.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "readings/mini/FortuneMiniMain.h"
#include "readings/result/ReadingAssets.h"
#include "readings/visit/ReadingVisit.h"

using DateUtility::DateForm;
using DateUtility::DateUtil;

namespace {

// A missing animator counts as finished, so a step without one moves on instead of waiting
// forever.
bool PlayedThrough(const engine::Animator* animator) {
    return !animator || animator->currentState(0).normalizedTime >= 1;
}

}  // namespace

void MiniStep1::Start() {
    QueueLine();
}

// The flag is cleared once the new partner's line is queued, so one change queues one line.
void MiniStep1::Update() {
    if (!AppSetting::characterChange) return;
    QueueLine();
    AppSetting::characterChange = false;
}

void MiniStep1::QueueLine() {
    if (!talkPanel) return;
    talkPanel->talkData.push_back(
        PartnerLine(FortuneMiniMain::taklList, AppSetting::mainCharId, kStartDelay, kCloseDelay));
}

void MiniStep1::OnClick() {
    if (_requesting) return;
    startRoutine(GetMiniFortuneData());
}

void MiniStep1::OnClickCharChangeButton() {
    if (!_requesting) OpenPartnerChange(*this, talkPanel.get());
}

void MiniStep1::SetBackButton(bool on) {
    if (backButton) backButton->setActive(on);
}

engine::Routine MiniStep1::GetMiniFortuneData() {
    _requesting = true;
    // From here until the reward, leaving would lose the reading's pay.
    SetBackButton(false);
    auto& client = FreshWebClient(object(), _fwru);
    engine::Ref<MiniStep1> self(this);
    // Partners count from 0 here and from 1 in the request, so partner 0 is sent as 1; the result
    // page subtracts the one again.
    engine::Task<bool> request = client.GetMiniFortune(AppSetting::mainCharId + 1);
    bool failed = co_await request;
    if (!self) co_return;
    _requesting = false;
    auto* data = AppSetting::appData.get();
    // The awaited value tells only of failure; the reading itself is looked up in appData, and one
    // with a bad status is treated like a failed request.
    if (failed || !data || !data->FortuneMiniResult.status) {
        engine::logWarning("FortuneMini WebRequest ERROR");
        PushWebError();
        SetBackButton(true);
        co_return;
    }
    auto today = DateUtil::Now();
    data->fortuneLastAccess[2] = DateUtil::Format(today, DateForm::Dotted);
    // The reading counts for the day of this phone, whatever day the service wrote.
    data->FortuneMiniResult.input.date = DateUtil::Format(today, DateForm::Compact);
    AppSetting::SaveAppData(true);
    // The back button stays hidden on this path, until MiniCardSelect::Start shows it.
    NextStep();
}

void MiniCardDrop::Start() {
    _time = 0;
    _fadeOut = false;
    object().transform.rotation = static_cast<float>(engine().random().range(0, 360));
}

// The next step appears at once, beside the fading card; _fadeOut makes further taps do nothing.
void MiniCardDrop::OnClick() {
    if (_fadeOut) return;
    if (nextStep) nextStep->setActive(true);
    _fadeOut = true;
}

void MiniCardDrop::Update() {
    if (!_fadeOut) return;
    _time += time().deltaTime;
    // The fade goes by frames, about ten from full opacity, while hiding the step goes by seconds.
    if (cardGroup) cardGroup->alpha = std::max(0.f, cardGroup->alpha - kFadeStep);
    if (_time >= kHideAfter && nowStep) nowStep->setActive(false);
}

void MiniCardSelect::Start() {
    _time = 0;
    _fadeOut = false;
    PushRewardDialog(Constants::RewardFortuneMiniHeartPoint, Constants::RewardFortuneMiniPoint, "TopMenuScene");
    // Saved at once: the next screen reads the records afresh from the store, which would lose a reward kept only
    // in memory.
    AppSetting::SaveAppData(true);
    if (backButton) backButton->setActive(true);
}

void MiniCardSelect::OnClick() {
    if (nextStep) nextStep->setActive(true);
    _fadeOut = true;
}

void MiniCardSelect::Update() {
    if (!_fadeOut) {
        // The end of the animation starts the fade through OnClick, whose _fadeOut keeps this
        // branch from running again.
        if (PlayedThrough(cardAnim.get())) OnClick();
        return;
    }
    _time += time().deltaTime;
    auto* group = cardAnim ? cardAnim->object().get<engine::CanvasGroup>() : nullptr;
    // This fade goes by time: a quarter of a second in, the opacity is 0.75.
    if (group) group->alpha = std::max(0.f, 1 - _time);
    if (_time >= 1) {
        if (group) group->alpha = 0;
        if (nowStep) nowStep->setActive(false);
    }
}

void MiniCardSelect2::OnClick() {
    ShowNextStep();
}

void MiniCardSelect2::Update() {
    if (PlayedThrough(cardAnim.get())) OnClick();
}

void MiniStep2::OnClick() {
    if (_fadeOut) return;
    // Further presses are ignored from here, so the cat guide and the step change are asked for
    // once.
    _fadeOut = true;
    if (nextStep) AppSetting::CatAnimation(CatMessageLocation::FortuneReslut, catPref);
    ShowNextStep(kHideAfter);
}
