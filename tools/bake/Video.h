#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

// A timeline of pictures that move and fade (a .toml file under video/; see the content folder's README).
// The sources it draws on, as names from the content folder, for knowing when to make it again.
std::vector<std::string> videoSources(const std::filesystem::path& root, const std::string& name);
// Encodes it as H.264 in MP4 at `file`. Throws a BakeError naming the fault.
void makeVideo(const std::filesystem::path& root, const std::string& name, const std::filesystem::path& file);

}  // namespace bake
