#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace service {

// The baked folder holds the bundles in Android/ and the lucky-item pictures in fortune_items/. A request names a file
// in one of them by a plain lower-case name; it gets a regular file that lies in that folder itself, also after
// following links, or nothing.
std::optional<std::filesystem::path> bundleFile(const std::filesystem::path& baked, std::string_view name);
// "name.webp" or "name.png".
std::optional<std::filesystem::path> itemPicture(const std::filesystem::path& baked, std::string_view fileName);
// The file name of an item's picture: the PNG when there is one, else the WebP that pictures are baked to.
std::string itemPictureName(const std::filesystem::path& baked, const std::string& picture);

}  // namespace service
