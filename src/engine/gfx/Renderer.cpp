/*
 * Converts between canvas units and output pixels, both ways through the scale and centre that
 * fitCanvas sets.
 */
#include "engine/gfx/Renderer.h"

namespace engine {

Renderer::~Renderer() = default;

Viewport fitCanvas(PixelSize output, Vec2 canvasSize) {
    Viewport viewport{.output = output};
    // The smaller ratio fits both sides: 1600x1200 units in 1920x1080 pixels give min(1.2, 0.9) =
    // 0.9.
    if (canvasSize.x > 0 && canvasSize.y > 0)
        viewport.scale = std::min(output.width / canvasSize.x, output.height / canvasSize.y);
    viewport.offset = {output.width / 2.f, output.height / 2.f};
    return viewport;
}

Vec2 pixelToCanvas(const Viewport& viewport, Vec2 pixel) {
    // An output of zero width or height gives scale 0, which the next line would divide by.
    if (viewport.scale <= 0) return {};
    return {(pixel.x - viewport.offset.x) / viewport.scale, (viewport.offset.y - pixel.y) / viewport.scale};
}

Vec2 canvasToPixel(const Viewport& viewport, Vec2 point) {
    return {viewport.offset.x + point.x * viewport.scale, viewport.offset.y - point.y * viewport.scale};
}

}  // namespace engine
