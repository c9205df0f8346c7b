#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// Pixels with straight alpha, four bytes each in the order red, green, blue, alpha.
struct Raster {
    PixelSize size;
    std::vector<std::uint8_t> rgba;
};

// The files that a drawing takes in through relative `href`s of .svg and .png files, and those that they take in,
// as names from the content folder. Throws for a reference that leaves the content folder or is missing.
std::vector<std::string> svgReferences(const std::filesystem::path& root, const std::string& name);
// The drawing with every such reference replaced by the file's bytes, so that it draws alone.
std::string inlineSvg(const std::filesystem::path& root, const std::string& name);

// The drawing's own size at 96 pixels to the inch; 0 x 0 when it gives none.
PixelSize svgSize(const std::string& svg, const std::string& shown);
// Throws a BakeError naming `shown` when the drawing cannot be read.
Raster renderSvg(const std::string& svg, const std::string& shown, PixelSize size);

std::string encodeWebp(const Raster& raster, const std::string& shown, float quality = 88);
// The size of a PNG or WebP file read from its header; throws for anything else.
PixelSize pictureFileSize(std::string_view bytes, const std::string& shown);
Raster decodePicture(std::string_view bytes, const std::string& shown);

}  // namespace bake
