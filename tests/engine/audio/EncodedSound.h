#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::test {

// A mono 440 Hz tone at half of full scale, encoded with the named FFmpeg encoder into the named container.
// Empty when this FFmpeg lacks either.
std::vector<std::uint8_t> encodedTone(const std::string& container, const std::string& encoder, double seconds);

}  // namespace engine::test
