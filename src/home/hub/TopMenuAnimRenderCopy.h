#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Image;
class SpriteRenderer;
}  // namespace engine

// The cat that strolls into the hall on each visit: it walks in from the right, talks, dozes, winks and leaves. Its
// animator drives a sprite renderer, whose picture the hall's image copies.
class TopMenuAnimRenderCopy : public engine::Component {
public:
    void OnClick() {}

protected:
    void Start() override;
    void Update() override;

private:
    void place();
    void next(const char* state = nullptr);

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::SpriteRenderer> _render;
    engine::Ref<engine::Animator> _animator;
    int _step = 2;
    float _time = 0;
    float _posX = 1050;
};
