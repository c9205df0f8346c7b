#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace service {

// The file a request names inside a folder: a plain lower-case name of a regular file that lies in the folder itself,
// also after following links; nothing otherwise.
std::optional<std::filesystem::path> bundleFile(const std::filesystem::path& folder, std::string_view name);
// A lucky-item picture "name.png" in the folder's fortune_items/.
std::optional<std::filesystem::path> itemPicture(const std::filesystem::path& folder, std::string_view name);

}  // namespace service
