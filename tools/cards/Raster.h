#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cards {

// Pixels in premultiplied ARGB, one 32-bit word a pixel, rows top down.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Draws an SVG document into an image of that size; nothing when the document cannot be read.
std::optional<Image> rasterise(const std::string& svg, int width, int height);

// Lays images out in rows of `columns` on a dark ground with a margin and writes them as one PNG.
bool writeSheet(const std::vector<Image>& images, int columns, const std::filesystem::path& file);

}  // namespace cards
