#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

inline constexpr int kSampleRate = 48000;

// Interleaved float samples at 48 kHz.
struct Sound {
    int channels = 1;
    std::vector<float> samples;
};

// Writes the sound as Ogg Opus, at `bitrate` bits a second. Throws a BakeError naming `shown`.
void writeOpus(const Sound& sound, int bitrate, const std::filesystem::path& file, const std::string& shown);

}  // namespace bake
