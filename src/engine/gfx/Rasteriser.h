#pragma once

#include <memory>
#include <vector>

#include "engine/gfx/BitmapCache.h"
#include "engine/gfx/Picture.h"

namespace engine {

// A picture to be turned into pixels for one size on the screen.
struct RasterJob {
    std::shared_ptr<const Picture> picture;
    Vec2 units;
    PixelSize pixels;
    BitmapKey key;
    SharedBitmap bitmap;  // the result; null when there is nothing to draw
    bool failed = false;
};

// The job for a picture drawn into a rectangle of `units` at `pixelsPerUnit` on the screen. The pixel density is
// rounded up to one of a few steps per octave, so that a picture whose size is animated is not rasterised anew
// each frame; the renderer shrinks the result a little. No side exceeds `maxSide`.
RasterJob rasterJob(std::shared_ptr<const Picture> picture, Vec2 units, float pixelsPerUnit, int maxSide);

// Fills in the bitmaps, from the cache where it has them. Pictures that allow it are rasterised on worker threads
// while this thread does the others and then waits. Failures are logged and marked.
void rasterise(std::vector<RasterJob>& jobs, BitmapCache& cache);

}  // namespace engine
