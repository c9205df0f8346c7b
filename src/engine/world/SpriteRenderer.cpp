/*
 * Draws a tinted sprite centred on its object's origin, in a rectangle that bounds works out from
 * the set size or the sprite's own.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/gfx/Painter.h"

namespace engine {

Rect SpriteRenderer::bounds() const {
    Vec2 s = size;
    if (s.x <= 0 || s.y <= 0) s = pixelsPerUnit > 0 ? _sprite.size() / pixelsPerUnit : Vec2{};
    return Rect::centred({0, 0}, s);
}

void SpriteRenderer::Draw(Painter& painter) const {
    if (!_sprite || _color.a <= 0) return;
    Rect rect = bounds();
    if (rect.empty()) return;
    Affine saved = painter.state.transform;
    // Mirroring about the origin leaves the centred rectangle where it is.
    if (flipX || flipY) painter.state.transform = saved * Affine::scale({flipX ? -1.f : 1.f, flipY ? -1.f : 1.f});
    painter.sprite(_sprite, rect, {.tint = _color, .additive = additive});
    painter.state.transform = saved;
}

}  // namespace engine
