#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/MediaInput.h"

namespace engine {

class AudioClip;
class AudioStream;
using SharedAudioClip = std::shared_ptr<const AudioClip>;

// A sound at the mixer's rate, interleaved, one or two channels. A short one (a voice, an effect) is decoded once
// into float samples; a long one (a piece of music) keeps only its encoded bytes and is decoded bit by bit as it
// plays, since its samples would take tens of megabytes. Decoding is safe on any thread, so a loader can do it away
// from the app thread. A short one read from a file or from bytes is decoded only when something first asks for its
// samples or its length, which is when it is played: a screen takes the voices of all its lines at once but plays
// them one by one, some never. A clip that could not be decoded is empty: it has its name and no samples, and playing
// it is silent.
//
// While a mixer plays to a device, in real time, clips made from bytes or files are instead read and decoded on the
// engine's workers when first played, so that neither the app thread nor the device waits for them: such a clip is
// not ready() until then, and asking it anything but its name decodes it or waits for it. A mixer starts a voice of a
// clip that is not ready as soon as it is. Lines a screen takes but never plays are never decoded.
class AudioClip {
public:
    static constexpr int kSampleRate = 48000;
    // Sounds at least this long, in seconds, are decoded as they play.
    static constexpr double kStreamedFrom = 20;

    AudioClip(std::string name, std::vector<float> samples, int channels);
    // A clip decoded as it plays, of about `frames` sample frames; `exactFrames` is what decoding it gives, when the
    // container tells that exactly, else -1.
    AudioClip(std::string name, MediaSource source, std::size_t frames, int channels, std::int64_t exactFrames = -1);
    // A clip decoded whole from `source` when first asked for its samples, or for its length when `exactFrames`
    // (what decoding it gives, as its container tells it) is -1.
    struct Deferred {};
    AudioClip(std::string name, MediaSource source, int channels, Deferred, std::int64_t exactFrames = -1);
    // A clip that is read and decoded, as `decode` would, when first asked anything.
    struct Pending {};
    AudioClip(std::string name, MediaSource source, Pending);

    // Any container and codec that FFmpeg reads (Ogg Vorbis or Opus, MP3, WAV, FLAC, the sound track of a video).
    static SharedAudioClip decode(std::string name, std::span<const std::uint8_t> bytes);
    static SharedAudioClip decode(std::string name, std::shared_ptr<const std::vector<std::uint8_t>> bytes);
    static SharedAudioClip load(const std::string& path);
    // Whether clips made from now on are decoded on the engine's workers; a mixer with a device turns it on.
    static void decodeOnWorkers(bool on);
    // Starts decoding a clip made while decoding on the workers, once; nothing for any other clip.
    static void prepare(const SharedAudioClip& clip);

    const std::string& name() const { return _name; }
    int channels() const {
        if (_pending) settle();
        return _channels;
    }
    // Its samples or, for a streamed clip, its stream can be had without waiting.
    bool ready() const { return !_lazy || _decoded.load(std::memory_order_acquire); }
    int frequency() const { return kSampleRate; }
    // Sample frames: one sample of each channel. For a streamed clip, the length its container states.
    std::size_t frames() const {
        if (!_lengthKnown) settle();
        return _frames;
    }
    double length() const { return static_cast<double>(frames()) / kSampleRate; }
    bool empty() const { return frames() == 0; }
    // Interleaved, frames() × channels() values; none for a streamed clip.
    const std::vector<float>& samples() const {
        settle();
        return _samples;
    }

    bool streamed() const {
        if (_pending) settle();
        return !_source.empty();
    }
    // The sample frames that playing the clip to its end gives, when that is known without decoding it (for a
    // streamed clip, the true end, which frames() only estimates); -1 when only decoding tells.
    std::int64_t knownFrames() const;
    // A decoder of a streamed clip from its start; null, with the reason in `error`, for a clip that is not streamed
    // or whose bytes cannot be read.
    std::unique_ptr<AudioStream> openStream(std::string& error) const;
    // The memory that the clip holds: its samples, or its encoded bytes.
    std::size_t bytes() const;

private:
    // Decodes a deferred clip, once.
    void settle() const {
        if (_lazy) std::call_once(_decodeOnce, [this] { _pending ? decodePending() : decodeDeferred(); });
    }
    void decodeDeferred() const;
    void decodePending() const;

    std::string _name;
    mutable std::vector<float> _samples;
    mutable MediaSource _source;
    mutable MediaSource _deferred;  // let go of once decoded
    const bool _lazy = false;
    const bool _pending = false;  // nothing known before decoding
    std::size_t _encodedBytes = 0;
    mutable std::once_flag _decodeOnce;
    mutable std::atomic<bool> _posted = false;  // handed to the workers
    mutable std::atomic<bool> _decoded = false;
    mutable std::size_t _frames = 0;
    bool _lengthKnown = true;              // without decoding
    mutable std::int64_t _streamEnd = -1;  // of a streamed clip, when its container tells it exactly
    mutable int _channels;
};

// Decodes a streamed clip in order, from its start. For the mixer, which keeps one for each voice of such a clip.
class AudioStream {
public:
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // Appends at least `frames` more sample frames to `out` (interleaved), fewer only at the end of the sound; false
    // once nothing more comes.
    bool read(std::vector<float>& out, std::size_t frames);

    // The engine's decoder of one sound stream, which whole clips are decoded with too.
    struct Decoder;
    explicit AudioStream(std::unique_ptr<Decoder> decoder);

private:
    std::unique_ptr<Decoder> _decoder;
};

}  // namespace engine
