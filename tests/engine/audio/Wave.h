/*
 * Builds a whole 16-bit WAV file in memory, a 44-byte header followed by the samples, with the
 * same tone in each channel.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace engine::test {

// A 16-bit PCM WAV file of a sine tone.
inline std::vector<std::uint8_t> sineWave(double seconds, double hertz, int rate = 48000, int channels = 1,
                                          double amplitude = 0.5) {
    // A fraction of a frame is dropped; 25 s at 48000 Hz mono gives 1,200,000 frames and 2,400,000
    // data bytes.
    auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::uint32_t dataBytes = frames * channels * 2;
    std::vector<std::uint8_t> out;
    // Pushes the low byte first, as WAV requires, whatever the host's byte order: put(0x0102, 2)
    // appends 02, then 01.
    auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // Counts what follows this field: 36 more header bytes and the samples.
    put(36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(1, 2);  // PCM
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * 2, 4);
    put(channels * 2, 2);
    put(16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put(dataBytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        double value = amplitude * std::sin(2 * M_PI * hertz * i / rate);
        auto sample = static_cast<std::int16_t>(std::lround(value * 32767));
        for (int c = 0; c < channels; ++c) put(static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

}  // namespace engine::test
