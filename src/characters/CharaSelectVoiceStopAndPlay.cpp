/*
 * Answers a press with a random voice line of the viewed character. Start sets the volume and
 * keeps the bundle component that OnClick later asks for the clip, so a press without that
 * component only silences the source.
 */
#include "characters/CharaSelectVoiceStopAndPlay.h"

#include "characters/CharacterAssets.h"
#include "core/content/AssetBundleUtil.h"
#include "core/media/Volumes.h"
#include "core/state/AppSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"

void CharaSelectVoiceStopAndPlay::Start() {
    if (audioSource) audioSource->setVolume(VoiceVolume());
    assetBundleUtil = CharacterAssets::bundles();
}

void CharaSelectVoiceStopAndPlay::OnClick() {
    if (!audioSource) return;
    audioSource->Stop();
    // The draw is added to 39, so with two samples character 7 says "voice_chr07_39" or
    // "voice_chr07_40".
    int number = kFirstSample + engine().random().range(0, kSamples);
    std::string name = CharacterAssets::voiceName(AppSetting::selectCharId, number);
    if (!assetBundleUtil) return;
    if (auto clip = assetBundleUtil->GetBundleAudioClip(std::string(CharacterAssets::kSounds), name))
        audioSource->PlayOneShot(clip);
}
