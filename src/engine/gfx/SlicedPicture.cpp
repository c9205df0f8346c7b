/*
 * Draws a picture at any size by cutting it into a grid of three by three cells and scaling each
 * on its own. The wrapped picture is first rasterised at its natural size times the pixel density,
 * through the request's cache. One helper then works out the cuts for each axis, and the cells
 * they bound are composed into one new bitmap.
 */
#include "engine/gfx/SlicedPicture.h"

#include <array>
#include <cmath>

#include "engine/gfx/BitmapCache.h"
#include "engine/gfx/Compose.h"
#include "engine/gfx/ImageDecoder.h"

namespace engine {
namespace {

// Where the cuts of one axis lie, in the source and in the result. Borders that do not fit are shrunk alike; cuts in
// the result are whole pixels so that neighbouring cells meet without a seam.
struct Cuts {
    std::array<float, 4> from;
    std::array<float, 4> to;
};

Cuts cuts(float sourceLength, float unitLength, float before, float after, float resultLength, float density) {
    float scale = sourceLength / unitLength;
    float first = before * density, last = after * density;
    // With borders of 10 at density 1 and a result of 5 pixels, both shrink to 2.5 and round to 3.
    // The limit below then cuts the last to 2, so the cuts lie at 0, 3, 3, 5 and never cross.
    if (first + last > resultLength) {
        float shrink = resultLength / (first + last);
        first *= shrink, last *= shrink;
    }
    first = std::round(first);
    last = std::min(std::round(last), resultLength - first);
    return {{0, before * scale, sourceLength - after * scale, sourceLength},
            {0, first, resultLength - last, resultLength}};
}

}  // namespace

// The base is initialised first, so the traits are read before the pointer is moved. The inner
// picture must not be null.
SlicedPicture::SlicedPicture(std::shared_ptr<const Picture> inner, Vec2 size, Slice slice)
    : Picture({.parallel = inner->traits().parallel, .reshapes = true}),
      _inner(std::move(inner)),
      _size(size),
      _slice(slice) {}

SharedBitmap SlicedPicture::rasterise(const RasterRequest& request) const {
    PixelSize size = request.pixels;
    if (size.width <= 0 || size.height <= 0 || request.units.x <= 0 || request.units.y <= 0 || _size.x <= 0 ||
        _size.y <= 0)
        return nullptr;
    float dx = size.width / request.units.x, dy = size.height / request.units.y;
    float density = std::max(dx, dy);
    // The denser axis decides, so neither axis lacks detail. The result's size plays no part: a 30
    // by 30 frame at density 2 gives 60 by 60 pixels, whether drawn 100 or 400 units wide, and the
    // cache key stays the same.
    PixelSize innerPixels{std::max(1, static_cast<int>(std::lround(_size.x * density))),
                          std::max(1, static_cast<int>(std::lround(_size.y * density)))};
    SharedBitmap source =
        request.cache.obtain({.picture = _inner->id(), .version = _inner->version(), .pixels = innerPixels}, [&] {
            return _inner->rasterise({_size, innerPixels, request.cache});
        });
    if (!source || source->pixels.empty()) return nullptr;

    Cuts across = cuts(static_cast<float>(source->size.width), _size.x, _slice.left, _slice.right,
                       static_cast<float>(size.width), dx);
    Cuts down = cuts(static_cast<float>(source->size.height), _size.y, _slice.top, _slice.bottom,
                     static_cast<float>(size.height), dy);
    std::vector<Placement> cells;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            Rect from{across.from[column], down.from[row], across.from[column + 1] - across.from[column],
                      down.from[row + 1] - down.from[row]};
            Rect to{across.to[column], down.to[row], across.to[column + 1] - across.to[column],
                    down.to[row + 1] - down.to[row]};
            // The cell holds a bare pointer, so the local source must outlive the composing below.
            cells.push_back({source.get(), from, to});
        }
    auto bitmap = std::make_shared<Bitmap>(composeBitmap(size, cells));
    markOpaque(*bitmap);
    return bitmap;
}

}  // namespace engine
