#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace CardGame {

enum class CardGameSeType { Short = 0, Long = 1, Win = 2, Lose = 3 };
enum class CardGameBgmType { Normal = 0, Reverse = 1 };

// The table's music, effects and voice, on the scene object "SoundManager".
class CardGameSoundManager : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "SoundManager";

    engine::Ref<engine::AudioSource> bgmAudioSource;
    engine::Ref<engine::AudioSource> seAudioSource;
    engine::Ref<engine::AudioSource> voiceAudioSource;
    std::map<CardGameBgmType, engine::SharedAudioClip> bgmList;
    std::map<CardGameSeType, engine::SharedAudioClip> seList;

    void PlayBgm(CardGameBgmType type);
    void StopBgm();
    void PlaySoundEffect(CardGameSeType type);
    void PlayVoice(const std::string& name);

    // The sound manager of the loaded scenes, or null.
    static CardGameSoundManager* Find();

protected:
    void Awake() override;
};

}  // namespace CardGame
