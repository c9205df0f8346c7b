#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/Picture.h"

namespace engine {

enum class ShapeKind {
    RoundedRect,  // corners rounded by `radius`
    Scooped,      // corners cut inwards by `radius`, as the app's panels
    Lozenge,      // flat top and bottom, pointed left and right
    Ellipse,
    Triangle,  // pointing down
};

// A shape drawn to fill the rectangle it is painted into. Lengths are in the units of that rectangle, so the edge
// keeps its width however the shape is stretched.
struct ShapeStyle {
    ShapeKind kind = ShapeKind::RoundedRect;
    float radius = 0;
    std::vector<Color> fill{kWhite};  // evenly spaced stops, top to bottom
    std::vector<Color> edge;          // stops across the shape, from its upper left; none for no edge
    float edgeWidth = 0;
    Color hairline = kClear;  // a thin line inside the edge
    float hairlineInset = 0;
    float hairlineWidth = 1.5f;
    Color sparkle = kClear;  // four-pointed stars at the corners
    float sparkleSize = 11;

    bool operator==(const ShapeStyle&) const = default;
};

// Rasterises a ShapeStyle at whatever size it is shown.
class ShapePicture final : public Picture {
public:
    explicit ShapePicture(ShapeStyle style);

    // One picture for each style, so that renderers can keep its pixels.
    static std::shared_ptr<const Picture> shared(const ShapeStyle& style);

    const ShapeStyle& style() const { return _style; }
    SharedBitmap rasterise(const RasterRequest& request) const override;

private:
    ShapeStyle _style;
};

}  // namespace engine
