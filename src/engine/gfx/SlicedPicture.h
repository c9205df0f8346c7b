#pragma once

#include <memory>

#include "engine/gfx/Picture.h"
#include "engine/gfx/Sprite.h"

namespace engine {

// A frame whose borders keep their size in units however large it is drawn: the corners are copied, the edges
// stretched along their length and the middle both ways.
class SlicedPicture final : public Picture {
public:
    SlicedPicture(std::shared_ptr<const Picture> inner, Vec2 size, Slice slice);

    SharedBitmap rasterise(const RasterRequest& request) const override;

private:
    std::shared_ptr<const Picture> _inner;
    Vec2 _size;
    Slice _slice;
};

}  // namespace engine
