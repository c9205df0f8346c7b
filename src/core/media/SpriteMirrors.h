#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Image;
class SpriteRenderer;
}  // namespace engine

// Copies, every frame, the sprite of a sprite renderer into an image when the two differ, so that an animation made
// for sprite renderers shows in the user interface.
class SpriteMirror : public engine::Component {
public:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::SpriteRenderer> _render;

protected:
    void Update() override;
    // Both from the object itself.
    void takeOwn();
};

// Finds both on its own object before its first frame.
class SpriteRenderCopy : public SpriteMirror {
protected:
    void Start() override { takeOwn(); }
};

// Finds, when created, those that the scene left empty.
class RenderConvertImage : public SpriteMirror {
protected:
    void Awake() override;
};

// Also cycles its animator through "walk", "talk", "sleep" and "last" with each press.
class AnimRenderCopy : public SpriteMirror {
public:
    engine::Ref<engine::Animator> _animator;
    int _count = 0;

    void OnClick();

protected:
    void Start() override;
};
