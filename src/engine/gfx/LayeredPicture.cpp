#include "engine/gfx/LayeredPicture.h"

#include <fmt/format.h>

#include <cmath>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/Workers.h"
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

// The bytes of a layer's file.
std::string LayeredPicture::readLayer(const SpriteLayer& layer) const {
    try {
        std::lock_guard lock(gReading);
        if (!layer.read) throw std::runtime_error("nothing to read it from");
        return layer.read();
    } catch (const std::exception& e) {
        throw std::runtime_error(fmt::format("cannot read {}: {}", layer.key, e.what()));
    }
}

SharedBitmap LayeredPicture::decodeLayer(const SpriteLayer& layer, BitmapCache& cache, bool keep,
                                         std::string* bytes) const {
    BitmapKey key{.name = "file:" + layer.key};
    auto decode = [&]() -> SharedBitmap {
        std::string read = bytes && !bytes->empty() ? std::move(*bytes) : readLayer(layer);
        auto bitmap = std::make_shared<Bitmap>();
        std::string error;
        if (!decodeImage(read, *bitmap, error)) throw std::runtime_error(fmt::format("{}: {}", layer.key, error));
        rememberSize(layer.key, bitmap->size);
        return bitmap;
    };
    if (keep) return cache.obtain(key, decode);
    if (auto kept = cache.find(key)) return kept;
    return decode();
}

SharedBitmap LayeredPicture::layerPixels(const SpriteLayer& layer, Halving halving, BitmapCache& cache,
                                         std::string* bytes) const {
    if (halving.times <= 0) return decodeLayer(layer, cache, true, bytes);
    // Only the halved pixels are kept: they are what is drawn, and a quarter of the size or less. The whole
    // decoded file is let go at once, so that a portrait's largest layers never crowd the cache.
    std::string name = fmt::format("file:{}/{}", layer.key, 1 << halving.times);
    if (halving.onGrid) name += fmt::format("@{},{}", halving.shiftX, halving.shiftY);
    return cache.obtain({.name = std::move(name)}, [&] {
        auto half = [&](const Bitmap& pixels, int i) {
            return halving.onGrid ? halveOnGrid(pixels, halving.shiftX >> i & 1, halving.shiftY >> i & 1)
                                  : halveBitmap(pixels);
        };
        Bitmap pixels = half(*decodeLayer(layer, cache, false, bytes), 0);
        for (int i = 1; i < halving.times; ++i) pixels = half(pixels, i);
        return std::make_shared<const Bitmap>(std::move(pixels));
    });
}

SharedBitmap LayeredPicture::rasterise(const RasterRequest& request) const {
    if (_layers.empty() || _size.x <= 0 || _size.y <= 0) return nullptr;
    // The size of each file. One not seen before is read and its size taken from its header: decoding it now
    // would hold its whole pixels although the picture may need only a half or a quarter of them. The bytes are
    // kept for the decoding below.
    std::size_t count = _layers.size();
    std::vector<std::string> bytes(count);
    std::vector<PixelSize> sizes(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (auto known = knownSize(_layers[i].key)) {
            sizes[i] = *known;
            continue;
        }
        bytes[i] = readLayer(_layers[i]);
        if (auto size = imageSize(bytes[i])) {
            sizes[i] = *size;
            rememberSize(_layers[i].key, *size);
        } else {
            // Decoding says what is wrong with it.
            sizes[i] = decodeLayer(_layers[i], request.cache, false, &bytes[i])->size;
        }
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
        // Halved as far as scaling would halve it anyway, so that only the halves are kept; shown at exactly half of
        // that, it is simply halved once more.
        Halving halving{halvingsBefore(sizes[0], {float(size.width), float(size.height)})};
        if (sizes[0].width == 2 * size.width << halving.times && sizes[0].height == 2 * size.height << halving.times)
            ++halving.times;
        SharedBitmap pixels = layerPixels(_layers[0], halving, request.cache, &bytes[0]);
        return scaleBitmap(pixels, size);
    }

    // Each layer is taken halved as often as composing would halve it, so that the halves are what stays. Halved
    // down to exactly the size it is drawn at, a layer is halved on the picture's grid of pixels and drawn as it is:
    // one at an odd pixel would otherwise be shifted by half a pixel and blurred.
    float sx = size.width / _size.x, sy = size.height / _size.y;
    std::vector<Halving> halvings(count);
    std::vector<std::optional<Vec2>> aligned(count);  // where such a layer lies, in whole pixels
    for (std::size_t i = 0; i < count; ++i) {
        Rect rect = rectOf(i);
        Halving& halving = halvings[i];
        halving.times = halvingsBefore(sizes[i], {rect.width * sx, rect.height * sy});
        // Is one halving more exactly the size drawn, and does the layer begin on a whole pixel of its own there?
        int m = 1 << (halving.times + 1);
        float step = static_cast<float>(m);
        // The layer's pixels per pixel of the picture, and where it begins, in the layer's own pixels.
        float perX = sizes[i].width / (rect.width * sx), perY = sizes[i].height / (rect.height * sy);
        float atX = rect.x * sx * step, atY = rect.y * sy * step;
        auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
        if (!near(perX, step) || !near(perY, step) || !whole(atX) || !whole(atY)) continue;
        ++halving.times;
        halving.onGrid = true;
        int x = static_cast<int>(std::lround(atX)), y = static_cast<int>(std::lround(atY));
        halving.shiftX = (x % m + m) % m;
        halving.shiftY = (y % m + m) % m;
        aligned[i] = Vec2{static_cast<float>((x - halving.shiftX) / m), static_cast<float>((y - halving.shiftY) / m)};
    }
    // Layers that together hold far more pixels than the picture, shrunk by less than half, are laid over each
    // other at their own size and shrunk once, which is several times quicker than filtering each of them. What they
    // make is the picture at its own size, kept as that: a picture whose size is animated, or shown again at its
    // own size, is shrunk from it instead of decoding its files once more.
    double layerArea = 0;
    bool unhalved = true;
    for (std::size_t i = 0; i < count; ++i) {
        layerArea += static_cast<double>(sizes[i].width) * sizes[i].height;
        unhalved = unhalved && halvings[i].times == 0;
    }
    bool composeWhole = unhalved && size != natural && layerArea > 1.5 * natural.width * natural.height;
    BitmapKey wholeKey{.picture = id(), .version = version(), .pixels = natural};
    if (composeWhole || size == natural) {
        if (SharedBitmap whole = request.cache.find(wholeKey)) {
            if (composeWhole) return scaleBitmap(whole, size);
            // Asked for at its own size, the picture is kept by whoever asked, not a second time here.
            request.cache.erase(wholeKey);
            return whole;
        }
    }

    // Decoded side by side on the app's workers, this thread taking part: a large picture's files take longer than
    // all else. The decoding room still bounds how many of them hold their pixels at once.
    std::vector<SharedBitmap> decoded(count);
    Workers::shared().parallelFor(
        count, [&](std::size_t i) { decoded[i] = layerPixels(_layers[i], halvings[i], request.cache, &bytes[i]); });
    PixelSize composed = composeWhole ? natural : size;
    float cx = composed.width / _size.x, cy = composed.height / _size.y;
    std::vector<Placement> placements;
    for (std::size_t i = 0; i < count; ++i) {
        const Bitmap& pixels = *decoded[i];
        Rect rect = rectOf(i);
        Rect from{0, 0, static_cast<float>(pixels.size.width), static_cast<float>(pixels.size.height)};
        if (aligned[i])
            placements.push_back({&pixels, from, {aligned[i]->x, aligned[i]->y, from.width, from.height}});
        else
            placements.push_back({&pixels, from, {rect.x * cx, rect.y * cy, rect.width * cx, rect.height * cy}});
    }
    auto bitmap = std::make_shared<Bitmap>(composeBitmap(composed, placements));
    markOpaque(*bitmap);
    if (!composeWhole) return bitmap;
    request.cache.put(wholeKey, bitmap);
    return scaleBitmap(bitmap, size);
}

}  // namespace engine
