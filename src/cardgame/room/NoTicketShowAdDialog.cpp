/*
 * Runs the rewarded advertisement behind the no-ticket offer, from loading to granting the ticket.
 * Start creates the advertisement and its listener; the listener posts each event to the app
 * thread, where the matching Handle method acts on it. The OK press and the loaded event meet in
 * _showWhenLoaded, which is set only while a user is waiting for an advertisement to arrive.
 */
#include "cardgame/room/NoTicketShowAdDialog.h"

#include <utility>

#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/services/RewardedAd.h"

// Hands each event from the advertisement service's thread to the dialog on the app thread, unless the dialog is
// gone by then.
struct NoTicketShowAdDialog::Listener : engine::RewardedAdListener {
    Listener(engine::Engine& engine, NoTicketShowAdDialog& dialog) : engine(engine), dialog(&dialog) {}

    void on(std::function<void(NoTicketShowAdDialog&)> handle) {
        // The posted task takes its own reference to the dialog and nothing of the listener, which
        // OnDestroy may have deleted before the task runs.
        engine::Ref<NoTicketShowAdDialog> target = dialog;
        engine.post([target, handle = std::move(handle)] {
            if (target) handle(*target.get());
        });
    }

    void OnAdLoaded() override {
        on([](NoTicketShowAdDialog& d) { d.HandleRewardedAdLoaded(); });
    }
    void OnAdFailedToLoad(const std::string& message) override {
        on([message](NoTicketShowAdDialog& d) { d.HandleRewardedAdFailedToLoad(message); });
    }
    void OnAdOpening() override {
        on([](NoTicketShowAdDialog& d) { d.HandleRewardedAdOpening(); });
    }
    void OnAdFailedToShow(const std::string& message) override {
        on([message](NoTicketShowAdDialog& d) { d.HandleRewardedAdFailedToShow(message); });
    }
    void OnUserEarnedReward(const engine::AdReward& reward) override {
        on([reward](NoTicketShowAdDialog& d) { d.HandleUserEarnedReward(reward); });
    }
    void OnAdClosed() override {
        on([](NoTicketShowAdDialog& d) { d.HandleRewardedAdClosed(); });
    }

    engine::Engine& engine;
    engine::Ref<NoTicketShowAdDialog> dialog;
};

// Both are defined here because the header only declares Listener and RewardedAd, and unique_ptr
// needs the complete types to delete them.
NoTicketShowAdDialog::NoTicketShowAdDialog() = default;
NoTicketShowAdDialog::~NoTicketShowAdDialog() = default;

void NoTicketShowAdDialog::Start() {
    auto* ads = engine().service<engine::RewardedAds>();
    if (!ads) {
        engine::engineError("NoTicketShowAdDialog: no advertisement service");
        return;
    }
    rewardedAd = ads->create(AppSetting::adUnitId_Museum);
    _listener = std::make_unique<Listener>(engine(), *this);
    // The advertisement gets a plain pointer; _listener keeps ownership and has to outlive its
    // use.
    rewardedAd->setListener(_listener.get());
    rewardedAd->load();
}

void NoTicketShowAdDialog::OnDestroy() {
    // The advertisement goes first, as it still points at the listener released last.
    if (rewardedAd) rewardedAd->destroy();
    rewardedAd.reset();
    _listener.reset();
}

void NoTicketShowAdDialog::ShowDialog(std::function<void()> cancel) {
    cancelAction = std::move(cancel);
    Open();
}

void NoTicketShowAdDialog::OnClickOkButton() {
    Close();
    if (!rewardedAd) {
        tellFailure();
        return;
    }
    // An advertisement loaded beforehand is shown at once; otherwise the press is remembered and
    // HandleRewardedAdLoaded shows it on arrival.
    if (rewardedAd->loaded()) {
        rewardedAd->show();
        return;
    }
    _showWhenLoaded = true;
    rewardedAd->load();
}

void NoTicketShowAdDialog::OnClickCancelButton() {
    if (cancelAction) cancelAction();
    Close();
}

void NoTicketShowAdDialog::HandleRewardedAdLoaded() {
    engine::logInfo("HandleRewardedAdLoaded event received");
    // A load that nobody waits for, such as the one from Start, ends here and stays ready for the
    // next press.
    if (!_showWhenLoaded || !rewardedAd) return;
    // Cleared before showing, or the reload after closing would put up another advertisement
    // unasked.
    _showWhenLoaded = false;
    rewardedAd->show();
}

void NoTicketShowAdDialog::HandleRewardedAdFailedToLoad(const std::string& message) {
    engine::logInfo("HandleRewardedAdFailedToLoad event received with message: {}", message);
    // A failed load in the background stays silent; only a user who pressed OK and is waiting
    // hears of it.
    if (!_showWhenLoaded) return;
    _showWhenLoaded = false;
    tellFailure();
}

void NoTicketShowAdDialog::HandleRewardedAdOpening() {
    engine::logInfo("HandleRewardedAdOpening event received");
}

void NoTicketShowAdDialog::HandleRewardedAdFailedToShow(const std::string& message) {
    engine::logInfo("HandleRewardedAdFailedToShow event received with message: {}", message);
    // No flag to test here: show() is called only in answer to a press, so there is a user to
    // tell.
    tellFailure();
    // The next press finds a new one.
    if (rewardedAd) rewardedAd->load();
}

void NoTicketShowAdDialog::tellFailure() {
    auto* active = engine().scenes().active();
    DialogMain::pushDialogStatus(DataDialog(
        "DialogInfo", {{"Text1", "動画を再生できませんでした"}, {"Text2", "時間をおいて、もう一度お試しください。"}},
        active ? active->name() : std::string()));
}

void NoTicketShowAdDialog::HandleRewardedAdClosed() {
    engine::logInfo("HandleRewardedAdClosed event received");
    // Reloads whether or not a reward was earned, since the ticket comes from
    // HandleUserEarnedReward alone.
    if (rewardedAd) rewardedAd->load();
}

void NoTicketShowAdDialog::HandleUserEarnedReward(const engine::AdReward& reward) {
    engine::logInfo("HandleRewardedAdRewarded event received for {} {}", reward.amount, reward.type);
    // One ticket for one advertisement, whatever the service says it is worth.
    if (AppSetting::appData) {
        AppSetting::appData->AddUserTicket(1);
        AppSetting::appData->gameAdViewCount += 1;
    }
    // Saved after both changes, so that the ticket and the view count go into the same save.
    AppSetting::SaveAppData(true);
    if (getTicketDialog) getTicketDialog->ShowDialog();
}
