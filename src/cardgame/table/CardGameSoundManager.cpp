/*
 * Fills the clip tables and sets the volumes in Awake, then plays music, effects and voice through
 * three separate audio sources, so that stopping one leaves the others running. Music and voice
 * replace the clip on their source, while effects are played as one-shots on theirs. Code without
 * a reference to the component reaches it through Find. A missing source turns the matching call
 * into a no-op.
 */
#include "cardgame/table/CardGameSoundManager.h"

#include "core/state/AppData.h"
#include "core/state/AppSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "readings/result/ReadingAssets.h"

namespace CardGame {

void CardGameSoundManager::Awake() {
    bgmList[CardGameBgmType::Normal] = ReadingAudioClip("bgm_M5");
    seList[CardGameSeType::Short] = ReadingAudioClip("deal_card");
    seList[CardGameSeType::Long] = ReadingAudioClip("spread_card");
    seList[CardGameSeType::Win] = ReadingAudioClip("result_win");
    seList[CardGameSeType::Lose] = ReadingAudioClip("result_lose");
    // These volumes apply only while no app data exists; otherwise the saved ones replace them.
    float bgm = 0.2f, se = 0.2f, voice = 0.2f;
    if (auto& data = AppSetting::appData) {
        bgm = data->bgmVol;
        se = data->seVol;
        voice = data->voiceVol;
    }
    if (bgmAudioSource) bgmAudioSource->setVolume(bgm);
    if (seAudioSource) seAudioSource->setVolume(se);
    if (voiceAudioSource) voiceAudioSource->setVolume(voice);
    engine::logInfo("bgm => {}, se => {}, voice => {}", bgm, se, voice);
}

CardGameSoundManager* CardGameSoundManager::Find() {
    if (!engine::Engine::exists()) return nullptr;
    auto* object = engine::Engine::current().scenes().find(kObjectName);
    return object ? object->get<CardGameSoundManager>() : nullptr;
}

void CardGameSoundManager::PlayBgm(CardGameBgmType type) {
    if (!bgmAudioSource) return;
    auto it = bgmList.find(type);
    // The lookup comes before Stop, so a type without an entry leaves the current music playing.
    if (it == bgmList.end()) return;
    bgmAudioSource->Stop();
    bgmAudioSource->setClip(it->second);
    bgmAudioSource->setLoop(true);
    bgmAudioSource->setTime(0);
    bgmAudioSource->Play();
}

void CardGameSoundManager::StopBgm() {
    if (bgmAudioSource) bgmAudioSource->Stop();
}

void CardGameSoundManager::PlaySoundEffect(CardGameSeType type) {
    auto it = seList.find(type);
    if (seAudioSource && it != seList.end() && it->second) seAudioSource->PlayOneShot(it->second);
}

void CardGameSoundManager::PlayVoice(const std::string& name) {
    if (!voiceAudioSource) return;
    // Stopping first means that a new line cuts off the old one, and that a name without a clip
    // leaves silence.
    voiceAudioSource->Stop();
    if (auto clip = ReadingAudioClip(name)) {
        voiceAudioSource->setClip(std::move(clip));
        voiceAudioSource->setLoop(false);
        voiceAudioSource->Play();
    }
}

}  // namespace CardGame
