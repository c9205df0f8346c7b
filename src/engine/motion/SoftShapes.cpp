/*
 * Makes the soft white pictures that the effects tint and stretch. The dot, the band and the round
 * hole are computed from formulas on first use and shared by all callers from then on. An inverted
 * mask is made per call instead, and works out its pixels from another picture when asked to
 * rasterise.
 */
#include "engine/motion/SoftShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/gfx/Bitmap.h"

namespace engine {
namespace {

// All four bytes hold the alpha, which is white already multiplied by it: 0.5 becomes 128 in each.
std::uint32_t white(float alpha) {
    auto a = static_cast<std::uint32_t>(std::lround(clamp01(alpha) * 255));
    return a << 24 | a << 16 | a << 8 | a;
}

// The edges must differ, as their distance is the divisor.
float smoothstep(float edge0, float edge1, float x) {
    float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// Effects change their sizes every frame, and soft shapes stretch well, so each of these pictures has one bitmap
// for every size it is shown at; as far as the renderers go that makes it a picture that keeps one bitmap.
constexpr Picture::Traits kOneBitmap{.transient = true};

// A shape given by the alpha at each pixel, with u and v from 0 to 1 across the bitmap.
class ShapePicture final : public Picture {
public:
    using Shade = std::function<float(float u, float v, PixelSize size)>;

    // Shades at pixel centres, hence the 0.5, which keeps the shapes symmetrical. The work happens
    // once here, and rasterise() hands out the same bitmap whatever size is requested.
    ShapePicture(const Shade& shade, PixelSize size) : Picture(kOneBitmap) {
        auto bitmap = std::make_shared<Bitmap>(size);
        for (int y = 0; y < size.height; ++y) {
            auto* row = bitmap->row(y);
            for (int x = 0; x < size.width; ++x)
                row[x] = white(shade((x + 0.5f) / size.width, (y + 0.5f) / size.height, size));
        }
        _bitmap = std::move(bitmap);
    }

    SharedBitmap rasterise(const RasterRequest&) const override { return _bitmap; }

private:
    SharedBitmap _bitmap;
};

// Made once, at a resolution that keeps the edge smooth when a hole grows far beyond the mask's own pixels.
class InvertedMask final : public Picture {
public:
    explicit InvertedMask(std::shared_ptr<const Picture> mask) : Picture(kOneBitmap), _mask(std::move(mask)) {}

    SharedBitmap rasterise(const RasterRequest& request) const override {
        constexpr float kLongSide = 1024;
        Vec2 units = request.units.x > 0 && request.units.y > 0 ? request.units : Vec2{1, 1};
        float fit = kLongSide / std::max(units.x, units.y);
        // The longer side gets 1024 pixels and the other keeps the proportion: 200 by 100 units
        // give 1024 by 512. At least 2 remain on a very thin mask.
        PixelSize size{std::max(2, static_cast<int>(units.x * fit)), std::max(2, static_cast<int>(units.y * fit))};
        SharedBitmap source = _mask->rasterise({.units = units, .pixels = size, .cache = request.cache});
        // Without a source the result is one opaque pixel, so there is no hole.
        if (!source || source->size.width <= 0 || source->size.height <= 0)
            return std::make_shared<Bitmap>(PixelSize{1, 1}, white(1));
        auto alphaAt = [&](int x, int y) {
            x = std::clamp(x, 0, source->size.width - 1);
            y = std::clamp(y, 0, source->size.height - 1);
            return (source->row(y)[x] >> 24) / 255.f;
        };
        auto bitmap = std::make_shared<Bitmap>(size);
        float sx = static_cast<float>(source->size.width) / size.width;
        float sy = static_cast<float>(source->size.height) / size.height;
        for (int y = 0; y < size.height; ++y) {
            // Maps pixel centres onto the source, which may have another size than requested. With
            // a source half as tall, row 0 gives -0.25, so floor is needed: a plain cast would
            // yield 0 and a negative blend weight. alphaAt() repeats the border for the row
            // outside.
            float fy = (y + 0.5f) * sy - 0.5f;
            int y0 = static_cast<int>(std::floor(fy));
            float ty = fy - y0;
            auto* row = bitmap->row(y);
            for (int x = 0; x < size.width; ++x) {
                float fx = (x + 0.5f) * sx - 0.5f;
                int x0 = static_cast<int>(std::floor(fx));
                float tx = fx - x0;
                float a = lerp(lerp(alphaAt(x0, y0), alphaAt(x0 + 1, y0), tx),
                               lerp(alphaAt(x0, y0 + 1), alphaAt(x0 + 1, y0 + 1), tx), ty);
                row[x] = white(1 - a);
            }
        }
        return bitmap;
    }

private:
    std::shared_ptr<const Picture> _mask;
};

}  // namespace

std::shared_ptr<const Picture> softDot() {
    static auto dot = std::make_shared<ShapePicture>(
        [](float u, float v, PixelSize) {
            // 0 at the centre and 1 at the middle of each side; the corners lie beyond 1 and are
            // clamped to clear.
            float r = std::hypot(u - 0.5f, v - 0.5f) * 2;
            float fall = clamp01(1 - r);
            return fall * fall * (3 - 2 * fall);
        },
        PixelSize{64, 64});
    return dot;
}

std::shared_ptr<const Picture> softBand() {
    static auto band = std::make_shared<ShapePicture>(
        [](float u, float, PixelSize) {
            // Full in the middle and clear at both sides. The height plays no part, so one row of
            // pixels is enough.
            float d = 1 - std::abs(u - 0.5f) * 2;
            return smoothstep(0, 1, d);
        },
        PixelSize{128, 1});
    return band;
}

std::shared_ptr<const Picture> circleHole() {
    static auto hole = std::make_shared<ShapePicture>(
        [](float u, float v, PixelSize size) {
            float r = std::hypot(u - 0.5f, v - 0.5f) * 2;
            // Two pixels of the bitmap, as the radius is 256 of them. From the circle outwards all
            // is opaque, so the corners join the plain fill that CutoutFade draws around the hole.
            float rim = 4.f / size.width;
            return smoothstep(1 - rim, 1, r);
        },
        PixelSize{512, 512});
    return hole;
}

// Each call makes a new picture, so a caller that draws every frame should hold on to the result,
// as CutoutFade does.
std::shared_ptr<const Picture> invertedMask(std::shared_ptr<const Picture> mask) {
    if (!mask) return nullptr;
    return std::make_shared<InvertedMask>(std::move(mask));
}

}  // namespace engine
