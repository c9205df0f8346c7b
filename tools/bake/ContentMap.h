#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bake {

// Where a source's assets go: a bundle of the app, or a folder of files served or read as they are.
struct Target {
    enum class Kind { Bundle, Folder };
    Kind kind = Kind::Bundle;
    std::string name;                  // "CharacterData", "fortune_items"
    std::vector<std::string> sources;  // patterns of source paths under the content folder
};

// The size and stretchable borders of pictures by name.
struct PictureSize {
    std::vector<std::string> names;  // patterns of asset names
    std::array<int, 2> size{0, 0};
    std::array<float, 4> slice{0, 0, 0, 0};  // left, top, right, bottom
};

// The content folder's table of targets (bundles.toml).
struct ContentMap {
    std::vector<Target> targets;
    std::vector<PictureSize> pictures;

    // The first target whose patterns match the source, or null.
    const Target* targetFor(const std::string& source) const;
    // The first size entry whose patterns match the asset's name, or null.
    const PictureSize* pictureFor(const std::string& name) const;
    std::vector<std::string> bundleNames() const;

    // Throws a BakeError that names the file and line of a fault.
    static ContentMap read(const std::filesystem::path& file, const std::string& shown);
};

}  // namespace bake
