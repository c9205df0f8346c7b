#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// Pixels as 0xAARRGGBB words with premultiplied alpha, top row first, without padding.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(PixelSize size, std::uint32_t fill = 0)
        : size(size), pixels(static_cast<std::size_t>(size.width) * size.height, fill) {}

    std::uint32_t* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * size.width; }
    const std::uint32_t* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * size.width; }
    int bytesPerRow() const { return size.width * static_cast<int>(sizeof(std::uint32_t)); }
    std::size_t bytes() const { return pixels.size() * sizeof(std::uint32_t); }

    PixelSize size;
    std::vector<std::uint32_t> pixels;
    // A promise that no pixel is translucent, which spares drawing what lies behind.
    bool opaque = false;
};

using SharedBitmap = std::shared_ptr<const Bitmap>;

}  // namespace engine
