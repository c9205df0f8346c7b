/*
 * Drives one mixer channel for a component: calls start and change a main voice and one-shots,
 * while a local copy of playing, paused and time answers the getters. `ready` opens the channel on
 * first need and hands over the settings made before. Most changes go through `syncMixer` first,
 * since without a device the mixer's clock has to be moved on by such calls. `Animate` then reads
 * the main voice's state back, which is how a clip's natural end is noticed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace engine {

bool AudioSource::ready() {
    if (_channel) return true;
    // A destroyed source must not open a second channel after `OnDestroy` gave up its own.
    if (destroyed()) return false;
    _mixer = AudioMixer::of(engine());
    _channel = _mixer->openChannel();
    _mixer->setVolume(_channel, _volume);
    _mixer->setMute(_channel, _mute);
    _mixer->setPitch(_channel, _pitch);
    return true;
}

void AudioSource::syncMixer() const {
    if (_mixer) _mixer->advanceTo(engine().time().unscaledTime);
}

void AudioSource::Awake() {
    ready();
}

void AudioSource::setClip(SharedAudioClip clip) {
    // Setting the clip it already has leaves it playing, with its time kept.
    if (clip == _clip) return;
    if (_voice && ready()) {
        syncMixer();
        _mixer->stopVoice(_channel, _voice);
    }
    _voice = 0;
    _playing = _paused = false;
    _time = 0;
    _clip = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    if (!ready()) return;
    syncMixer();
    _mixer->setVolume(_channel, _volume);
}

void AudioSource::setLoop(bool loop) {
    _loop = loop;
    if (_voice && ready()) _mixer->setVoiceLoop(_channel, _voice, loop);
}

void AudioSource::setPitch(float pitch) {
    _pitch = pitch;
    if (!ready()) return;
    syncMixer();
    _mixer->setPitch(_channel, pitch);
}

void AudioSource::setMute(bool mute) {
    _mute = mute;
    if (!ready()) return;
    syncMixer();
    _mixer->setMute(_channel, mute);
}

void AudioSource::Play() {
    if (!ready()) return;
    if (!isActiveAndEnabled()) {
        logWarning("Audio source on \"{}\" cannot play while disabled", object().name());
        return;
    }
    syncMixer();
    // A time set while stopped is where the clip starts; a playing or paused clip starts over.
    double start = _voice ? 0 : _time;
    if (_voice) _mixer->stopVoice(_channel, _voice);
    _voice = 0;
    _paused = false;
    // The state is cleared before the clip is checked, so Play with no clip still ends up stopped
    // at 0.
    _playing = false;
    _time = 0;
    if (!_clip) return;
    // Asking the length of a clip still being decoded would wait for it, and a start at 0 needs none.
    if (start > 0) start = std::min(start, _clip->length());
    _voice = _mixer->startVoice(_channel, _clip, {.offset = start, .loop = _loop});
    // A voice id of 0 stands for no voice, so a start that yields 0 is reported as not playing.
    _playing = _voice != 0;
    _time = start;
}

void AudioSource::PlayOneShot(SharedAudioClip clip, float volumeScale) {
    if (!clip) {
        logWarning("Audio source on \"{}\" was asked to play no clip", object().name());
        return;
    }
    if (!ready()) return;
    if (!isActiveAndEnabled()) {
        logWarning("Audio source on \"{}\" cannot play while disabled", object().name());
        return;
    }
    syncMixer();
    // No id is kept for a one-shot, only a count. It goes up here so that `isPlaying` is true at
    // once, and `Animate` later replaces it with the mixer's own count.
    if (_mixer->startVoice(_channel, std::move(clip), {.gain = volumeScale, .oneShot = true})) ++_oneShots;
}

void AudioSource::Stop() {
    if (!_channel) return;
    syncMixer();
    if (_voice) _mixer->stopVoice(_channel, _voice);
    // Takes only the one-shots, so voices that others started through `channel()` go on.
    _mixer->stopVoices(_channel, true);
    _mixer->clearOutput(_channel);
    _voice = 0;
    _playing = _paused = false;
    _time = 0;
    _oneShots = 0;
}

// Holds only the main voice. One-shots play on, so `isPlaying` can still be true afterwards.
void AudioSource::Pause() {
    if (!_voice || _paused) return;
    syncMixer();
    _mixer->pauseVoice(_channel, _voice, true);
    _paused = true;
    _playing = false;
}

void AudioSource::UnPause() {
    if (!_voice || !_paused) return;
    syncMixer();
    _mixer->pauseVoice(_channel, _voice, false);
    _paused = false;
    _playing = true;
}

void AudioSource::setTime(double seconds) {
    seconds = std::max(0.0, seconds);
    // With a three-second clip, 5 becomes 3 and -1 has already become 0. With no voice the result
    // just waits in `_time` for the next Play.
    if (_clip) seconds = std::min(seconds, _clip->length());
    _time = seconds;
    if (_voice) {
        syncMixer();
        _mixer->seekVoice(_channel, _voice, seconds);
    }
}

void AudioSource::GetOutputData(float* samples, int count, int channel) const {
    if (!samples || count <= 0) return;
    if (!_channel) {
        std::fill(samples, samples + count, 0.f);
        return;
    }
    syncMixer();
    _mixer->channelOutput(_channel, samples, count, channel);
}

void AudioSource::Animate() {
    if (!_channel) return;
    syncMixer();
    if (_voice) {
        auto state = _mixer->voiceState(_channel, _voice);
        if (state.exists) {
            _time = state.position;
            _paused = state.paused;
            _playing = !state.paused;
        } else {
            // The voice ended by itself. Dropping its id lets the next Play start from `_time`
            // again.
            _voice = 0;
            _playing = _paused = false;
            _time = 0;
        }
    }
    _oneShots = _mixer->oneShotsPlaying(_channel);
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // Closing needs the handle, so this comes before the reset.
    if (_mixer) _mixer->closeChannel(_channel);
    _channel.reset();
    _voice = 0;
    _playing = _paused = false;
    _oneShots = 0;
}

}  // namespace engine
