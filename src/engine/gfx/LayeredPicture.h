#pragma once

#include <string>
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
    // Throws when the file cannot be read.
    std::string readLayer(const SpriteLayer& layer) const;
    // The file's pixels as decoded, from the cache, else decoded and, when `keep`, kept there. Decoding takes the
    // file's bytes from `bytes` when they were read already, leaving it empty.
    SharedBitmap decodeLayer(const SpriteLayer& layer, BitmapCache& cache, bool keep, std::string* bytes) const;
    // How a file's pixels are halved: how often, and whether on the picture's grid, shifted by a pixel on the
    // halvings whose bits are set (bit i for the i-th) so that the halves fall on whole pixels of the picture.
    struct Halving {
        int times = 0;
        bool onGrid = false;
        int shiftX = 0, shiftY = 0;
    };
    // The file's pixels halved as said, kept in the cache.
    SharedBitmap layerPixels(const SpriteLayer& layer, Halving halving, BitmapCache& cache, std::string* bytes) const;

    Vec2 _size;
    std::vector<SpriteLayer> _layers;
};

}  // namespace engine
