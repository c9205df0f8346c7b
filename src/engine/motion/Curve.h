#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// How a value moves from one key to the next.
enum class Ease {
    Linear,
    In,     // starts slowly
    Out,    // ends slowly
    InOut,  // starts and ends slowly
    Step,   // holds the key's value until the next key
};

// Maps a linear progress 0..1 through an easing.
float ease(Ease kind, float t);

struct Keyframe {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;  // of the segment that starts at this key
};

// A number over time, through keys in time order. Before the first key it holds the first value, after the last
// key the last value; an empty curve is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    void add(Keyframe key);
    float evaluate(float time) const;
    bool empty() const { return _keys.empty(); }
    // The time of the last key.
    float duration() const { return _keys.empty() ? 0 : _keys.back().time; }
    const std::vector<Keyframe>& keys() const { return _keys; }

private:
    std::vector<Keyframe> _keys;
};

// A colour over 0..1, through keys in order; empty is white.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Key> keys);

    Color evaluate(float t) const;
    bool empty() const { return _keys.empty(); }

private:
    std::vector<Key> _keys;
};

Color lerp(Color a, Color b, float t);
Vec2 lerp(Vec2 a, Vec2 b, float t);

}  // namespace engine
