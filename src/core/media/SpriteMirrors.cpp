/*
 * Each frame's Update copies a renderer's sprite into an image and does nothing while either is
 * missing; the subclasses differ in when and how they look the two up.
 */
#include "core/media/SpriteMirrors.h"

#include <array>

#include "engine/motion/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"

void SpriteMirror::Update() {
    if (!_image || !_render) return;
    if (!(_image->sprite == _render->sprite())) _image->sprite = _render->sprite();
}

void SpriteMirror::takeOwn() {
    _image = object().get<engine::Image>();
    _render = object().get<engine::SpriteRenderer>();
}

void RenderConvertImage::Awake() {
    if (!_image) _image = object().get<engine::Image>();
    if (!_render) _render = object().get<engine::SpriteRenderer>();
}

void AnimRenderCopy::Start() {
    takeOwn();
    _animator = object().get<engine::Animator>();
    _count = 0;
}

void AnimRenderCopy::OnClick() {
    static constexpr std::array kStates{"walk", "talk", "sleep", "last"};
    // The fourth press plays "last" and leaves _count at 4, so the fifth wraps it to 0 and plays
    // "walk" again.
    if (_count >= static_cast<int>(kStates.size())) _count = 0;
    if (_animator) _animator->Play(kStates[_count]);
    ++_count;
}
