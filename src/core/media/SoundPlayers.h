#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

// Starts a sound before its object's first frame at the volume the user chose for its kind: sets the source's
// volume, and plays the clip on it when there is one.
class SoundPlayer : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::SharedAudioClip _audio;

protected:
    virtual float volume() const = 0;
    void Start() override;
};

// A sound effect, which a button may play again.
class SePlay : public SoundPlayer {
public:
    void OnClickPlay();

protected:
    float volume() const override;
};

// Music.
class SoundPlay : public SoundPlayer {
protected:
    float volume() const override;
};

// A voice.
class VoicePlay : public SoundPlayer {
protected:
    float volume() const override;
};
