#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using SharedAudioClip = std::shared_ptr<const AudioClip>;

// A sound decoded once into float samples at the mixer's rate, interleaved, one or two channels. Decoding is safe on
// any thread, so a loader can do it away from the app thread. A clip that could not be decoded is empty: it has its
// name and no samples, and playing it is silent.
class AudioClip {
public:
    static constexpr int kSampleRate = 48000;

    AudioClip(std::string name, std::vector<float> samples, int channels);

    // Any container and codec that FFmpeg reads (Ogg Vorbis or Opus, MP3, WAV, FLAC, the sound track of a video).
    static SharedAudioClip decode(std::string name, std::span<const std::uint8_t> bytes);
    static SharedAudioClip decode(std::string name, std::shared_ptr<const std::vector<std::uint8_t>> bytes);
    static SharedAudioClip load(const std::string& path);

    const std::string& name() const { return _name; }
    int channels() const { return _channels; }
    int frequency() const { return kSampleRate; }
    // Sample frames: one sample of each channel.
    std::size_t frames() const { return _channels ? _samples.size() / _channels : 0; }
    double length() const { return static_cast<double>(frames()) / kSampleRate; }
    bool empty() const { return frames() == 0; }
    // Interleaved, frames() × channels() values.
    const std::vector<float>& samples() const { return _samples; }

private:
    std::string _name;
    std::vector<float> _samples;
    int _channels;
};

}  // namespace engine
