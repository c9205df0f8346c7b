#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct ArchiveEntry {
    std::string name;
    std::filesystem::path file;  // read from here, or
    std::string bytes;           // taken as it is when `file` is empty
    bool compress = false;
};

// Writes a zip archive with the entries in the order given, replacing `archive` only once it is whole. The same
// entries give the same bytes.
void writeArchive(const std::filesystem::path& archive, const std::vector<ArchiveEntry>& entries);

}  // namespace bake
