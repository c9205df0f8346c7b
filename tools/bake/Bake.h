#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace bake {

// Raised whenever what a rule makes changes for the same sources, so that every such output is made again.
inline constexpr const char* kToolVersion = "1";

struct BakeOptions {
    std::filesystem::path content;  // the sources
    std::filesystem::path out;      // bundles in Android/, folders, resources/, the stamp and the bake's own records
    int jobs = 0;                   // threads; 0 for one a core
    std::filesystem::path soundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
    std::ostream* progress = nullptr;  // "[12/340] CharacterData/Character_3.webp"; standard output when null
    std::ostream* errors = nullptr;    // standard error when null
};

// Makes what has changed since the last run and removes what no source makes any more. 0 on success; 1 when a
// source is at fault, after every fault has been told.
int bake(const BakeOptions& options);

}  // namespace bake
