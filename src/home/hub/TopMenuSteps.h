#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

// The hub's first-visit opening: once its animation has played it gives way to the main step, and the cat guide
// introduces the hall. A tap skips it, without the cat.
class TopMenuStep1 : public engine::Component {
public:
    engine::Ref<engine::Object> nowStep;
    engine::Ref<engine::Object> nextStep;
    engine::Ref<engine::Animator> playAnim;
    engine::Template catPref;

    void OnClick();

protected:
    void Start() override;
    void Update() override;
};

// The hub's main step: it starts the hub's music when first shown. Its press shows the next step and lets this one
// go two seconds later.
class TopMenuStep2 : public engine::Component {
public:
    engine::Ref<engine::Object> nowStep;
    engine::Ref<engine::Object> nextStep;
    engine::Ref<engine::AudioSource> audioSource;

    void OnClick();

protected:
    void Start() override;
    void Update() override;

private:
    float _time = 0;
    bool _fadeOut = false;
};
