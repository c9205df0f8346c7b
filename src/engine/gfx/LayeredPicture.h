#pragma once

#include <vector>

#include "engine/gfx/Picture.h"
#include "engine/gfx/Sprite.h"

namespace engine {

// Layers of image files laid over each other. The files are read and decoded only when the picture is first
// shown, and their pixels are kept in the renderer's cache under their keys, so that sprites sharing a file share
// them too.
class LayeredPicture final : public Picture {
public:
    LayeredPicture(Vec2 size, std::vector<SpriteLayer> layers);

    // Throws when a file cannot be read or decoded.
    SharedBitmap rasterise(const RasterRequest& request) const override;

private:
    // The file's pixels as decoded, from the cache, else decoded and, when `keep`, kept there.
    SharedBitmap decodeLayer(const SpriteLayer& layer, BitmapCache& cache, bool keep) const;
    // The file's pixels halved `halvings` times, kept in the cache; made from `decoded` when given.
    SharedBitmap layerPixels(const SpriteLayer& layer, int halvings, BitmapCache& cache,
                             SharedBitmap decoded = nullptr) const;

    Vec2 _size;
    std::vector<SpriteLayer> _layers;
};

}  // namespace engine
