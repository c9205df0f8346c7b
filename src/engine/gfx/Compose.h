#pragma once

#include <span>

#include "engine/base/Math.h"
#include "engine/gfx/Bitmap.h"

namespace engine {

// A part of a bitmap drawn, stretched, into a rectangle of another. Both rectangles are in pixels, y down from the
// top left corner; the part should lie on whole pixels, the target may be fractional.
struct Placement {
    const Bitmap* source = nullptr;
    Rect from;
    Rect to;
};

// Draws the placements in order, each over what is there, into a transparent bitmap, with smooth resampling.
Bitmap composeBitmap(PixelSize size, std::span<const Placement> placements);

// Half the size, each pixel the mean of the four it replaces; an odd last row or column stands for two.
Bitmap halveBitmap(const Bitmap& source);
// The same for a part of a larger picture, on that picture's grid: shifted on an axis, the pairs begin a pixel before
// the part, so that the halves of a part at an odd pixel of the larger picture fall on whole pixels of its halves.
// What lies outside the part is transparent.
Bitmap halveOnGrid(const Bitmap& source, bool shiftX, bool shiftY);
// How often a whole picture of `source` pixels drawn over `target` pixels is halved before it is filtered: until it
// is at most twice as large.
int halvingsBefore(PixelSize source, Vec2 target);

// The whole of `source` stretched to `size`; `source` itself when it already has that size.
SharedBitmap scaleBitmap(const SharedBitmap& source, PixelSize size);

// The size at which to make a picture whose own pixels come to `natural` when asked for `requested`: its own size,
// unless that is clearly larger than needed. Enlarging is left to the renderer.
PixelSize sizeWorthMaking(PixelSize natural, PixelSize requested);

}  // namespace engine
