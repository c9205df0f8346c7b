/*
 * Sets the animator's speed each frame from the loudness of the voice's latest samples, in three
 * fixed steps.
 */
#include "characters/CharaMouthAnim.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Object.h"

float CharaMouthAnim::SpeedFor(float level) {
    if (level < kQuiet) return kStillSpeed;
    if (level > kLoud) return kLoudSpeed;
    return kTalkSpeed;
}

float CharaMouthAnim::LevelOf(const float* samples, int count) {
    double sum = 0;
    for (int i = 0; i < count; ++i) sum += std::fabs(samples[i]);
    double mean = count > 0 ? sum / count : 0;
    // Silence and a count of zero both end here, before the logarithm of zero. A mean of 0.01
    // gives -40 dB, which SpeedFor answers with kTalkSpeed.
    if (mean <= 0) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(20 * std::log10(mean));
}

void CharaMouthAnim::Start() {
    animator = object().get<engine::Animator>();
}

void CharaMouthAnim::Update() {
    if (!audioSource || !audioSource->isPlaying() || !animator) return;
    // 48000 samples per second times 0.05 s makes 2400 samples.
    std::vector<float> samples(MOVING_AVE_SAMPLE);
    audioSource->GetOutputData(samples.data(), MOVING_AVE_SAMPLE, 0);
    animator->speed = SpeedFor(LevelOf(samples.data(), MOVING_AVE_SAMPLE));
}
