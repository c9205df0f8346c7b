#include "engine/audio/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <string_view>
#include <thread>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

namespace {

// Decodes a stream on a thread of its own, a little ahead of its reader, in the chunks that reading it in place
// gives, so that the sound is the same to the sample and only the waiting is spared.
class Prefetch {
public:
    Prefetch(std::unique_ptr<AudioStream> stream, std::size_t chunk)
        : _stream(std::move(stream)), _chunk(chunk), _thread([this] { run(); }) {}
    ~Prefetch() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _wake.notify_all();
        _thread.join();
    }
    Prefetch(const Prefetch&) = delete;
    Prefetch& operator=(const Prefetch&) = delete;

    // As AudioStream::read of one chunk: appends it to `out`, false once nothing more comes.
    bool read(std::vector<float>& out) {
        std::vector<float> chunk;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [&] { return !_chunks.empty() || _ended; });
            if (_chunks.empty()) return false;
            chunk = std::move(_chunks.front());
            _chunks.pop_front();
            _ahead -= chunk.size();
        }
        _wake.notify_all();
        out.insert(out.end(), chunk.begin(), chunk.end());
        return true;
    }

private:
    // Samples decoded ahead of the reader before the thread waits: two seconds of stereo.
    static constexpr std::size_t kAhead = 2 * 2 * AudioClip::kSampleRate;

    void run() {
        std::unique_lock lock(_mutex);
        while (!_stop && !_ended) {
            if (_ahead >= kAhead) {
                _wake.wait(lock, [&] { return _stop || _ahead < kAhead; });
                continue;
            }
            lock.unlock();
            std::vector<float> chunk;
            bool more = _stream->read(chunk, _chunk);
            lock.lock();
            if (more) {
                _ahead += chunk.size();
                _chunks.push_back(std::move(chunk));
            } else {
                _ended = true;
            }
            _wake.notify_all();
        }
    }

    std::unique_ptr<AudioStream> _stream;
    const std::size_t _chunk;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::vector<float>> _chunks;
    std::size_t _ahead = 0;  // samples in `_chunks`
    bool _ended = false;
    bool _stop = false;
    std::thread _thread;
};

// Where a voice of a streamed clip is in its sound: a short stretch of decoded frames around the position, decoded
// further as the position moves on, and decoded again from the start when it moves back (a loop, a seek). Without a
// device the mix runs on the app thread, and the decoding goes ahead of it on a thread of its own.
class StreamReader {
public:
    StreamReader(SharedAudioClip clip, bool ahead)
        : _clip(std::move(clip)), _channels(_clip->channels()), _ahead(ahead) {
        restart();
    }

    // The frame's samples (one or two) into `out`; false when it lies past the end of the sound, or nothing can be
    // decoded.
    bool frame(std::int64_t index, float* out) {
        if (index < 0) return false;
        if (index < _first) restart();
        while (index >= _first + buffered()) {
            if ((!_stream && !_prefetch) || _ended) return false;
            // What lies before the frame ahead of this one is not needed again.
            auto drop = std::clamp<std::int64_t>(index - 1 - _first, 0, buffered());
            _buffer.erase(_buffer.begin(), _buffer.begin() + drop * _channels);
            _first += drop;
            if (!(_prefetch ? _prefetch->read(_buffer) : _stream->read(_buffer, kChunk))) {
                _ended = true;
                _length = _first + buffered();
            }
        }
        const float* at = _buffer.data() + (index - _first) * _channels;
        out[0] = at[0];
        out[1] = _channels == 2 ? at[1] : at[0];
        return true;
    }

    // The number of frames the sound really has, once its end was reached; -1 before.
    std::int64_t length() const { return _length; }

private:
    static constexpr std::size_t kChunk = 4096;

    std::int64_t buffered() const { return static_cast<std::int64_t>(_buffer.size()) / _channels; }

    void restart() {
        std::string error;
        _prefetch.reset();
        _stream = _clip->openStream(error);
        if (!_stream) logWarning("Sound \"{}\" cannot be played: {}", _clip->name(), error);
        if (_stream && _ahead) _prefetch = std::make_unique<Prefetch>(std::move(_stream), kChunk);
        _buffer.clear();
        _first = 0;
        _ended = false;
    }

    SharedAudioClip _clip;
    int _channels;
    bool _ahead;
    std::unique_ptr<AudioStream> _stream;  // decoded in place
    std::unique_ptr<Prefetch> _prefetch;   // or ahead
    std::vector<float> _buffer;            // interleaved frames from `_first` on
    std::int64_t _first = 0;
    std::int64_t _length = -1;
    bool _ended = false;
};

}  // namespace

// Decoders of a streamed voice for making its sound after the fact, one for each record it is made for, since
// the two are brought up to date at different times and a decoder only reads on.
struct LateReaders {
    std::unique_ptr<StreamReader> channel, mix;
};

struct AudioMixer::Channel {
    struct Voice {
        VoiceId id = 0;
        SharedAudioClip clip;
        std::unique_ptr<StreamReader> reader;  // for a streamed clip
        std::shared_ptr<LateReaders> late;     // for a streamed clip that the silent clock passes
        double position = 0;                   // in frames of the clip
        float gain = 1;
        bool loop = false;
        bool paused = false;
        bool oneShot = false;
        bool finished = false;
        // Started before its clip was decoded: it starts once that is done.
        bool waiting = false;
        std::int64_t startedAt = 0;  // in frames of the mix
    };

    std::vector<Voice> voices;
    float volume = 1;
    bool mute = false;
    float appliedGain = 1;  // where the last block's gain ramp ended
    float pitch = 1;
    bool open = true;
    std::vector<float> history = std::vector<float>(kHistoryFrames * 2, 0.f);
    std::size_t historyEnd = 0;
    int silentFrames = kHistoryFrames;  // trailing frames of silence in the history
    std::uint64_t recordedTo = 0;       // the first block not yet in `history`

    float targetGain() const { return mute ? 0.f : volume; }

    Voice* find(VoiceId id) {
        for (auto& v : voices)
            if (v.id == id && !v.finished) return &v;
        return nullptr;
    }
    const Voice* find(VoiceId id) const { return const_cast<Channel*>(this)->find(id); }

    bool audible() const {
        return std::any_of(voices.begin(), voices.end(),
                           [](const Voice& v) { return !v.paused && !v.finished && !v.waiting; });
    }
};

// What one channel would have put out in a block that the silent clock passed: its gain ramp, its pitch and its
// playing voices as they were at the block's start.
struct AudioMixer::Block {
    struct Voice {
        SharedAudioClip clip;
        std::shared_ptr<LateReaders> late;
        double position;
        float gain;
        bool loop;
    };
    struct Part {
        ChannelHandle channel;
        float from, to, pitch;
        std::vector<Voice> voices;
    };
    std::uint64_t number;
    int frames;
    float master;
    std::vector<Part> parts;  // the channels that sounded
};

namespace {

// Records `frames` stereo frames in a ring of kHistoryFrames frames; null records silence.
void record(std::vector<float>& ring, std::size_t& end, const float* frames, int count) {
    if (count <= 0) return;
    const std::size_t size = AudioMixer::kHistoryFrames;
    int skip = std::max(0, count - AudioMixer::kHistoryFrames);
    // In at most two runs: up to the ring's end, then from its start.
    for (std::size_t i = static_cast<std::size_t>(skip), left = static_cast<std::size_t>(count - skip); left > 0;) {
        std::size_t run = std::min(left, size - end);
        float* to = ring.data() + end * 2;
        if (frames)
            std::copy(frames + i * 2, frames + (i + run) * 2, to);
        else
            std::fill(to, to + run * 2, 0.f);
        i += run;
        left -= run;
        end = (end + run) % size;
    }
}

void readHistory(const std::vector<float>& ring, std::size_t end, float* samples, int count, int channel) {
    if (!samples || count <= 0) return;
    const int size = AudioMixer::kHistoryFrames;
    int missing = std::max(0, count - size);
    std::fill(samples, samples + missing, 0.f);
    int available = count - missing;
    if (channel < 0 || channel > 1) {
        std::fill(samples + missing, samples + count, 0.f);
        return;
    }
    std::size_t start = (end + size - static_cast<std::size_t>(available)) % size;
    for (int i = 0; i < available; ++i) samples[missing + i] = ring[((start + i) % size) * 2 + channel];
}

// As renderVoice, for a streamed clip, whose true end is only known once it is reached.
void renderStreamed(AudioMixer::Channel::Voice& voice, float pitch, float* out, int frames) {
    StreamReader& reader = *voice.reader;
    const double step = std::clamp(pitch, 0.01f, 4.f);
    double pos = voice.position;
    float a[2], b[2];
    for (int i = 0; i < frames; ++i) {
        auto i0 = static_cast<std::int64_t>(pos);
        if (!reader.frame(i0, a)) {
            std::int64_t length = reader.length();
            if (!voice.loop || length <= 0) {
                voice.finished = true;
                break;
            }
            pos = std::fmod(pos, static_cast<double>(length));
            i0 = static_cast<std::int64_t>(pos);
            if (!reader.frame(i0, a)) {
                voice.finished = true;
                break;
            }
        }
        auto frac = static_cast<float>(pos - static_cast<double>(i0));
        if (frac == 0 || !reader.frame(i0 + 1, b)) b[0] = a[0], b[1] = a[1];
        out[i * 2] += (a[0] + (b[0] - a[0]) * frac) * voice.gain;
        out[i * 2 + 1] += (a[1] + (b[1] - a[1]) * frac) * voice.gain;
        pos += step;
    }
    voice.position = pos;
}

// Adds one voice into a stereo block; marks it finished when a clip that does not loop runs out.
void renderVoice(AudioMixer::Channel::Voice& voice, float pitch, float* out, int frames) {
    if (voice.reader) return renderStreamed(voice, pitch, out, frames);
    const auto& clip = *voice.clip;
    const float* s = clip.samples().data();
    const auto n = static_cast<double>(clip.frames());
    const int c = clip.channels();
    const auto last = clip.frames() - 1;
    if (clip.frames() == 0) {
        voice.finished = true;
        return;
    }
    const double step = std::clamp(pitch, 0.01f, 4.f);
    double pos = voice.position;
    for (int i = 0; i < frames; ++i) {
        if (pos >= n) {
            if (!voice.loop) {
                voice.finished = true;
                break;
            }
            pos = std::fmod(pos, n);
        }
        auto i0 = static_cast<std::size_t>(pos);
        auto frac = static_cast<float>(pos - static_cast<double>(i0));
        std::size_t i1 = i0 < last ? i0 + 1 : (voice.loop ? 0 : i0);
        float left = s[i0 * c] + (s[i1 * c] - s[i0 * c]) * frac;
        float right = c == 2 ? s[i0 * 2 + 1] + (s[i1 * 2 + 1] - s[i0 * 2 + 1]) * frac : left;
        out[i * 2] += left * voice.gain;
        out[i * 2 + 1] += right * voice.gain;
        pos += step;
    }
    // A clip that ran out exactly at the block's end is over now, not one block later.
    if (!voice.loop && pos >= n) voice.finished = true;
    voice.position = pos;
}

// Moves a voice on as rendering it would, over a clip of `length` frames, without its samples. A streamed clip learns
// that it ran out only when it next reads, so it ends one block later than one held whole.
void moveOn(AudioMixer::Channel::Voice& voice, float pitch, int frames, std::int64_t length) {
    const bool streamed = voice.clip->streamed();
    const auto n = static_cast<double>(length);
    const double step = std::clamp(pitch, 0.01f, 4.f);
    double pos = voice.position;
    for (int i = 0; i < frames;) {
        if (pos >= n) {
            if (!voice.loop || length <= 0) {
                voice.finished = true;
                break;
            }
            pos = std::fmod(pos, n);
        }
        if (step == 1 && pos == std::floor(pos)) {
            // Whole steps add exactly, so a run of them at once lands where one at a time would.
            auto run = static_cast<int>(std::min<double>(frames - i, std::max(1.0, n - pos)));
            pos += run;
            i += run;
        } else {
            pos += step;
            ++i;
        }
    }
    if (!streamed && !voice.loop && pos >= n) voice.finished = true;
    voice.position = pos;
}

// A volume change glides across one block rather than stepping, which would click.
void ramp(float* block, int frames, float from, float to) {
    for (int i = 0; i < frames; ++i) {
        float gain = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(frames);
        block[i * 2] *= gain;
        block[i * 2 + 1] *= gain;
    }
}

// Linear up to the knee, then bends smoothly towards full scale, which it never reaches.
float softLimit(float x) {
    constexpr float kKnee = 0.9f;
    float a = std::fabs(x);
    if (a <= kKnee) return x;
    float bent = kKnee + (1 - kKnee) * std::tanh((a - kKnee) / (1 - kKnee));
    return x < 0 ? -bent : bent;
}

void deviceCallback(void* mixer, Uint8* stream, int bytes) {
    static_cast<AudioMixer*>(mixer)->mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

AudioMixer::AudioMixer(Options options) : _history(kHistoryFrames * 2, 0.f) {
    if (options.useDevice) openDevice(options);
}

AudioMixer::~AudioMixer() {
    if (_device) {
        AudioClip::decodeOnWorkers(false);
        // Waits for a running callback, so that nothing of ours is touched afterwards.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioMixer::openDevice(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logInfo("No sound device ({}); sound stays silent", SDL_GetError());
        return;
    }
    std::string_view driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    // These drivers keep no time of their own that a listener hears; the engine's frames are a better clock.
    if (driver == "dummy" || driver == "disk") {
        logInfo("Sound driver \"{}\" is silent; sound follows the frame time", driver);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(std::clamp(options.bufferFrames, 128, 8192));
    want.callback = deviceCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!_device) {
        logInfo("No sound device ({}); sound stays silent", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    logInfo("Sound device opened with \"{}\": {} Hz, {} frames a buffer", driver, have.freq, have.samples);
    AudioClip::decodeOnWorkers(true);
    SDL_PauseAudioDevice(_device, 0);
}

std::shared_ptr<AudioMixer> AudioMixer::of(Engine& engine) {
    if (auto* mixer = engine.service<AudioMixer>()) return mixer->shared_from_this();
    auto mixer = std::make_shared<AudioMixer>(Options{.useDevice = false});
    engine.provide<AudioMixer>(mixer);
    return mixer;
}

double AudioMixer::clock() const {
    std::lock_guard lock(_mutex);
    return static_cast<double>(_mixedFrames) / kSampleRate;
}

void AudioMixer::advanceTo(double unscaledTime) {
    std::lock_guard lock(_mutex);
    if (_device) {
        if (_longestWait > _reportedWait) {
            _reportedWait = _longestWait;
            logInfo("Sound \"{}\" started {:.0f} ms late, waiting for its decoding (the longest wait so far)",
                    _longestWaitFor ? _longestWaitFor->name() : "",
                    1000.0 * static_cast<double>(_longestWait) / kSampleRate);
            _longestWaitFor.reset();
        }
        return;
    }
    if (!_timeStarted) {
        _timeStarted = true;
        _timeBase = unscaledTime - static_cast<double>(_mixedFrames) / kSampleRate;
    }
    auto due = static_cast<std::int64_t>(std::floor((unscaledTime - _timeBase) * kSampleRate + 1e-6)) - _mixedFrames;
    if (due <= 0) return;
    constexpr int kBlock = 4096;
    _scratch.resize(kBlock * 2);
    while (due > 0) {
        int frames = static_cast<int>(std::min<std::int64_t>(due, kBlock));
        skipLocked(frames);
        due -= frames;
    }
}

void AudioMixer::skipLocked(int frames) {
    Block block{.number = _nextBlock++, .frames = frames, .master = _master, .parts = {}};
    for (auto& channel : _channels) {
        float target = channel->targetGain();
        if (channel->audible()) {
            Block::Part part{.channel = channel, .from = channel->appliedGain, .to = target, .pitch = channel->pitch};
            for (auto& voice : channel->voices) {
                if (voice.paused || voice.finished) continue;
                if (voice.clip->streamed() && !voice.late) voice.late = std::make_shared<LateReaders>();
                part.voices.push_back({voice.clip, voice.late, voice.position, voice.gain, voice.loop});
                if (std::int64_t length = voice.clip->knownFrames(); length >= 0 || !voice.clip->streamed()) {
                    moveOn(voice, channel->pitch, frames, length >= 0 ? length : voice.clip->frames());
                } else {
                    // Where such a stream ends only decoding it tells.
                    if (!voice.reader) voice.reader = std::make_unique<StreamReader>(voice.clip, true);
                    std::fill(_scratch.begin(), _scratch.begin() + frames * 2, 0.f);
                    renderStreamed(voice, channel->pitch, _scratch.data(), frames);
                }
            }
            block.parts.push_back(std::move(part));
        }
        channel->appliedGain = target;
        std::erase_if(channel->voices, [](const Channel::Voice& v) { return v.finished; });
    }
    _skippedFrames += frames;
    _skipped.push_back(std::move(block));
    // An older block lies wholly outside what the records keep.
    while (_skippedFrames - _skipped.front().frames >= kHistoryFrames) {
        _skippedFrames -= _skipped.front().frames;
        _skipped.erase(_skipped.begin());
    }
    _mixedFrames += frames;
}

void AudioMixer::renderPart(const Block& block, std::size_t index, bool forMix, std::vector<float>& out) {
    const Block::Part& part = block.parts[index];
    const int frames = block.frames;
    if (out.size() < static_cast<std::size_t>(frames) * 2) out.resize(static_cast<std::size_t>(frames) * 2);
    std::fill(out.begin(), out.begin() + frames * 2, 0.f);
    for (const auto& late : part.voices) {
        Channel::Voice voice{.clip = late.clip, .position = late.position, .gain = late.gain, .loop = late.loop};
        std::unique_ptr<StreamReader>* reader = nullptr;
        if (late.late) {
            reader = forMix ? &late.late->mix : &late.late->channel;
            if (!*reader) *reader = std::make_unique<StreamReader>(late.clip, false);
            voice.reader = std::move(*reader);
        }
        renderVoice(voice, part.pitch, out.data(), frames);
        if (reader) *reader = std::move(voice.reader);
    }
    ramp(out.data(), frames, part.from, part.to);
}

void AudioMixer::catchUp(Channel& channel) const {
    for (const Block& block : _skipped) {
        if (block.number < channel.recordedTo) continue;
        auto part = std::find_if(block.parts.begin(), block.parts.end(),
                                 [&](const Block::Part& p) { return p.channel.get() == &channel; });
        if (part == block.parts.end()) {
            if (channel.silentFrames < kHistoryFrames) {
                record(channel.history, channel.historyEnd, nullptr, block.frames);
                channel.silentFrames = std::min(kHistoryFrames, channel.silentFrames + block.frames);
            }
            continue;
        }
        renderPart(block, static_cast<std::size_t>(part - block.parts.begin()), false, _block);
        record(channel.history, channel.historyEnd, _block.data(), block.frames);
        channel.silentFrames = 0;
    }
    channel.recordedTo = _nextBlock;
}

void AudioMixer::catchUpMix() const {
    for (const Block& block : _skipped) {
        if (block.number < _mixedTo) continue;
        const auto frames = static_cast<std::size_t>(block.frames);
        _late.assign(frames * 2, 0.f);
        for (std::size_t part = 0; part < block.parts.size(); ++part) {
            renderPart(block, part, true, _block);
            for (std::size_t i = 0; i < frames * 2; ++i) _late[i] += _block[i];
        }
        if (!block.parts.empty())
            for (auto& sample : _late) sample = softLimit(sample * block.master);
        record(_history, _historyEnd, _late.data(), block.frames);
    }
    _mixedTo = _nextBlock;
}

void AudioMixer::mix(float* out, int frames) {
    std::lock_guard lock(_mutex);
    mixLocked(out, frames);
}

void AudioMixer::mixLocked(float* out, int frames) {
    // What the silent clock passed goes into the records first, in order.
    if (!_skipped.empty()) {
        for (auto& channel : _channels) catchUp(*channel);
        catchUpMix();
        _skipped.clear();
        _skippedFrames = 0;
    }
    std::fill(out, out + frames * 2, 0.f);
    // Grows once to the largest block; the device's thread then never allocates.
    if (_block.size() < static_cast<std::size_t>(frames) * 2) _block.resize(static_cast<std::size_t>(frames) * 2);
    float* block = _block.data();
    bool anySound = false;
    for (auto& channel : _channels) {
        for (auto& voice : channel->voices)
            if (voice.waiting && voice.clip->ready()) {
                voice.waiting = false;
                if (_mixedFrames - voice.startedAt > _longestWait) {
                    _longestWait = _mixedFrames - voice.startedAt;
                    _longestWaitFor = voice.clip;
                }
            }
        float target = channel->targetGain();
        if (!channel->audible()) {
            if (channel->silentFrames < kHistoryFrames) {
                record(channel->history, channel->historyEnd, nullptr, frames);
                channel->silentFrames = std::min(kHistoryFrames, channel->silentFrames + frames);
            }
            channel->appliedGain = target;
            std::erase_if(channel->voices, [](const Channel::Voice& v) { return v.finished; });
            continue;
        }
        std::fill(block, block + frames * 2, 0.f);
        for (auto& voice : channel->voices) {
            if (voice.paused || voice.finished) continue;
            if (voice.clip->streamed() && !voice.reader)
                voice.reader = std::make_unique<StreamReader>(voice.clip, _device == 0);
            renderVoice(voice, channel->pitch, block, frames);
        }
        std::erase_if(channel->voices, [](const Channel::Voice& v) { return v.finished; });
        ramp(block, frames, channel->appliedGain, target);
        for (int i = 0; i < frames * 2; ++i) out[i] += block[i];
        channel->appliedGain = target;
        record(channel->history, channel->historyEnd, block, frames);
        channel->silentFrames = 0;
        anySound = true;
    }
    if (anySound)
        for (int i = 0; i < frames * 2; ++i) out[i] = softLimit(out[i] * _master);
    record(_history, _historyEnd, out, frames);
    _mixedFrames += frames;
}

void AudioMixer::setMasterVolume(float volume) {
    std::lock_guard lock(_mutex);
    _master = std::clamp(volume, 0.f, 1.f);
}

float AudioMixer::masterVolume() const {
    std::lock_guard lock(_mutex);
    return _master;
}

void AudioMixer::outputData(float* samples, int count, int channel) const {
    std::lock_guard lock(_mutex);
    catchUpMix();
    readHistory(_history, _historyEnd, samples, count, channel);
}

AudioMixer::ChannelHandle AudioMixer::openChannel() {
    auto channel = std::make_shared<Channel>();
    std::lock_guard lock(_mutex);
    channel->recordedTo = _nextBlock;
    _channels.push_back(channel);
    return channel;
}

void AudioMixer::closeChannel(const ChannelHandle& channel) {
    if (!channel) return;
    std::lock_guard lock(_mutex);
    channel->open = false;
    channel->voices.clear();
    std::erase(_channels, channel);
}

void AudioMixer::setVolume(const ChannelHandle& channel, float volume) {
    if (!channel) return;
    std::lock_guard lock(_mutex);
    channel->volume = std::clamp(volume, 0.f, 1.f);
}

void AudioMixer::setMute(const ChannelHandle& channel, bool mute) {
    if (!channel) return;
    std::lock_guard lock(_mutex);
    channel->mute = mute;
}

void AudioMixer::setPitch(const ChannelHandle& channel, float pitch) {
    if (!channel) return;
    std::lock_guard lock(_mutex);
    channel->pitch = pitch;
}

void AudioMixer::channelOutput(const ChannelHandle& channel, float* samples, int count, int outputChannel) const {
    if (!channel) {
        if (samples && count > 0) std::fill(samples, samples + count, 0.f);
        return;
    }
    std::lock_guard lock(_mutex);
    catchUp(*channel);
    readHistory(channel->history, channel->historyEnd, samples, count, outputChannel);
}

void AudioMixer::clearOutput(const ChannelHandle& channel) {
    if (!channel) return;
    std::lock_guard lock(_mutex);
    std::fill(channel->history.begin(), channel->history.end(), 0.f);
    channel->silentFrames = kHistoryFrames;
    channel->recordedTo = _nextBlock;
}

AudioMixer::VoiceId AudioMixer::startVoice(const ChannelHandle& channel, SharedAudioClip clip, VoiceStart start) {
    if (!channel || !clip) return 0;
    double position = std::max(0.0, start.offset) * kSampleRate;
    std::unique_ptr<StreamReader> reader;
    const bool waiting = _device && !clip->ready();
    if (waiting) {
        // The device cannot wait for it, nor can the app thread: it plays once decoded.
        AudioClip::prepare(clip);
    } else if (!_device && clip->knownFrames() >= 0) {
        // The silent clock needs no samples to move it on.
    } else if (clip->streamed()) {
        // Opened, and decoded up to where it starts, before the mix waits for it.
        reader = std::make_unique<StreamReader>(clip, _device == 0);
        float ignored[2];
        reader->frame(static_cast<std::int64_t>(position), ignored);
    } else {
        // A clip not decoded yet is decoded here, on the thread that plays it, rather than in the mix.
        clip->samples();
    }
    std::lock_guard lock(_mutex);
    if (!channel->open) return 0;
    Channel::Voice voice{.id = _nextVoice++,
                         .clip = std::move(clip),
                         .reader = std::move(reader),
                         .position = position,
                         .gain = std::max(0.f, start.gain),
                         .loop = start.loop,
                         .paused = start.paused,
                         .oneShot = start.oneShot,
                         .waiting = waiting,
                         .startedAt = _mixedFrames};
    // Starting from a fresh gain would ramp up from whatever the channel last had; a silent channel starts at its
    // volume at once so that the first samples are not lost.
    if (!channel->audible()) channel->appliedGain = channel->targetGain();
    channel->voices.push_back(std::move(voice));
    return channel->voices.back().id;
}

void AudioMixer::stopVoice(const ChannelHandle& channel, VoiceId id) {
    if (!channel) return;
    std::lock_guard lock(_mutex);
    std::erase_if(channel->voices, [id](const Channel::Voice& v) { return v.id == id; });
}

void AudioMixer::stopVoices(const ChannelHandle& channel, bool oneShotsOnly) {
    if (!channel) return;
    std::lock_guard lock(_mutex);
    std::erase_if(channel->voices, [oneShotsOnly](const Channel::Voice& v) { return !oneShotsOnly || v.oneShot; });
}

void AudioMixer::pauseVoice(const ChannelHandle& channel, VoiceId id, bool paused) {
    if (!channel) return;
    std::lock_guard lock(_mutex);
    if (auto* v = channel->find(id)) {
        if (!paused && !channel->audible()) channel->appliedGain = channel->targetGain();
        v->paused = paused;
    }
}

void AudioMixer::seekVoice(const ChannelHandle& channel, VoiceId id, double seconds) {
    if (!channel) return;
    std::lock_guard lock(_mutex);
    if (auto* v = channel->find(id)) v->position = std::max(0.0, seconds) * kSampleRate;
}

void AudioMixer::setVoiceGain(const ChannelHandle& channel, VoiceId id, float gain) {
    if (!channel) return;
    std::lock_guard lock(_mutex);
    if (auto* v = channel->find(id)) v->gain = std::max(0.f, gain);
}

void AudioMixer::setVoiceLoop(const ChannelHandle& channel, VoiceId id, bool loop) {
    if (!channel) return;
    std::lock_guard lock(_mutex);
    if (auto* v = channel->find(id)) v->loop = loop;
}

AudioMixer::VoiceState AudioMixer::voiceState(const ChannelHandle& channel, VoiceId id) const {
    if (!channel) return {};
    std::lock_guard lock(_mutex);
    if (const auto* v = channel->find(id))
        return {.exists = true, .paused = v->paused, .position = v->position / kSampleRate};
    return {};
}

int AudioMixer::oneShotsPlaying(const ChannelHandle& channel) const {
    if (!channel) return 0;
    std::lock_guard lock(_mutex);
    return static_cast<int>(std::count_if(channel->voices.begin(), channel->voices.end(),
                                          [](const Channel::Voice& v) { return v.oneShot && !v.finished; }));
}

}  // namespace engine
