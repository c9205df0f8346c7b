/*
 * Runs a clip's clock frame by frame and keeps the decoder's pictures and a mixer voice in step
 * with it. Prepare opens the clip on the decoder's thread, takeReport brings back its facts, sound
 * and pictures, and Animate moves the time, fires the events, aligns the sound and asks for the
 * picture of the new time. In lockstep the player waits for the decoder after each request, up to
 * a limit; otherwise a result is picked up by a later Animate.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::VideoPlayer(SharedVideoClip clip) : _clip(std::move(clip)) {}
VideoPlayer::~VideoPlayer() = default;

// The VideoOptions service decides when there is one; without it, the player waits for the decoder
// only where no audio device is present.
bool VideoPlayer::lockstep() const {
    if (auto* options = engine().service<VideoOptions>()) return options->lockstep;
    return !AudioMixer::of(engine())->hasDevice();
}

bool VideoPlayer::wantPictures() const {
    auto* options = engine().service<VideoOptions>();
    return _picture && (!options || options->pictures);
}

static std::chrono::milliseconds patienceOf(const Engine& engine) {
    auto* options = engine.service<VideoOptions>();
    return options ? options->patience : VideoOptions{}.patience;
}

void VideoPlayer::setClip(SharedVideoClip clip) {
    // Setting the same clip again changes nothing: the position stays, and a failed clip stays
    // failed.
    if (clip == _clip) return;
    stopSound();
    // Closing starts a new generation in the decoder, so a result still being worked on for the
    // old clip is dropped.
    if (_decoder) _decoder->close();
    _clip = std::move(clip);
    _state = State::Stopped;
    _opened = _prepared = _failed = _endPending = _announcePrepared = false;
    _errorToAnnounce.reset();
    _time = 0;
    _requested = _pictureTime = -1;
    _pendingFrame = -1;
    _length = _frameRate = 0;
    _frameCount = 0;
    _size = {};
    _sound.reset();
}

void VideoPlayer::Prepare() {
    if (!_clip) {
        logWarning("Video player on \"{}\" has no clip to prepare", object().name());
        return;
    }
    // Stays set after a failure and after Stop, so a clip is opened once and later changes to
    // renderSize or the sound settings do not reach it.
    if (_opened) return;
    if (!_decoder) _decoder = std::make_unique<VideoDecoder>();
    _decoder->open(_clip, {.pictures = wantPictures(),
                           .renderSize = renderSize,
                           .crop = aspectRatio == VideoAspectRatio::FitOutside,
                           .sound = audioTrackEnabled && audioOutputMode != VideoAudioOutput::None});
    _opened = true;
    if (lockstep()) {
        if (!_decoder->waitPrepared(patienceOf(engine())))
            logWarning("Video \"{}\" is slow to open; going on without waiting", _clip->name());
        takeReport();
    }
}

void VideoPlayer::Play() {
    if (!_clip) {
        logWarning("Video player on \"{}\" has no clip to play", object().name());
        return;
    }
    if (!isActiveAndEnabled()) {
        logWarning("Video player on \"{}\" cannot play while disabled", object().name());
        return;
    }
    if (_state == State::Playing) return;
    if (_state == State::Ended) _time = 0;
    _state = State::Playing;
    // Animate moves the time only in frames after this one: with Play in frame 10, the first step
    // is in frame 11.
    _clockFrame = engine().time().frameCount;
    // Prepare does nothing for a clip that already failed, so the end is queued here and
    // loopPointReached still comes.
    if (_failed) _endPending = true;
    Prepare();
}

void VideoPlayer::Pause() {
    if (_state != State::Playing) return;
    _state = State::Paused;
    syncSound();
}

// The decoder stays open and the clip prepared, so a later Play starts at 0 without opening it
// again.
void VideoPlayer::Stop() {
    _state = State::Stopped;
    _time = 0;
    _endPending = false;
    stopSound();
}

void VideoPlayer::setTime(double seconds) {
    seconds = std::max(0.0, seconds);
    // The length is 0 until the clip is prepared; takeReport applies the upper limit then.
    if (_length > 0) seconds = std::min(seconds, _length);
    _time = seconds;
    // Seeking back from the end leaves the player paused; it takes a Play to go on from there.
    if (_state == State::Ended && seconds < _length) _state = State::Paused;
    if (Engine::exists()) _clockFrame = engine().time().frameCount;
}

std::int64_t VideoPlayer::frame() const {
    if (!_prepared || _frameRate <= 0) return 0;
    // The small addition keeps a product such as 6.9999999999 from being floored to frame 6
    // instead of 7.
    auto f = static_cast<std::int64_t>(std::floor(_time * _frameRate + 1e-6));
    return std::clamp<std::int64_t>(f, 0, std::max<std::int64_t>(0, _frameCount - 1));
}

void VideoPlayer::setFrame(std::int64_t frame) {
    // A frame becomes a time only once the rate is known: frame 50 at 25 per second is 2 s. Until
    // then it waits in _pendingFrame for takeReport.
    if (_prepared && _frameRate > 0)
        setTime(static_cast<double>(std::max<std::int64_t>(0, frame)) / _frameRate);
    else if (frame <= 0)
        setTime(0);
    else
        _pendingFrame = frame;
}

// Only records the failure; Animate announces the error first and then, if the clip was playing,
// its end.
void VideoPlayer::fail(const std::string& error) {
    _failed = true;
    engineError("Video \"{}\" cannot be played: {}", _clip ? _clip->name() : "", error);
    if (_state == State::Playing) _endPending = true;
    _errorToAnnounce = error;
}

void VideoPlayer::takeReport() {
    if (!_decoder || !_opened) return;
    auto report = _decoder->take();
    // The decoder's take clears nothing but the picture, so failed and prepared return in every
    // report. The player's own flags make each block run once per clip.
    if (report.failed && !_failed) fail(report.error);
    if (report.prepared && !_prepared) {
        _prepared = true;
        _length = report.info.length;
        _frameRate = report.info.frameRate;
        _frameCount = report.info.frameCount;
        _size = report.info.size;
        _sound = report.sound;
        if (!report.soundError.empty())
            logWarning("Video \"{}\" plays without its sound: {}", _clip->name(), report.soundError);
        // Must follow the setting of _prepared and _frameRate, or setFrame would only store the
        // frame again.
        if (_pendingFrame >= 0) setFrame(std::exchange(_pendingFrame, -1));
        _time = std::min(_time, _length);
        // The time runs from the end of the frame that brought the first picture.
        _clockFrame = engine().time().frameCount;
        _announcePrepared = true;
    }
    // No picture means that the one on show still stands.
    if (report.picture) {
        if (_picture) _picture->show(report.picture);
        _pictureTime = report.pictureTime;
    }
}

void VideoPlayer::fire(std::vector<Event>& event) {
    // A handler may add handlers, or change the clip.
    auto handlers = event;
    for (auto& handler : handlers)
        if (handler) handler(*this);
}

void VideoPlayer::Animate() {
    takeReport();
    // Events fire here, in the media step, even when the lockstep learnt of them inside Play.
    if (_errorToAnnounce) {
        auto error = *std::exchange(_errorToAnnounce, std::nullopt);
        auto handlers = errorReceived;
        for (auto& handler : handlers)
            if (handler) handler(*this, error);
    }
    if (std::exchange(_announcePrepared, false)) fire(prepareCompleted);
    // Tested after the handlers above, since one that sets another clip clears it.
    if (_endPending) {
        _endPending = false;
        _state = State::Stopped;
        _time = 0;
        fire(loopPointReached);
        return;
    }
    const auto& clock = engine().time();
    if (_state == State::Playing) {
        // With waitForFirstFrame the time stands still until the clip is prepared; without it, the
        // time already runs while the clip opens.
        bool runs = _prepared || (!waitForFirstFrame && !_failed);
        if (!runs) {
            _clockFrame = clock.frameCount;
        } else if (clock.frameCount > _clockFrame) {
            double next = _time + clock.unscaledDeltaTime;
            // Without skipping, the time may run no more than two pictures ahead of the last one shown.
            if (!skipOnDrop && wantPictures() && _pictureTime >= 0 && _frameRate > 0)
                next = std::max(_time, std::min(next, _pictureTime + 2 / _frameRate));
            // At 25 pictures a second, with the last one from 1.00 s, the time holds at 1.08 s.
            // After a seek to 5 s it stays at 5 s until a picture catches up.
            _time = next;
        }
        if (_prepared && _length > 0 && _time >= _length - 1e-9) {
            if (isLooping) {
                // Keeps the overshoot: 10.02 s in a clip of 10 s goes on at 0.02 s.
                _time = std::fmod(_time, _length);
                if (_voice && _mixer) {
                    _mixer->advanceTo(clock.unscaledTime);
                    _mixer->seekVoice(_voiceChannel, _voice, _time);
                }
            } else {
                _time = _length;
                _state = State::Ended;
            }
            // Comes on every round of a loop, but once at a plain end, as the state is Ended by
            // then. A handler may call Play to start over.
            fire(loopPointReached);
        }
    }
    syncSound();
    // A stopped player keeps showing its last picture; an ended one shows the clip's last.
    bool showing = _state != State::Stopped;
    // A paused player asks again only after a seek, and a handler that changed the clip has
    // cleared _prepared, so nothing is asked of a closed decoder.
    if (showing && _prepared && wantPictures() && _time != _requested) {
        _decoder->request(_time);
        _requested = _time;
        if (lockstep()) {
            if (!_decoder->waitServed(patienceOf(engine())))
                logWarning("Video \"{}\" is slow to decode; going on without waiting", _clip->name());
            takeReport();
        }
    }
}

AudioMixer::ChannelHandle VideoPlayer::soundChannel() {
    if (!_mixer) _mixer = AudioMixer::of(engine());
    switch (audioOutputMode) {
        case VideoAudioOutput::None: return nullptr;
        case VideoAudioOutput::AudioSource: {
            auto* source = targetAudioSource.get();
            return source ? source->channel() : nullptr;
        }
        // The direct channel is opened once and kept until OnDestroy; an audio source's channel is
        // only borrowed.
        case VideoAudioOutput::Direct:
            if (!_directChannel) _directChannel = _mixer->openChannel();
            return _directChannel;
    }
    return nullptr;
}

void VideoPlayer::syncSound() {
    bool wanted = _sound && !_sound->empty() && audioTrackEnabled && !_failed;
    auto channel = wanted ? soundChannel() : nullptr;
    // When the output changes or sound is no longer wanted, the voice must end on its old channel
    // before another starts.
    if (_voice && channel != _voiceChannel) stopSound();
    if (!channel) return;
    _mixer->advanceTo(engine().time().unscaledTime);
    // A pause keeps the voice for resuming; any other state without playback ends it.
    if (_state != State::Playing || !_prepared) {
        if (_state == State::Paused && _voice)
            _mixer->pauseVoice(_voiceChannel, _voice, true);
        else if (_state != State::Paused)
            stopSound();
        return;
    }
    float gain = audioOutputMode == VideoAudioOutput::Direct ? std::clamp(directAudioVolume, 0.f, 1.f) : 1.f;
    // Near the end of the sound there is nothing left worth starting.
    bool within = _time < _sound->length() - 0.05;
    auto state = _voice ? _mixer->voiceState(_voiceChannel, _voice) : AudioMixer::VoiceState{};
    // A voice that has run out is forgotten, and a new one starts at the current time if enough
    // sound is left, as after a seek back.
    if (!state.exists) {
        _voice = 0;
        if (!within) return;
        _voice = _mixer->startVoice(channel, _sound, {.offset = _time, .gain = gain});
        _voiceChannel = channel;
        return;
    }
    if (state.paused) _mixer->pauseVoice(_voiceChannel, _voice, false);
    // The sound follows the picture's clock; small drift is left alone, as a jump would be heard.
    if (std::fabs(state.position - _time) > 0.2 && within) _mixer->seekVoice(_voiceChannel, _voice, _time);
    _mixer->setVoiceGain(_voiceChannel, _voice, gain);
}

void VideoPlayer::stopSound() {
    if (_voice && _mixer) {
        // Without an engine there is no clock to read, but the voice is still stopped.
        if (Engine::exists()) _mixer->advanceTo(engine().time().unscaledTime);
        _mixer->stopVoice(_voiceChannel, _voice);
    }
    _voice = 0;
    _voiceChannel.reset();
}

// Disabling also rewinds, so enabling the component again does not resume playback.
void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::OnDestroy() {
    stopSound();
    // The voice is stopped before its channel closes, and only the player's own channel is closed.
    if (_mixer && _directChannel) _mixer->closeChannel(_directChannel);
    _directChannel.reset();
    // Destroying the decoder joins its thread, so this can wait for the step in progress.
    _decoder.reset();
}

}  // namespace engine
