#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::test {

struct TestVideo {
    int frames = 20;
    int fps = 10;
    int width = 64;
    int height = 48;
    bool sound = false;  // a 440 Hz tone as long as the pictures
};

// Encodes a small video into a Matroska file: the left half of picture k is grey at level brightness(k), the right
// half red with a white square that moves down. Returns false when the encoder is missing.
bool writeTestVideo(const std::string& path, const TestVideo& video);
std::vector<std::uint8_t> readFile(const std::string& path);
constexpr int brightness(int frame) {
    return 30 + 10 * frame;
}

}  // namespace engine::test
