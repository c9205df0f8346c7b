#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

// A digest that names content: equal texts give equal digests on every machine.
class Hasher {
public:
    Hasher();
    Hasher& add(std::string_view bytes);
    // Keeps "ab" + "c" apart from "a" + "bc".
    Hasher& field(std::string_view bytes);
    // 32 hexadecimal digits.
    std::string hex();

private:
    alignas(64) unsigned char _state[384];
};

std::string hashText(std::string_view bytes);
// Empty when the file cannot be read.
std::string hashFile(const std::filesystem::path& file);

}  // namespace bake
