#pragma once

#include <chrono>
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
    float density = 0;  // of `pixels`: see `RasterRequest::density`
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

// Jobs rasterised on the workers while frames go on, for a renderer that waits for pictures only so long. Jobs of
// pictures that must be made on the app thread, that change all the time, or that are words, are not for it.
class RasterQueue {
public:
    explicit RasterQueue(BitmapCache& cache);
    // Waits for the jobs under way, which use the cache.
    ~RasterQueue();
    RasterQueue(const RasterQueue&) = delete;
    RasterQueue& operator=(const RasterQueue&) = delete;

    static bool suits(const RasterJob& job);

    // Starts the jobs whose keys are not under way already, the smallest first, so that the many small pictures of a
    // screen are not held up behind its large ones. One of a picture that is being made at another size waits to be
    // started again: a picture whose size is animated is made at the size it has once the last one is made, not at
    // every size it passes through.
    void start(std::vector<RasterJob> jobs);
    // Returns once none of the jobs of `keys` is under way, or at `deadline`.
    void waitUntil(std::chrono::steady_clock::time_point deadline, const std::vector<BitmapKey>& keys) const;
    // The jobs that ended since the last call, bitmaps filled in or marked failed.
    std::vector<RasterJob> takeEnded();
    bool anyEnded() const;

private:
    struct State;
    std::shared_ptr<State> _state;
    BitmapCache& _cache;
};

}  // namespace engine
