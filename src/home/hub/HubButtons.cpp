/*
 * Two hub controls that follow the current partner by comparing his id with the last one seen. The
 * clothes button shows itself only for a partner at the top level and switches his costume; the
 * voice control keeps one clip for each partner in turn and plays it from the beginning on
 * request.
 */
#include "home/hub/HubButtons.h"

#include <string>

#include "core/media/Volumes.h"
#include "core/state/AppSetting.h"
#include "core/state/Constants.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "home/hub/HubAssets.h"

void ChangeClothesButton::Start() {
    follow(AppSetting::mainCharId);
}

void ChangeClothesButton::Update() {
    if (AppSetting::mainCharId != _historyChar) follow(AppSetting::mainCharId);
}

void ChangeClothesButton::follow(int partner) {
    _historyChar = partner;
    bool atTop = AppSetting::charList && AppSetting::charList->IsLevelMax(partner);
    if (auto* button = object().get<engine::Button>()) button->interactable = atTop;
    if (auto* group = object().get<engine::CanvasGroup>()) {
        group->alpha = atTop ? 1.f : 0.f;
        // Opacity alone would leave an unseen button that still catches presses meant for what
        // lies behind it.
        group->blocksRaycasts = atTop;
    }
}

void ChangeClothesButton::OnClick() {
    if (!AppSetting::charList) return;
    // Drops the talk lines held by the panel before the costume changes.
    if (talkPanelPlayer) talkPanelPlayer->TalkDataAllClear();
    auto& partner = AppSetting::charList->GetCharData(AppSetting::mainCharId);
    constexpr int kComplete = static_cast<int>(Constants::CLOTHES::LEVEL_MAX);
    // Switches between the top-level costume and costume 0; a partner wearing some other costume
    // gets the top-level one first.
    partner.topClothesId = partner.topClothesId == kComplete ? 0 : kComplete;
}

void TopMenuVoiceStopAndPlay::Start() {
    _audio = nullptr;
    // Meant to match no partner, so that the first update takes over the current id.
    _historyCharId = -9999;
    if (audioSource) audioSource->setVolume(VoiceVolume());
}

void TopMenuVoiceStopAndPlay::Update() {
    if (AppSetting::mainCharId != _historyCharId) {
        _historyCharId = AppSetting::mainCharId;
        _audio = nullptr;
    }
}

void TopMenuVoiceStopAndPlay::OnStart() {
    if (!audioSource) return;
    audioSource->Stop();
    // Looked up on the first press and then kept. While the result is null, the next press looks
    // again, so a clip that becomes available later is still found.
    if (!_audio) _audio = hub::AudioClip("Audio", "top_menu_voice_" + std::to_string(AppSetting::mainCharId));
    if (_audio) audioSource->PlayOneShot(_audio);
}
