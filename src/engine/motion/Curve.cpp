/*
 * Interpolates floats and colours between timed keys. Both curve types keep their keys sorted by
 * time, which the binary search in `evaluate` relies on, and hold the end values outside the key
 * range.
 */
#include "engine/motion/Curve.h"

#include <algorithm>

namespace engine {

float ease(Ease kind, float t) {
    t = clamp01(t);
    switch (kind) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        // Mirrors In: at 0.5 this gives 0.75 where In gives 0.25.
        case Ease::Out: return 1 - (1 - t) * (1 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::Step: return t < 1 ? 0.f : 1.f;
    }
    return t;
}

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (auto& k : keys) add(k);
}

void AnimationCurve::add(Keyframe key) {
    // Keys are kept in time order; one added at an existing time comes after it, so a curve can jump.
    auto at =
        std::upper_bound(_keys.begin(), _keys.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
    _keys.insert(at, key);
}

float AnimationCurve::evaluate(float time) const {
    // An empty curve is 0. The two end checks below also ensure that the search finds a key with
    // another before it.
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    // Of several keys at one time, `a` is the last. Values 0 then 5 at time 1 therefore jump to 5
    // exactly there, if a later key follows.
    float t = span > 0 ? (time - a.time) / span : 1;
    // The earlier key's ease shapes the stretch: from 10 at time 0 with In to 20 at time 2, time 1
    // gives 12.5.
    return engine::lerp(a.value, b.value, ease(a.ease, t));
}

Gradient::Gradient(std::initializer_list<Key> keys) : _keys(keys) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color Gradient::evaluate(float t) const {
    if (_keys.empty()) return kWhite;
    if (t <= _keys.front().time) return _keys.front().color;
    if (t >= _keys.back().time) return _keys.back().color;
    auto next = std::upper_bound(_keys.begin(), _keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    // Unlike curves, gradients have no ease and mix linearly.
    return lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1);
}

// Alpha is mixed like the other channels and does not weight them.
Color lerp(Color a, Color b, float t) {
    return {engine::lerp(a.r, b.r, t), engine::lerp(a.g, b.g, t), engine::lerp(a.b, b.b, t), engine::lerp(a.a, b.a, t)};
}

Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return {engine::lerp(a.x, b.x, t), engine::lerp(a.y, b.y, t)};
}

}  // namespace engine
