#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

// The main component of a character overlay: when the overlay starts it fades its canvas "CanvasChar" in and starts
// its music, if it has any.
class CharacterSelectMain : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;  // the overlay's music; may be absent
    float _fadeDuration = 0.5f;

protected:
    void Start() override;
};
