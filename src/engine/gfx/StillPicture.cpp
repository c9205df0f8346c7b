/*
 * Scales the held bitmap to a size chosen from the request; null without a bitmap.
 */
#include "engine/gfx/StillPicture.h"

#include "engine/gfx/Compose.h"

namespace engine {

SharedBitmap StillPicture::rasterise(const RasterRequest& request) const {
    if (!_bitmap) return nullptr;
    return scaleBitmap(_bitmap, sizeWorthMaking(_bitmap->size, request.pixels));
}

}  // namespace engine
