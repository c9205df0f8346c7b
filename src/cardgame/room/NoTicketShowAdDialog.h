#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cardgame/room/TicketDialogs.h"

namespace engine {
class RewardedAd;
struct AdReward;
}  // namespace engine

// Offers a rewarded advertisement to a user without tickets: watched to the end, it grants one normal ticket,
// counts the day's views, saves and says so. The advertisement is loaded as the screen starts and again after each
// showing or failure, so that the offer's OK always has one to ask for: pressed while none is loaded, it loads one
// and shows it when it arrives. An advertisement that cannot be had or shown tells the user so.
class NoTicketShowAdDialog : public GamePanel {
public:
    engine::Ref<engine::Button> okButton;
    engine::Ref<GetTicketDialog> getTicketDialog;

    void ShowDialog(std::function<void()> cancelAction);
    void OnClickOkButton();
    void OnClickCancelButton();

    // The advertisement's events, on the app thread.
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward(const engine::AdReward& reward);

    NoTicketShowAdDialog();
    ~NoTicketShowAdDialog() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Listener;

    std::function<void()> cancelAction;
    std::unique_ptr<engine::RewardedAd> rewardedAd;
    std::unique_ptr<Listener> _listener;
    bool _showWhenLoaded = false;

    void tellFailure();
};
