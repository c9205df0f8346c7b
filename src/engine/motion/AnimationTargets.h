#pragma once

#include "engine/base/Math.h"
#include "engine/gfx/Sprite.h"

namespace engine {

// What a component offers so that animation clips can drive it. Clips find these on their target objects with
// `Object::get`, so a component implements them beside deriving from Component.

// A picture with a colour and opacity: an image, a text, a world sprite.
struct Tintable {
    virtual ~Tintable() = default;
    virtual Color color() const = 0;
    virtual void setColor(Color color) = 0;
};

// The opacity of a whole subtree, as a canvas group has it.
struct Fadable {
    virtual ~Fadable() = default;
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0;
};

// A component that shows one sprite, which an animation may swap.
struct SpriteHolder {
    virtual ~SpriteHolder() = default;
    virtual const Sprite& sprite() const = 0;
    virtual void setSprite(Sprite sprite) = 0;
};

}  // namespace engine
