#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace engine {

using Seconds = std::chrono::duration<double>;

struct FrameTime {
    float deltaTime = 0;  // scaled by timeScale
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double time = 0;  // scaled seconds since the start
    double unscaledTime = 0;
    std::int64_t frameCount = 0;
};

// The app's random numbers, from one seed.
class Random {
public:
    explicit Random(std::uint32_t seed = 1) : _engine(seed) {}

    void seed(std::uint32_t seed) { _engine.seed(seed); }
    // Whole numbers in [low, high); `low` when the range is empty.
    int range(int low, int high);
    // Any number in [low, high].
    float range(float low, float high);
    float value() { return range(0.f, 1.f); }
    std::mt19937& generator() { return _engine; }

private:
    std::mt19937 _engine;
};

}  // namespace engine
