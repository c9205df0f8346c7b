/*
 * Opens the museum, pays points for rewarded advertisements and flashes sparkles over pictures. A
 * slot loads its advertisement at the start, becomes clickable when the load ends either way, and
 * shows the video after a confirmation dialog. The listener posts the advertisement's events to
 * the app thread, where the handlers change the slot. A reward raises the slot's count in the save
 * record and sets a flag, and the next Update loads again if the slot has a reward left. Start
 * must have run before the other slot methods, as it finds the objects they switch.
 */
#include "characters/rooms/Museum.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/media/Volumes.h"
#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/OutsideWork.h"
#include "engine/services/RewardedAd.h"
#include "engine/ui/CanvasGroup.h"
#include "home/hub/HubAssets.h"

void MuseumMain::Start() {
    // On a first visit the flag is set and saved at once, so the next visit goes straight to the
    // main panel. openRoom also returns false without a save record, hence the second test.
    if (!openRoom(openingPanel.get(), mainPanel.get(), kMuseum) && AppSetting::appData) {
        AppSetting::appData->roomFirstAccess[kMuseum] = true;
        AppSetting::SaveAppData(true);
    }
}

void MuseumStep1::Start() {
    if (audioSource && !audioSource->clip()) {
        audioSource->setClip(hub::AudioClip("Audio", "sparkle"));
        audioSource->setVolume(EffectsVolume());
    }
    PlayRoomMusic("bgm_M2");
    AppSetting::CatAnimation(CatMessageLocation::Museum, catPref);
}

void MuseumStep1::OnClickSe() {
    if (audioSource) audioSource->Play();
}

// ----- Advertisement slots

// Hands the advertisement's events, raised on its own thread, to the slot on the app thread; an event whose slot is
// gone by then is dropped.
class MuseumAd::Listener final : public engine::RewardedAdListener {
public:
    Listener(engine::Engine& engine, MuseumAd& slot) : _engine(engine), _slot(&slot) {}

    void OnAdLoaded() override {
        // The event is posted before the hold is released; the other way round, virtual time could
        // move on before the handler is queued.
        pass([](MuseumAd& s) { s.HandleRewardedAdLoaded(); });
        loaded();
    }
    void OnAdFailedToLoad(const std::string& message) override {
        pass([message](MuseumAd& s) { s.HandleRewardedAdFailedToLoad(message); });
        loaded();
    }
    void OnAdOpening() override {
        pass([](MuseumAd& s) { s.HandleRewardedAdOpening(); });
    }
    void OnAdFailedToShow(const std::string& message) override {
        pass([message](MuseumAd& s) { s.HandleRewardedAdFailedToShow(message); });
    }
    void OnUserEarnedReward(const engine::AdReward& reward) override {
        pass([reward](MuseumAd& s) { s.HandleUserEarnedReward(reward); });
    }
    void OnAdClosed() override {
        pass([](MuseumAd& s) { s.HandleRewardedAdClosed(); });
    }

    // Keeps a run in virtual time from moving on while a load is under way, so that its result arrives at the same
    // moment in every run.
    void loading(std::shared_ptr<engine::OutsideWork::Hold> hold) { _loading = std::move(hold); }

private:
    void loaded() {
        // Moving the hold out leaves _loading empty, so a further call finds nothing to release.
        if (auto hold = std::move(_loading)) hold->release();
    }

    template <typename F>
    void pass(F call) {
        // The posted call captures a copy of the reference rather than the listener, so it does
        // not depend on the listener still existing when it runs.
        engine::Ref<MuseumAd> slot = _slot;
        _engine.post(slot, [slot, call] { call(*slot.get()); });
    }

    engine::Engine& _engine;
    const engine::Ref<MuseumAd> _slot;
    std::shared_ptr<engine::OutsideWork::Hold> _loading;
};

// Constructor and destructor are defined here because the header only declares Listener and
// RewardedAd, and unique_ptr needs the full types to delete them. Members go in reverse order of
// declaration, so the advertisement is deleted before the listener it points to.
MuseumAd::MuseumAd() = default;
MuseumAd::~MuseumAd() = default;

int& MuseumAd::count() const {
    // Gives write access to the save record itself. The caller must know that appData exists, and
    // at() throws for a slot number outside the record.
    return AppSetting::appData->adCompStatus.at(static_cast<std::size_t>(adItemNumber));
}

void MuseumAd::Start() {
    _adClick = _adComp = _adError = _destroy = false;
    _button = object().find("Button");
    _load = object().find("Load");
    _off = object().find("Off");
    if (!AppSetting::appData) return;
    // A slot that has paid out both rewards shows its off state and never creates an
    // advertisement.
    if (count() >= kRewardsPerSlot) {
        ShowObject(_button.get(), false);
        ShowObject(_off.get(), true);
        return;
    }
    if (createAd()) load();
    ShowObject(_off.get(), false);
}

bool MuseumAd::createAd() {
    // An advertisement already made is kept, so a later call only leads to another load.
    if (_rewardedAd) return true;
    auto* ads = engine().service<engine::RewardedAds>();
    if (!ads) {
        engine::logWarning("museum slot {}: no advertisement service", adItemNumber);
        return false;
    }
    _listener = std::make_unique<Listener>(engine(), *this);
    _rewardedAd = ads->create(AppSetting::adUnitId_Museum);
    _rewardedAd->setListener(_listener.get());
    return true;
}

void MuseumAd::load() {
    // The hold is in place before the load begins, since the result may come from another thread
    // right away.
    _listener->loading(engine().outsideWork().hold());
    _rewardedAd->load();
}

void MuseumAd::ready(bool failed) {
    if (failed) _adError = true;
    // A failed load makes the slot clickable too; _adError then leads the confirmed click to a
    // notice instead of a video.
    _adClick = true;
    ShowObject(_button.get(), true);
    ShowObject(_load.get(), false);
    ShowObject(_off.get(), false);
}

void MuseumAd::HandleRewardedAdLoaded() {
    if (_destroy) return;
    engine::logInfo("HandleRewardedAdLoaded event received");
    ready(false);
}

void MuseumAd::HandleRewardedAdFailedToLoad(const std::string& message) {
    if (_destroy) return;
    engine::logInfo("HandleRewardedAdFailedToLoad event received with message: {}", message);
    ready(true);
}

void MuseumAd::HandleRewardedAdOpening() {
    engine::logInfo("HandleRewardedAdOpening event received");
}

void MuseumAd::HandleRewardedAdFailedToShow(const std::string& /*message*/) {
    if (_destroy) return;
    engine::logInfo("HandleRewardedAdFailedToShow event received with message: ");
    ready(true);
}

void MuseumAd::HandleRewardedAdClosed() {
    engine::logInfo("HandleRewardedAdClosed event received");
}

void MuseumAd::HandleUserEarnedReward(const engine::AdReward& reward) {
    if (_destroy || !AppSetting::appData) return;
    engine::logInfo("HandleRewardedAdRewarded event received for {} {}", reward.amount, reward.type);
    constexpr double kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    double whole = std::trunc(reward.amount);
    // A double outside the range of int must not be cast, so the amount is cut to a whole number
    // and clamped: 10.9 pays 10 and 1e12 pays 2147483647. NaN is caught first, because clamping
    // would not remove it.
    int points = std::isnan(whole) ? 0 : static_cast<int>(std::clamp(whole, kMin, kMax));
    auto& app = *AppSetting::appData;
    app.AddUserPoint(points);
    // Worked out after the points are added: a new total of 9500 leaves 500 to go, and 12000
    // leaves 0.
    int remaining = std::max(kPremiumDoorPoints - app.userPoint, 0);
    ++count();
    DialogMain::pushDialogStatus(
        DataDialog("DialogMuseumGetPoint",
                   {{"Text1", engine::format("<color=#BC981F>{}</color>", points)},
                    {"Text3", engine::format("あと<color=#BC981F>{}pt</color>でシュプレムタロット解放", remaining)}}));
    // The count is already raised here: the first reward gives 1 and shows the load state again,
    // the second gives 2 and switches the slot off.
    if (count() < kRewardsPerSlot) {
        ShowObject(_load.get(), true);
    } else {
        ShowObject(_button.get(), false);
        ShowObject(_off.get(), true);
    }
    _adComp = true;
}

void MuseumAd::OnClick() {
    if (!_adClick) return;
    engine::logInfo("click ad num={}", adItemNumber);
    // The dialog's callbacks hold a reference they can test, as the slot may be gone when a button
    // is pressed.
    engine::Ref<MuseumAd> self(this);
    DialogMain::showDialog(
        DataDialog("DialogMuseumAd"),
        [self] {
            if (self) self->OnClickDialogOk();
        },
        [self] {
            if (self) self->OnClickDialogCancel();
        });
}

void MuseumAd::OnClickDialogOk() {
    engine::logInfo("dialog ok num={}", adItemNumber);
    if (!_adError && _rewardedAd) {
        _rewardedAd->show();
        return;
    }
    DialogMain::pushDialogStatus(DataDialog(
        "DialogInfo", {{"Text1", "しばらくお待ちください"},
                       {"Text2", "現在、広告用のデータが配信されていません。\n時間をおいて、再度おためしください。"}}));
}

void MuseumAd::OnClickDialogCancel() {
    engine::logInfo("dialog cancel num={}", adItemNumber);
}

void MuseumAd::Update() {
    // _adComp is set only after appData was found present, which count() below relies on. Clearing
    // it at the end limits this to one load per reward.
    if (!_adComp || _destroy) return;
    if (count() <= 1 && createAd()) load();
    _adComp = false;
}

void MuseumAd::OnDestroy() {
    // The flag comes first, so that a load, failure or reward handled from here on returns early.
    _destroy = true;
    if (_rewardedAd) _rewardedAd->destroy();
}

// ----- Sparkles

void MuseumEffect::Start() {
    effectImage = object().find("Effect");
    animEffect = effectImage ? effectImage->get<engine::Animator>() : nullptr;
    wait = engine().random().range(1.f, 3.f);
    ShowObject(effectImage.get(), false);
}

void MuseumEffect::Update() {
    if (!effectImage) return;
    // The wait does not count while the sparkle is shown; a normalizedTime of 1 means the
    // animation has played through once.
    if (effectImage->activeSelf()) {
        if (animEffect && animEffect->currentState().normalizedTime >= 1) effectImage->setActive(false);
        return;
    }
    timeCount += time().deltaTime;
    if (timeCount < wait) return;
    timeCount = 0;
    // Later pauses last 3 to 5 seconds, against 1 to 3 for the first one set in Start.
    wait = engine().random().range(3.f, 5.f);
    effectImage->setActive(true);
    effectImage->transform.rotation = static_cast<float>(engine().random().range(0, 359));
}

// ----- The confirmation's buttons

void DialogMuseumButtonOk::OnClick() {
    // Removes the dialog's instance directly and so has to clear the shared dialogState itself.
    if (auto* shown = engine().scenes().find("DialogMuseumAd(Clone)")) shown->destroy();
    if (dialog) dialog->alpha = 1;
    DialogMain::dialogState = false;
}
