#pragma once

#include <memory>
#include <string>

#include "characters/rooms/RoomMain.h"
#include "characters/rooms/RoomSteps.h"
#include "core/ui/DialogButtons.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class RewardedAd;
struct AdReward;
}  // namespace engine

// The museum's controller.
class MuseumMain : public RoomMain {
public:
    engine::Ref<engine::Object> openingPanel;
    engine::Ref<engine::Object> mainPanel;

protected:
    void Start() override;
};

// The museum's main step: its music and the cat's word when it first shows.
class MuseumStep1 : public RoomStep {
public:
    using RoomStep::RoomStep;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Template catPref;

    // A button's sound.
    void OnClickSe();

protected:
    void Start() override;
};

// One of the museum's advertisement slots: a rewarded video that pays the points the advertisement grants, twice
// in the life of the save record; then the slot is off for good. The advertisement's events come from a thread of
// its own and are handed to the app thread; those that arrive once the room is being left change nothing.
class MuseumAd : public engine::Component {
public:
    static constexpr int kRewardsPerSlot = 2;
    static constexpr int kPremiumDoorPoints = 10000;

    int adItemNumber = 0;  // 0 to 4, the slot's count in the save record

    void OnClick();
    void OnClickDialogOk();
    void OnClickDialogCancel();

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleUserEarnedReward(const engine::AdReward& reward);
    void HandleRewardedAdClosed();

    bool ready() const { return _adClick; }
    bool failed() const { return _adError; }

    MuseumAd();
    ~MuseumAd() override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    class Listener;

    int& count() const;
    // Creates and wires the advertisement when the slot has none; false without an advertisement service.
    bool createAd();
    void load();
    void ready(bool failed);

    std::unique_ptr<Listener> _listener;
    std::unique_ptr<engine::RewardedAd> _rewardedAd;
    bool _adClick = false;
    bool _adComp = false;
    bool _adError = false;
    bool _destroy = false;
    engine::Ref<engine::Object> _button;
    engine::Ref<engine::Object> _load;
    engine::Ref<engine::Object> _off;
};

// A sparkle over a picture: it waits a few seconds, flashes once at a random turn, and waits again.
class MuseumEffect : public engine::Component {
public:
    float wait = 0;
    float timeCount = 0;
    engine::Ref<engine::Object> effectImage;
    engine::Ref<engine::Animator> animEffect;

protected:
    void Start() override;
    void Update() override;
};

// The buttons of the museum's confirmation: OK closes it at once, Cancel fades it out first.
class DialogMuseumButtonOk : public DialogCloseButton {
public:
    DialogMuseumButtonOk() : DialogCloseButton("DialogMuseumAd") {}
    void OnClick();
};

class DialogMuseumButtonCancel : public DialogCloseButton {
public:
    DialogMuseumButtonCancel() : DialogCloseButton("DialogMuseumAd") {}
};
