#pragma once

#include <memory>
#include <string>

#include "core/media/SceneMain.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "home/birthday/BirthdayTalkList.h"

namespace engine {
class AudioSource;
class Image;
class ParticleSystem;
}  // namespace engine

class TalkPanelPlayer;

// The birthday screen's controller. Nothing here is saved or paid.
class BirthdayMain : public SceneMain {
public:
    // On to the hub, with the sound faded out.
    void OnClickNext();

protected:
    void Start() override;
};

// The partner in his birthday costume says his birthday line; once the balloon has closed the panel plays its
// animation "birthday_anim". The line's voice can be heard again.
class BirthdayStep1 : public engine::Component {
public:
    static constexpr float kStartDelay = 5;
    static constexpr float kCloseDelay = 3;

    engine::Ref<engine::Image> charImage;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<TalkPanelPlayer> talkPanel;
    std::string jsonData;
    static inline std::unique_ptr<BirthdayTalkListAsset::BirthdayTalkList> taklList;

    void OnClickVoicePlay();
    bool played() const { return _play; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::SharedAudioClip _audioClip;
    bool _play = false;
};

// Fireworks at random: the first burst 3 to 6 s after the start, then every 2 to 5 s.
class BirthdayHanabi : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particleSystem;

    float limit() const { return _limit; }

protected:
    void Start() override;
    void Update() override;

private:
    float _time = 0;
    float _limit = 0;
};
