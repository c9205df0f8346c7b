#pragma once

#include <cstdint>

#include "engine/gfx/Bitmap.h"

namespace engine {

// A rectangle of whole pixels, y down from the top left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(width) * height; }
    PixelRect intersect(const PixelRect& o) const;
    // The smallest rectangle that holds both; an empty one adds nothing.
    PixelRect unite(const PixelRect& o) const;
    bool overlaps(const PixelRect& o) const { return !intersect(o).empty(); }
    bool operator==(const PixelRect&) const = default;
};

// Where 0xAARRGGBB pixels are drawn: `pixels` points at the top left one, `pitch` counts pixels from row to row.
struct BlitTarget {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
    PixelSize size;
};

struct BlitOptions {
    // Multiplies every channel of the source, alpha included: 0xAARRGGBB with the colour already times the alpha.
    std::uint32_t tint = 0xffffffffu;
    bool additive = false;
    bool mirrored = false;
    bool upsideDown = false;
};

// Whether rows are blended eight pixels at a time where the processor can, as they are at first, or four at a time:
// the pixels come out the same. For tests.
void allowWideBlits(bool allowed);

// Draws the `from` part of a premultiplied bitmap stretched over `to` (fractional pixels) of the target, nearest
// sampled, over what is there, leaving the target opaque; nothing outside `clip` changes.
void blit(const BlitTarget& target, const Bitmap& source, PixelRect from, float toX, float toY, float toWidth,
          float toHeight, PixelRect clip, const BlitOptions& options);

// A point of the target in fractional pixels.
struct PixelPoint {
    float x = 0, y = 0;
};

// Where the corners of a picture land when it turns: top left, top right and bottom left; the fourth follows.
struct TurnedPlace {
    PixelPoint topLeft, topRight, bottomLeft;
};

// Draws the `from` part of a premultiplied bitmap over the parallelogram `to` of the target, nearest sampled at the
// pixels' centres, as `blit` does; a mirrored or upside-down picture has its corners swapped, so `mirrored` and
// `upsideDown` are not read.
void blitTurned(const BlitTarget& target, const Bitmap& source, PixelRect from, const TurnedPlace& to, PixelRect clip,
                const BlitOptions& options);

// Fills the parallelogram `to` with a premultiplied colour, as `fill` does.
void fillTurned(const BlitTarget& target, std::uint32_t colour, bool additive, const TurnedPlace& to, PixelRect clip);

// Fills `to` (fractional pixels) of the target with a premultiplied 0xAARRGGBB colour, over what is there or added
// to it, leaving the target opaque; nothing outside `clip` changes.
void fill(const BlitTarget& target, std::uint32_t colour, bool additive, float toX, float toY, float toWidth,
          float toHeight, PixelRect clip);

}  // namespace engine
