#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

// Makes a mouth animation follow the loudness of a voice: nearly still in silence, quicker when loud. While the
// voice does not play, the animation keeps the speed it had.
class CharaMouthAnim : public engine::Component {
public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr float MOVING_AVE_TIME = 0.05f;
    static constexpr int MOVING_AVE_SAMPLE = static_cast<int>(SAMPLE_RATE * MOVING_AVE_TIME);

    static constexpr float kQuiet = -70;  // decibels
    static constexpr float kLoud = -30;
    static constexpr float kStillSpeed = 0.05f;
    static constexpr float kTalkSpeed = 1.0f;
    static constexpr float kLoudSpeed = 1.3f;

    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Animator> animator;

    // The animation's speed for a loudness in decibels.
    static float SpeedFor(float level);
    // The loudness of samples: 20 log10 of their mean magnitude; minus infinity for silence.
    static float LevelOf(const float* samples, int count);

protected:
    void Start() override;
    void Update() override;
};
