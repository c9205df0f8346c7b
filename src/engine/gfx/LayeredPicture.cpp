#include "engine/gfx/LayeredPicture.h"

#include <fmt/format.h>

#include <cmath>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/gfx/BitmapCache.h"
#include "engine/gfx/Compose.h"
#include "engine/gfx/ImageDecoder.h"

namespace engine {
namespace {

// Readers may share one archive, so only one of them runs at a time; decoding is what runs in parallel.
std::mutex gReading;

bool near(float a, float b) {
    return std::abs(a - b) < 0.01f;
}

// The pixel size of every file decoded so far, so that a picture shown again at another size need not decode its
// files only to learn their size. One entry a file of the bundles, so it stays small.
std::mutex gSizesMutex;
std::unordered_map<std::string, PixelSize> gSizes;

void rememberSize(const std::string& key, PixelSize size) {
    std::lock_guard lock(gSizesMutex);
    gSizes[key] = size;
}

std::optional<PixelSize> knownSize(const std::string& key) {
    std::lock_guard lock(gSizesMutex);
    auto it = gSizes.find(key);
    return it == gSizes.end() ? std::nullopt : std::optional(it->second);
}

}  // namespace

LayeredPicture::LayeredPicture(Vec2 size, std::vector<SpriteLayer> layers)
    : Picture({.parallel = true}), _size(size), _layers(std::move(layers)) {}

SharedBitmap LayeredPicture::decodeLayer(const SpriteLayer& layer, BitmapCache& cache, bool keep) const {
    BitmapKey key{.name = "file:" + layer.key};
    auto decode = [&]() -> SharedBitmap {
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
        rememberSize(layer.key, bitmap->size);
        return bitmap;
    };
    if (keep) return cache.obtain(key, decode);
    if (auto kept = cache.find(key)) return kept;
    return decode();
}

SharedBitmap LayeredPicture::layerPixels(const SpriteLayer& layer, int halvings, BitmapCache& cache,
                                         SharedBitmap decoded) const {
    if (halvings <= 0) return decoded ? decoded : decodeLayer(layer, cache, true);
    // Only the halved pixels are kept: they are what is drawn, and a quarter of the size or less.
    return cache.obtain({.name = fmt::format("file:{}/{}", layer.key, 1 << halvings)}, [&] {
        Bitmap pixels = halveBitmap(decoded ? *decoded : *decodeLayer(layer, cache, false));
        for (int i = 1; i < halvings; ++i) pixels = halveBitmap(pixels);
        return std::make_shared<const Bitmap>(std::move(pixels));
    });
}

SharedBitmap LayeredPicture::rasterise(const RasterRequest& request) const {
    if (_layers.empty() || _size.x <= 0 || _size.y <= 0) return nullptr;
    // The size of each file, decoding those whose size is not known yet. They are decoded side by side: a large
    // picture's files take longer than all else.
    std::size_t count = _layers.size();
    std::vector<SharedBitmap> decoded(count);
    std::vector<PixelSize> sizes(count);
    {
        std::vector<std::future<SharedBitmap>> decoding(count);
        for (std::size_t i = 0; i < count; ++i) {
            auto known = knownSize(_layers[i].key);
            if (known)
                sizes[i] = *known;
            else
                decoding[i] =
                    std::async(std::launch::async, [&, i] { return decodeLayer(_layers[i], request.cache, true); });
        }
        for (std::size_t i = 0; i < count; ++i)
            if (decoding[i].valid()) sizes[i] = (decoded[i] = decoding[i].get())->size;
    }
    // A layer without a size of its own takes one unit to the pixel.
    auto rectOf = [&](std::size_t i) {
        const SpriteLayer& layer = _layers[i];
        return Rect{layer.x, layer.y, layer.width > 0 ? layer.width : static_cast<float>(sizes[i].width),
                    layer.height > 0 ? layer.height : static_cast<float>(sizes[i].height)};
    };
    float density = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Rect rect = rectOf(i);
        density = std::max({density, sizes[i].width / rect.width, sizes[i].height / rect.height});
    }
    PixelSize natural{std::max(1, static_cast<int>(std::lround(_size.x * density))),
                      std::max(1, static_cast<int>(std::lround(_size.y * density)))};
    PixelSize size = sizeWorthMaking(natural, request.pixels);

    // A single layer over the whole sprite is served as it was decoded.
    Rect first = rectOf(0);
    if (count == 1 && near(first.x, 0) && near(first.y, 0) && near(first.width, _size.x) &&
        near(first.height, _size.y)) {
        if (!decoded[0]) decoded[0] = decodeLayer(_layers[0], request.cache, true);
        return size == natural ? decoded[0] : scaleBitmap(decoded[0], size);
    }

    // Each layer is taken halved as often as composing would halve it, so that the halves are what stays.
    float sx = size.width / _size.x, sy = size.height / _size.y;
    std::vector<int> halvings(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        Rect rect = rectOf(i);
        halvings[i] = halvingsBefore(sizes[i], {rect.width * sx, rect.height * sy});
    }
    {
        std::vector<std::future<SharedBitmap>> making(count);
        for (std::size_t i = 0; i < count; ++i)
            if (halvings[i] > 0 || !decoded[i])
                making[i] = std::async(std::launch::async, [&, i] {
                    return layerPixels(_layers[i], halvings[i], request.cache, decoded[i]);
                });
        for (std::size_t i = 0; i < count; ++i)
            if (making[i].valid()) decoded[i] = making[i].get();
    }
    std::vector<Placement> placements;
    for (std::size_t i = 0; i < count; ++i) {
        const Bitmap& pixels = *decoded[i];
        Rect rect = rectOf(i);
        placements.push_back({&pixels,
                              {0, 0, static_cast<float>(pixels.size.width), static_cast<float>(pixels.size.height)},
                              {rect.x * sx, rect.y * sy, rect.width * sx, rect.height * sy}});
    }
    auto bitmap = std::make_shared<Bitmap>(composeBitmap(size, placements));
    markOpaque(*bitmap);
    return bitmap;
}

}  // namespace engine
