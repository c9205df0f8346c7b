#pragma once

#include "core/media/SpriteMirrors.h"
#include "engine/base/Ref.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
}

// The cat that walks across the title and lies down to sleep: its animator runs the sprites of a world sprite, which
// the UI image mirrors.
class TitleLoadAnimRenderCopy : public SpriteMirror {
public:
    static constexpr float kSpeed = 150;  // units a second, to the left
    static constexpr float kSleepAt = -930;
    static constexpr float kHeight = 250;

    engine::Ref<engine::Object> _parent;
    engine::Ref<engine::Animator> _animator;
    int _step = 0;
    float _posX = 0;

protected:
    void Start() override;
    void Update() override;
};
