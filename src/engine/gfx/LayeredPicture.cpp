#include "engine/gfx/LayeredPicture.h"

#include <fmt/format.h>

#include <cmath>
#include <future>
#include <mutex>
#include <stdexcept>

#include "engine/gfx/BitmapCache.h"
#include "engine/gfx/Compose.h"
#include "engine/gfx/ImageDecoder.h"

namespace engine {
namespace {

// Readers may share one archive, so only one of them runs at a time; decoding is what runs in parallel.
std::mutex gReading;

// A layer without a size of its own takes one unit to the pixel.
Rect layerRect(const SpriteLayer& layer, const Bitmap& pixels) {
    return {layer.x, layer.y, layer.width > 0 ? layer.width : static_cast<float>(pixels.size.width),
            layer.height > 0 ? layer.height : static_cast<float>(pixels.size.height)};
}

bool near(float a, float b) {
    return std::abs(a - b) < 0.01f;
}

}  // namespace

LayeredPicture::LayeredPicture(Vec2 size, std::vector<SpriteLayer> layers)
    : Picture({.parallel = true}), _size(size), _layers(std::move(layers)) {}

SharedBitmap LayeredPicture::decodeLayer(const SpriteLayer& layer, BitmapCache& cache) const {
    return cache.obtain({.name = "file:" + layer.key}, [&]() -> SharedBitmap {
        std::string bytes;
        try {
            std::lock_guard lock(gReading);
            if (!layer.read) throw std::runtime_error("nothing to read it from");
            bytes = layer.read();
        } catch (const std::exception& e) {
            throw std::runtime_error(fmt::format("cannot read {}: {}", layer.key, e.what()));
        }
        auto bitmap = std::make_shared<Bitmap>();
        std::string error;
        if (!decodeImage(bytes, *bitmap, error)) throw std::runtime_error(fmt::format("{}: {}", layer.key, error));
        return bitmap;
    });
}

SharedBitmap LayeredPicture::rasterise(const RasterRequest& request) const {
    if (_layers.empty() || _size.x <= 0 || _size.y <= 0) return nullptr;
    // The layers are decoded side by side: a large picture's files take longer than all else.
    std::vector<std::future<SharedBitmap>> decoding;
    for (std::size_t i = 1; i < _layers.size(); ++i)
        decoding.push_back(std::async(std::launch::async, [&, i] { return decodeLayer(_layers[i], request.cache); }));
    std::vector<SharedBitmap> decoded{decodeLayer(_layers[0], request.cache)};
    for (auto& layer : decoding) decoded.push_back(layer.get());
    float density = 0;
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        const SpriteLayer& layer = _layers[i];
        Rect rect = layerRect(layer, *decoded[i]);
        density = std::max({density, decoded[i]->size.width / rect.width, decoded[i]->size.height / rect.height});
    }
    PixelSize natural{std::max(1, static_cast<int>(std::lround(_size.x * density))),
                      std::max(1, static_cast<int>(std::lround(_size.y * density)))};
    PixelSize size = sizeWorthMaking(natural, request.pixels);

    // A single layer over the whole sprite is served as it was decoded.
    Rect first = layerRect(_layers[0], *decoded[0]);
    if (_layers.size() == 1 && near(first.x, 0) && near(first.y, 0) && near(first.width, _size.x) &&
        near(first.height, _size.y))
        return size == natural ? decoded[0] : scaleBitmap(decoded[0], size);

    float sx = size.width / _size.x, sy = size.height / _size.y;
    std::vector<Placement> placements;
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        const Bitmap& pixels = *decoded[i];
        Rect rect = layerRect(_layers[i], pixels);
        placements.push_back({&pixels,
                              {0, 0, static_cast<float>(pixels.size.width), static_cast<float>(pixels.size.height)},
                              {rect.x * sx, rect.y * sy, rect.width * sx, rect.height * sy}});
    }
    auto bitmap = std::make_shared<Bitmap>(composeBitmap(size, placements));
    markOpaque(*bitmap);
    return bitmap;
}

}  // namespace engine
