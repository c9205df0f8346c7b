/*
 * Turns pictures into bitmaps through the cache. `rasterJob` settles a job's pixel size and cache
 * key, and `run` carries it out, marking it failed instead of throwing. The free `rasterise` works
 * through a batch before it returns, while `RasterQueue` posts jobs to the workers and collects
 * them until `takeEnded` hands them over.
 */
#include "engine/gfx/Rasteriser.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <unordered_set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Workers.h"

namespace engine {
namespace {

constexpr float kStepsPerOctave = 8;

float roundedDensity(float density) {
    float steps = std::ceil(std::log2(density) * kStepsPerOctave - 1e-3f);
    return std::exp2(steps / kStepsPerOctave);
}

void run(RasterJob& job, BitmapCache& cache) {
    const Picture& picture = *job.picture;
    auto make = [&] { return picture.rasterise({job.units, job.pixels, cache, job.density}); };
    try {
        // What changes all the time is not worth a place in the cache.
        job.bitmap = picture.traits().transient ? make() : cache.obtain(job.key, make);
    } catch (const std::exception& e) {
        engineError("A picture cannot be drawn: {}", e.what());
        job.failed = true;
    } catch (...) {
        engineError("A picture cannot be drawn");
        job.failed = true;
    }
}

}  // namespace

RasterJob rasterJob(std::shared_ptr<const Picture> picture, Vec2 units, float pixelsPerUnit, int maxSide) {
    RasterJob job{.picture = std::move(picture), .units = units};
    float density = pixelsPerUnit <= 0            ? 0
                    : job.picture->traits().exact ? pixelsPerUnit
                                                  : roundedDensity(pixelsPerUnit);
    // At least one pixel a side, even at density 0. For 100 by 50 units at 1.3 pixels a unit, the
    // density 1.414 gives 142 by 71.
    float width = std::max(1.f, std::ceil(units.x * density - 1e-3f));
    float height = std::max(1.f, std::ceil(units.y * density - 1e-3f));
    // Both sides shrink by the same factor, so the shape is kept: with a `maxSide` of 100, 142 by
    // 71 becomes 100 by 50, and the density drops to 1.
    if (float longest = std::max(width, height); longest > maxSide) {
        width = std::max(1.f, std::floor(width * maxSide / longest));
        height = std::max(1.f, std::floor(height * maxSide / longest));
        density = std::min(width / units.x, height / units.y);
    }
    job.pixels = {static_cast<int>(width), static_cast<int>(height)};
    job.density = density;
    const Picture& p = *job.picture;
    job.key = {.picture = p.id(), .version = p.version(), .pixels = job.pixels};
    // Units are only told apart to a quarter, so that rounding noise does not defeat the cache.
    if (p.traits().reshapes) job.key.units = {std::round(units.x * 4) / 4, std::round(units.y * 4) / 4};
    return job;
}

void rasterise(std::vector<RasterJob>& jobs, BitmapCache& cache) {
    std::vector<RasterJob*> parallel;
    for (RasterJob& job : jobs)
        if (job.picture->traits().parallel && !job.picture->traits().transient) parallel.push_back(&job);
    // The rest runs one by one on the calling thread, before the workers are brought in.
    for (RasterJob& job : jobs)
        if (!job.picture->traits().parallel || job.picture->traits().transient) run(job, cache);
    Workers::shared().parallelFor(parallel.size(), [&](std::size_t i) { run(*parallel[i], cache); });
}

struct RasterQueue::State {
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::unordered_set<BitmapKey, BitmapKeyHash> running;
    std::unordered_set<std::uint64_t> pictures;  // of the jobs running
    std::vector<RasterJob> ended;
};

RasterQueue::RasterQueue(BitmapCache& cache) : _state(std::make_shared<State>()), _cache(cache) {}

// The posted jobs refer to the cache, so the queue waits for all of them. The state is shared with
// them instead, as the last one still uses it while this wait ends.
RasterQueue::~RasterQueue() {
    std::unique_lock lock(_state->mutex);
    _state->changed.wait(lock, [&] { return _state->running.empty(); });
}

bool RasterQueue::suits(const RasterJob& job) {
    // Words are quick to make and are made in the frame: a line revealed letter by letter changes its picture from
    // the app thread, which may only happen while no other thread makes it.
    const Picture::Traits& traits = job.picture->traits();
    return traits.parallel && !traits.transient && !traits.exact;
}

void RasterQueue::start(std::vector<RasterJob> jobs) {
    auto area = [](const RasterJob& job) { return static_cast<long long>(job.pixels.width) * job.pixels.height; };
    // Smallest first, so that one large picture does not hold up many quick ones.
    std::stable_sort(jobs.begin(), jobs.end(), [&](auto& a, auto& b) { return area(a) < area(b); });
    for (RasterJob& job : jobs) {
        {
            std::lock_guard lock(_state->mutex);
            // One job a picture at a time, whatever its size. A job passed over here never turns
            // up among the ended ones, so it has to be started again later if still wanted.
            if (_state->running.contains(job.key) || !_state->pictures.insert(job.picture->id()).second) continue;
            _state->running.insert(job.key);
        }
        Workers::shared().post([state = _state, &cache = _cache, job = std::move(job)]() mutable {
            // Run without the lock, so that jobs proceed side by side. As `run` lets no exception
            // out, the entries below are erased after a failure too, and nobody waits for them in
            // vain.
            run(job, cache);
            std::lock_guard lock(state->mutex);
            state->running.erase(job.key);
            state->pictures.erase(job.picture->id());
            state->ended.push_back(std::move(job));
            state->changed.notify_all();
        });
    }
}

void RasterQueue::waitUntil(std::chrono::steady_clock::time_point deadline, const std::vector<BitmapKey>& keys) const {
    std::unique_lock lock(_state->mutex);
    // A key that is not running counts as done, whether it ended or was never started. Reaching
    // the deadline is not reported.
    _state->changed.wait_until(lock, deadline, [&] {
        return std::none_of(keys.begin(), keys.end(),
                            [&](const BitmapKey& key) { return _state->running.contains(key); });
    });
}

std::vector<RasterJob> RasterQueue::takeEnded() {
    std::lock_guard lock(_state->mutex);
    return std::exchange(_state->ended, {});
}

bool RasterQueue::anyEnded() const {
    std::lock_guard lock(_state->mutex);
    return !_state->ended.empty();
}

}  // namespace engine
