#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Job.h"

namespace bake {

// Every bundle's table of sprites: their sizes and layers, so that the app makes sprites without decoding.
inline constexpr std::string_view kSpriteIndex = "_sprites.json";

// What the content folder asks to be made.
struct Plan {
    std::vector<Job> jobs;
    std::vector<std::string> bundles;          // every bundle named in bundles.toml, made even when empty
    std::vector<std::string> folders;          // the folders of files, resources/ among them
    std::vector<std::string> faults;           // sources that no rule can take
    std::map<std::string, std::string> notes;  // job id to a remark shown when it runs
};

// Reads the content folder and chooses a rule for each source by its folder and extension. Throws a BakeError
// when the folder's table of bundles cannot be read.
Plan makePlan(const std::filesystem::path& root, const std::filesystem::path& soundFont);

}  // namespace bake
