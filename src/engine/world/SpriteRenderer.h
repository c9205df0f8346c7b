#pragma once

#include "engine/base/Math.h"
#include "engine/gfx/Sprite.h"
#include "engine/motion/AnimationTargets.h"
#include "engine/scene/Component.h"

namespace engine {

// A sprite in the world, centred on its object. Its size is `size` when set, else the sprite's size divided by
// `pixelsPerUnit`.
class SpriteRenderer : public Component, public Tintable, public SpriteHolder {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : _sprite(std::move(sprite)) {}

    const Sprite& sprite() const override { return _sprite; }
    void setSprite(Sprite sprite) override { _sprite = std::move(sprite); }
    Color color() const override { return _color; }
    void setColor(Color color) override { _color = color; }

    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    float pixelsPerUnit = 100;
    Vec2 size;

    // The rectangle it covers in its object's units.
    Rect bounds() const;

    void Draw(Painter& painter) const override;

private:
    Sprite _sprite;
    Color _color = kWhite;
};

}  // namespace engine
