#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bake {

// A fault in a source, or in writing what it makes. The text names the file first, as a compiler would.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of a file; a BakeError naming `shown` when it cannot be read.
std::string readFile(const std::filesystem::path& file, std::string_view shown = {});
// Writes through a temporary file renamed into place, so that a reader never sees half a file.
void writeFile(const std::filesystem::path& file, std::string_view bytes);
// Copies in the same way.
void copyFile(const std::filesystem::path& from, const std::filesystem::path& to);

// "art/portraits/Character_3.svg": forward slashes, from the content folder.
std::string relativeName(const std::filesystem::path& file, const std::filesystem::path& root);
std::string lowerCase(std::string text);
bool endsWith(std::string_view text, std::string_view end);
bool startsWith(std::string_view text, std::string_view start);

}  // namespace bake
