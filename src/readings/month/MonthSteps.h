#pragma once

#include <memory>
#include <string>

#include "core/media/StepPanel.h"
#include "engine/base/Ref.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class RewardedAd;
class VideoPlayer;
struct AdReward;
}  // namespace engine

class TalkPanelPlayer;

// The steps of the monthly reading: the ticket dialog, the advertisement that pays premium tickets, the partner's
// line, the month's video and the month's pictures. The screen's back button stays on screen throughout, so that a
// user whose advertisement fails or is closed early can leave.

// 1.1 s after it shows, asks in a dialog whether to watch an advertisement, showing the premium tickets held.
class MonthStep1 : public StepPanel {
public:
    static constexpr float kDialogAfter = 1.1f;

    explicit MonthStep1(Steps steps = {}) : StepPanel(steps) {}

    float _time = 0;
    bool _dialog = false;

    void OnClickDialogOk();
    void OnClickDialogCancel();

protected:
    void Start() override;
    void Update() override;
};

// Loads the monthly advertisement and shows it as soon as it is there. Watched to the end, it pays its amount in
// premium tickets, saved at once, pushes the reward for the hub and goes on. A failure, or an advertisement closed
// before it paid, shows the header with the way home and a way to watch again.
class MonthStep1_1 : public StepPanel {
public:
    explicit MonthStep1_1(Steps steps = {});
    ~MonthStep1_1() override;

    engine::Ref<engine::Object> loadText;
    engine::Ref<engine::Object> headerPanel;
    bool adClick = false;

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward(const engine::AdReward& reward);

    void OnClickErrorDialogOk();
    // Loads the advertisement again, after a failure or an early close.
    void OnClickRetry();
    void OnClickDialogOk();
    void OnClickDialogCancel();
    void OnClick() {}

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Listener;
    void ShowFailure(const char* text);

    std::unique_ptr<engine::RewardedAd> _rewardedAd;
    std::unique_ptr<Listener> _listener;
    bool _rewarded = false;
};

// The partner says his line for the month; a press goes on to the video.
class MonthStep2 : public StepPanel {
public:
    static constexpr float kStartDelay = 2;
    static constexpr float kCloseDelay = 3;
    static constexpr float kHideAfter = 2;

    explicit MonthStep2(Steps steps = {}) : StepPanel(steps) {}

    engine::Ref<engine::Image> charImage;
    engine::Ref<TalkPanelPlayer> talkPanel;

    void OnClick();
    // The partner-change button.
    void OnClickCharChangeButton();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowPartner();
    bool _fadeOut = false;
};

// The month's video, for 7.5 s at most; a tap made while it plays ends it.
class MonthStep3 : public StepPanel {
public:
    static constexpr float kLongest = 7.5f;
    static constexpr float kHideAfter = 2;

    explicit MonthStep3(Steps steps = {}) : StepPanel(steps) {}

    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Object> videoImage;
    float _time = 0;
    bool _fadeOut = false;
    bool _videoEnd = false;

    void OnClick();
    void LoopPointReached(engine::VideoPlayer& player);

protected:
    void Start() override;
    void Update() override;

private:
    bool _touchBegan = false;
};

// The month's pictures. When it first shows, the reading is stamped in the history and marked as played this month,
// in memory for the next save.
class MonthStep4 : public StepPanel {
public:
    explicit MonthStep4(Steps steps = {}) : StepPanel(steps) {}

    // Leaves for the hub.
    void OnClick();
    void OnClickNext() { ShowNextStep(); }

protected:
    void Start() override;
};
