#include "engine/motion/SoftShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/gfx/Bitmap.h"

namespace engine {
namespace {

std::uint32_t white(float alpha) {
    auto a = static_cast<std::uint32_t>(std::lround(clamp01(alpha) * 255));
    return a << 24 | a << 16 | a << 8 | a;
}

float smoothstep(float edge0, float edge1, float x) {
    float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// A shape given by the alpha at each pixel, with u and v from 0 to 1 across the bitmap. It has one resolution
// whatever size it is shown at: effects change their sizes every frame, and soft shapes stretch well.
class ShapePicture final : public Picture {
public:
    using Shade = std::function<float(float u, float v, PixelSize size)>;

    ShapePicture(const Shade& shade, PixelSize size) : Picture({.parallel = true}) {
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

class InvertedMask final : public Picture {
public:
    explicit InvertedMask(std::shared_ptr<const Picture> mask)
        : Picture({.parallel = mask->traits().parallel, .reshapes = mask->traits().reshapes}), _mask(std::move(mask)) {}

    SharedBitmap rasterise(const RasterRequest& request) const override {
        SharedBitmap source = _mask->rasterise(request);
        if (!source) return std::make_shared<Bitmap>(PixelSize{1, 1}, white(1));
        auto bitmap = std::make_shared<Bitmap>(source->size);
        for (std::size_t i = 0; i < source->pixels.size(); ++i)
            bitmap->pixels[i] = white(1 - (source->pixels[i] >> 24) / 255.f);
        return bitmap;
    }

private:
    std::shared_ptr<const Picture> _mask;
};

}  // namespace

std::shared_ptr<const Picture> softDot() {
    static auto dot = std::make_shared<ShapePicture>(
        [](float u, float v, PixelSize) {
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
            float rim = 4.f / size.width;
            return smoothstep(1 - rim, 1, r);
        },
        PixelSize{512, 512});
    return hole;
}

std::shared_ptr<const Picture> invertedMask(std::shared_ptr<const Picture> mask) {
    if (!mask) return nullptr;
    return std::make_shared<InvertedMask>(std::move(mask));
}

}  // namespace engine
