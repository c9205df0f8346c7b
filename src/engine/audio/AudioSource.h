#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays clips on a channel of the engine's mixer: one clip of its own (`Play`) and any number of one-shots over it.
// What it reports (playing, time) is taken once a frame from the mixer's clock, and changed at once by its own
// calls, so that it stays the same through the rest of a frame. Disabling it stops it.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(SharedAudioClip clip) : _clip(std::move(clip)) {}

    const SharedAudioClip& clip() const { return _clip; }
    // Stops what the source's own clip was playing.
    void setClip(SharedAudioClip clip);

    float volume() const { return _volume; }
    void setVolume(float volume);  // 0 to 1
    bool loop() const { return _loop; }
    void setLoop(bool loop);
    float pitch() const { return _pitch; }
    void setPitch(float pitch);
    bool mute() const { return _mute; }
    void setMute(bool mute);

    // Plays the clip from its start (or from `time()` when that was set while stopped).
    void Play();
    // Plays a clip once over whatever plays, at `volumeScale` times the source's volume.
    void PlayOneShot(SharedAudioClip clip, float volumeScale = 1);
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();

    // The clip or a one-shot is playing and not paused.
    bool isPlaying() const { return _playing || _oneShots > 0; }
    // Seconds into the clip; 0 when stopped.
    double time() const { return _time; }
    void setTime(double seconds);

    // The latest `count` samples that this source put out on channel 0 (left) or 1 (right), after its volume,
    // oldest first. Zeros when it played nothing lately, and right after Stop.
    void GetOutputData(float* samples, int count, int channel) const;

    // For the engine's video players, which play their sound track through a source.
    const AudioMixer::ChannelHandle& channel() const { return _channel; }
    AudioMixer* mixer() const { return _mixer.get(); }
    // Makes the mixer's clock catch up with the current frame.
    void syncMixer() const;

protected:
    void Awake() override;
    void Animate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool ready();

    SharedAudioClip _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;

    std::shared_ptr<AudioMixer> _mixer;
    AudioMixer::ChannelHandle _channel;
    AudioMixer::VoiceId _voice = 0;
    bool _playing = false;
    bool _paused = false;
    double _time = 0;
    int _oneShots = 0;
};

}  // namespace engine
