/*
 * Carries the monthly reading from panel to panel through ShowNextStep, from the ticket dialog to
 * the closing pictures. Advertisement events arrive on another thread and are posted to the app
 * thread before they touch the step. Tickets and the played mark go into AppSetting::appData and
 * are saved as soon as they change, so a user who leaves half way keeps the tickets earned, and
 * the month is used up only when the last step starts. Callbacks hold an engine::Ref and test it,
 * because the step may be gone by the time they run.
 */
#include "readings/month/MonthSteps.h"

#include "core/media/BundleAssets.h"
#include "core/state/AppSetting.h"
#include "core/state/AppUtil.h"
#include "core/state/DateUtility.h"
#include "core/state/GameTicket.h"
#include "core/ui/DialogMain.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/services/RewardedAd.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "readings/month/FortuneMonthMain.h"
#include "readings/result/ReadingAssets.h"
#include "readings/visit/ReadingVisit.h"

using DateUtility::DateForm;
using DateUtility::DateUtil;

namespace {

// Counts the premium ticket entries held; without a save record the count is 0.
int PremiumTickets() {
    auto* data = AppSetting::appData.get();
    return data ? static_cast<int>(data->ticketManager.GetTickets(TicketType::Premium).size()) : 0;
}

void LeaveForHub(engine::Component& from) {
    LeaveReading(from, "TopMenuScene", false);
}

}  // namespace

void MonthStep1::Start() {
    _time = 0;
    _dialog = false;
}

void MonthStep1::Update() {
    _time += time().deltaTime;
    // _time keeps growing past 1.1 s, so _dialog is what stops a new dialog from opening on each
    // later frame.
    if (_dialog || _time < kDialogAfter) return;
    _dialog = true;
    engine::Ref<MonthStep1> self(this);
    DialogMain::showDialog(
        DataDialog("DialogFortuneMonth", {{"Text4", engine::format("×{}", PremiumTickets())}}),
        [self] {
            if (self) self->OnClickDialogOk();
        },
        [self] {
            if (self) self->OnClickDialogCancel();
        });
}

void MonthStep1::OnClickDialogOk() {
    ShowNextStep();
}

void MonthStep1::OnClickDialogCancel() {
    LeaveForHub(*this);
}

// Hands the advertisement's events, which come from its own thread, to the step on the app thread; events for a
// step that is gone are dropped.
struct MonthStep1_1::Listener : engine::RewardedAdListener {
    engine::Engine& engine;
    engine::Ref<MonthStep1_1> step;

    Listener(engine::Engine& engine, MonthStep1_1& step) : engine(engine), step(&step) {}

    // The work is stored by value, and the callers copy their message or reward into it, since a
    // reference handed to the event may not last until the app thread runs the work. The step is
    // tested there, just before use, and not on the advertisement's thread.
    template <class F>
    void post(F work) {
        engine.post(step, [step = step, work] {
            if (step) work(*step);
        });
    }
    void OnAdLoaded() override {
        post([](MonthStep1_1& s) { s.HandleRewardedAdLoaded(); });
    }
    void OnAdFailedToLoad(const std::string& message) override {
        post([message](MonthStep1_1& s) { s.HandleRewardedAdFailedToLoad(message); });
    }
    void OnAdOpening() override {
        post([](MonthStep1_1& s) { s.HandleRewardedAdOpening(); });
    }
    void OnAdFailedToShow(const std::string& message) override {
        post([message](MonthStep1_1& s) { s.HandleRewardedAdFailedToShow(message); });
    }
    void OnUserEarnedReward(const engine::AdReward& reward) override {
        post([reward](MonthStep1_1& s) { s.HandleUserEarnedReward(reward); });
    }
    void OnAdClosed() override {
        post([](MonthStep1_1& s) { s.HandleRewardedAdClosed(); });
    }
};

// The constructor and destructor are defined here, where Listener and engine::RewardedAd are
// complete types; the header only declares them, and unique_ptr needs the full type to delete its
// object.
MonthStep1_1::MonthStep1_1(Steps steps) : StepPanel(steps) {}
MonthStep1_1::~MonthStep1_1() = default;

void MonthStep1_1::Start() {
    adClick = false;
    auto* ads = engine().service<engine::RewardedAds>();
    // With no advertisement service _rewardedAd stays null, so Update and OnClickRetry have
    // nothing to act on, and the header shown by ShowFailure offers the way home.
    if (!ads) {
        ShowFailure("広告データの読み込みが出来ませんでした。");
        return;
    }
    _rewardedAd = ads->create(AppSetting::adUnitId_Month);
    _listener = std::make_unique<Listener>(engine(), *this);
    // The advertisement gets a bare pointer while the step keeps ownership. It is set before
    // load() so that no loading event can be missed.
    _rewardedAd->setListener(_listener.get());
    _rewardedAd->load();
}

void MonthStep1_1::Update() {
    if (!adClick) return;
    // Cleared before show(), so each loaded event shows the advertisement once; a retry sets the
    // flag again through HandleRewardedAdLoaded.
    adClick = false;
    if (_rewardedAd) _rewardedAd->show();
}

void MonthStep1_1::OnDestroy() {
    // The advertisement has to go while its listener still exists. Members are destroyed in
    // reverse order of declaration, which by itself would free _listener first and leave the
    // advertisement with a dangling pointer.
    if (_rewardedAd) _rewardedAd->destroy();
    _rewardedAd.reset();
}

void MonthStep1_1::HandleRewardedAdLoaded() {
    engine::logInfo("HandleRewardedAdLoaded event received");
    adClick = true;
}

void MonthStep1_1::HandleRewardedAdFailedToLoad(const std::string& message) {
    engine::logInfo("HandleRewardedAdFailedToLoad event received with message: {}", message);
    ShowFailure("広告データの読み込みが出来ませんでした。");
}

void MonthStep1_1::HandleRewardedAdOpening() {
    engine::logInfo("HandleRewardedAdOpening event received");
}

void MonthStep1_1::HandleRewardedAdFailedToShow(const std::string& message) {
    engine::logInfo("HandleRewardedAdFailedToShow event received with message: {}", message);
    ShowFailure("広告の表示が出来ませんでした。");
}

// Going on is left to HandleUserEarnedReward, so a close that follows the payment needs nothing
// more here.
void MonthStep1_1::HandleRewardedAdClosed() {
    engine::logInfo("HandleRewardedAdClosed event received");
    // Closed before it paid: the way home is on the header; say so there.
    if (!_rewarded && headerPanel) {
        if (loadText) loadText->setActive(false);
        headerPanel->setActive(true);
    }
}

void MonthStep1_1::HandleUserEarnedReward(const engine::AdReward& reward) {
    engine::logInfo("HandleRewardedAdRewarded event received for {} {}", reward.amount, reward.type);
    // A repeated reward event must neither add tickets again nor call ShowNextStep a second time.
    if (_rewarded) return;
    _rewarded = true;
    int granted = static_cast<int>(reward.amount);
    if (AppSetting::appData) AppSetting::appData->AddUserPremiumTicket(granted);
    // Saved at once: the next screen reads the records afresh from the store, which would lose tickets kept only in
    // memory.
    AppSetting::SaveAppData(true);
    // Built after the tickets are added, so that PremiumTickets() in the second text gives the new
    // total and not the old one.
    DialogMain::pushDialogStatus(DataDialog(
        "DialogMonthGetPoint",
        {{"Text1", engine::format("<color=#188B96>×{}</color> 獲得！", granted)},
         {"Text2", engine::format("プレミアムチケットが<color=#188B96>{}枚</color>になった！", PremiumTickets())}},
        "TopMenuScene"));
    ShowNextStep();
}

// Shared by the loading and showing failures: the loading text gives way to the header, a swap
// that OnClickRetry reverses.
void MonthStep1_1::ShowFailure(const char* text) {
    DialogMain::pushDialogStatus(DataDialog("DialogInfo", {{"Text1", "エラー"}, {"Text2", text}}));
    if (loadText) loadText->setActive(false);
    if (headerPanel) headerPanel->setActive(true);
}

void MonthStep1_1::OnClickRetry() {
    // Once the reward is paid, a retry is refused, so the same step cannot pay twice. Otherwise
    // the same advertisement object is loaded again, with its listener still set.
    if (_rewarded || !_rewardedAd) return;
    if (headerPanel) headerPanel->setActive(false);
    if (loadText) loadText->setActive(true);
    _rewardedAd->load();
}

void MonthStep1_1::OnClickErrorDialogOk() {
    LeaveForHub(*this);
}

void MonthStep1_1::OnClickDialogOk() {
    engine::logInfo("dialog ok ");
}

void MonthStep1_1::OnClickDialogCancel() {
    engine::logInfo("dialog cancel ");
}

void MonthStep2::Start() {
    _fadeOut = false;
    ShowPartner();
}

void MonthStep2::Update() {
    // The flag is shared application state. Clearing it after the redraw makes one change of
    // partner queue one new line.
    if (!AppSetting::characterChange) return;
    ShowPartner();
    AppSetting::characterChange = false;
}

void MonthStep2::ShowPartner() {
    int partner = AppSetting::mainCharId;
    // A missing picture or bundle store skips only the picture; the line below is still queued.
    if (charImage && BundleAssets::Find())
        BundleAssets::Find()->LoadBundleSprite("CharacterData", *charImage, AppSetting::GetClothesName(partner, false));
    if (!talkPanel) return;
    talkPanel->talkData.push_back(PartnerLine(FortuneMonthMain::taklList, partner, kStartDelay, kCloseDelay));
}

void MonthStep2::OnClickCharChangeButton() {
    OpenPartnerChange(*this, talkPanel.get());
}

void MonthStep2::OnClick() {
    // Only the first press counts, so ShowNextStep runs once even if the panel still takes touches
    // during the 2 s it is given.
    if (_fadeOut) return;
    _fadeOut = true;
    if (talkPanel) talkPanel->TalkDataAllClear();
    ShowNextStep(kHideAfter);
}

void MonthStep3::Start() {
    _time = 0;
    _fadeOut = false;
    _videoEnd = false;
    _touchBegan = false;
    if (videoImage) {
        AppSetting::SetMovieSize(*videoImage);
        videoImage->setActive(true);
    }
    // Without a player nothing sets _videoEnd, so the step waits the full 7.5 s; with a player
    // that has no clip it goes on at the next Update.
    if (!videoPlayer) return;
    engine::Ref<MonthStep3> self(this);
    videoPlayer->loopPointReached.push_back([self](engine::VideoPlayer& player) {
        if (self) self->LoopPointReached(player);
    });
    if (videoPlayer->clip())
        videoPlayer->Play();
    else
        _videoEnd = true;  // without its film the step goes on at once
}

// Only notes the end. Update then calls OnClick, so the panel changes there and not inside the
// player's callback.
void MonthStep3::LoopPointReached(engine::VideoPlayer&) {
    _videoEnd = true;
}

// The common exit for a press, the film's end and the time limit. _fadeOut makes it work once,
// whichever comes first.
void MonthStep3::OnClick() {
    if (_fadeOut) return;
    _fadeOut = true;
    if (videoPlayer) videoPlayer->Stop();
    if (videoImage) videoImage->setActive(false);
    ShowNextStep(kHideAfter);
}

void MonthStep3::Update() {
    _time += time().deltaTime;
    if (!_fadeOut && (_time >= kLongest || _videoEnd)) OnClick();
    if (!videoPlayer || !videoPlayer->isPlaying()) return;
    // Only a touch begun while the film plays ends it: the press that started the film lifts in its first frame.
    auto touch = AppUtil::GetTouch();
    if (touch == AppUtil::TouchInfo::Began) _touchBegan = true;
    if (touch == AppUtil::TouchInfo::Ended && _touchBegan) {
        videoPlayer->Stop();
        // The tap leaves the change of panel to the next Update by pushing _time past kLongest: a
        // tap at 3 s makes it 102, well over 7.5.
        _time += 99;
    }
}

void MonthStep4::Start() {
    auto* data = AppSetting::appData.get();
    if (!data) return;
    // PlayedThisMonth() reads this same entry in the same Dotted form and also asks for the flag,
    // so index, form and flag must stay in step with it; otherwise the hub's badge would open
    // again this month.
    data->fortuneLastAccess[3] = DateUtil::Format(DateUtil::Now(), DateForm::Dotted);
    data->fortuneMonthPlay = true;
    AppSetting::SaveAppData(true);
}

void MonthStep4::OnClick() {
    // The sound fade is optional: without the "Main" object or its controller the user still
    // leaves for the hub.
    if (auto* main = engine().scenes().find("Main"))
        if (auto* controller = main->get<FortuneMonthMain>())
            controller->FadeOutSound(ReadingVisitMain::kSoundFadeTime);
    LeaveForHub(*this);
}
