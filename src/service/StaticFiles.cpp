/*
 * Finds the files behind requested names and picks the names under which pictures are linked.
 * bundleFile and itemPicture each choose a subfolder and leave the checks to inside, which tests
 * the name's characters before the disk is touched and the resolved path after. Refusals and
 * missing files alike come back as an empty optional.
 */
#include "service/StaticFiles.h"

#include <algorithm>

namespace service {
namespace {

namespace fs = std::filesystem;

bool plainName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.' || name.find("..") != std::string_view::npos)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    });
}

std::optional<fs::path> inside(const fs::path& folder, std::string_view name) {
    if (folder.empty() || !plainName(name)) return std::nullopt;
    std::error_code error;
    fs::path base = fs::canonical(folder, error);
    if (error) return std::nullopt;
    // canonical fails for a missing file and follows links. As base is canonical too, comparing
    // the parent with it refuses a link that leads out of the folder.
    fs::path file = fs::canonical(base / fs::path(name), error);
    if (error || file.parent_path() != base || !fs::is_regular_file(file, error)) return std::nullopt;
    return file;
}

}  // namespace

std::optional<fs::path> bundleFile(const fs::path& baked, std::string_view name) {
    if (baked.empty()) return std::nullopt;
    return inside(baked / "Android", name);
}

std::optional<fs::path> itemPicture(const fs::path& baked, std::string_view fileName) {
    if (baked.empty() || !(fileName.ends_with(".png") || fileName.ends_with(".webp"))) return std::nullopt;
    return inside(baked / "fortune_items", fileName);
}

std::string itemPictureName(const fs::path& baked, const std::string& picture) {
    std::error_code error;
    // The WebP name is the fallback and is returned without a look at the disk.
    if (!baked.empty() && fs::is_regular_file(baked / "fortune_items" / (picture + ".png"), error))
        return picture + ".png";
    return picture + ".webp";
}

}  // namespace service
