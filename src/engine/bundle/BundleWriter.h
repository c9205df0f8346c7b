#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct BundleEntry {
    std::string name;  // may hold folders: "faces/a_0.webp"
    std::string bytes;
    // Pictures, sound and video are compressed already; deflating them again only costs time when read.
    bool compress = true;
};

// Writes a bundle that `Bundle::open` reads, replacing the file. False, with the reason in `error`, on failure.
bool writeBundle(const std::filesystem::path& file, const std::vector<BundleEntry>& entries,
                 std::string* error = nullptr);

}  // namespace engine
