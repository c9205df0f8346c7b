#pragma once

#include "engine/gfx/Picture.h"

namespace engine {

// A picture of pixels that are already there, made smaller when it is shown much smaller.
class StillPicture final : public Picture {
public:
    explicit StillPicture(SharedBitmap bitmap) : Picture({.parallel = true}), _bitmap(std::move(bitmap)) {}

    SharedBitmap rasterise(const RasterRequest& request) const override;
    const SharedBitmap& bitmap() const { return _bitmap; }

private:
    SharedBitmap _bitmap;
};

}  // namespace engine
