/*
 * Builds timelines of property tracks and writes their values onto scene objects. The builder
 * methods all end in `track`, which appends in call order, with vectors and colours split into one
 * float curve per component. `apply` finds the target of each track by its path and hands it to
 * `applyTrack`, which samples the curve or picks the sprite for the given time. Tracks are written
 * in the order they were added, so when two drive the same property of one object the later one
 * wins. No playback position is kept here; the caller passes the time in.
 */
#include "engine/motion/AnimationClip.h"

#include <algorithm>

#include "engine/motion/AnimationTargets.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Copies the keys into a curve of plain floats, with `get` picking the component. Time and ease
// carry over unchanged, so channels split from one vector stay in step.
template <typename T, typename Get>
AnimationCurve channel(std::initializer_list<ClipKey<T>> keys, Get get) {
    AnimationCurve curve;
    for (auto& k : keys) curve.add({k.time, get(k.value), k.ease});
    return curve;
}

}  // namespace

// A negative `_length` means none was set, and the end is then worked out from the tracks on each
// call. A curve ending at 1.5 and a last sprite at 2 give 2; a clip without tracks gives 0.
float AnimationClip::length() const {
    if (_length >= 0) return _length;
    float end = 0;
    for (auto& t : _tracks) {
        end = std::max(end, t.curve.duration());
        // Only the last entry is read, so the list has to be in time order. `sprites` sorts it,
        // but a track handed straight to `track` must come sorted.
        if (!t.sprites.empty()) end = std::max(end, t.sprites.back().first);
    }
    return end;
}

AnimationClip& AnimationClip::track(AnimationTrack track) {
    _tracks.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::curve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    return track({.path = std::move(path), .property = property, .curve = std::move(curve)});
}

// The first call copies `path` and only the last one moves it; moving it earlier would leave the
// second track without its target.
AnimationClip& AnimationClip::position(std::string path, std::initializer_list<ClipKey<Vec2>> keys) {
    curve(path, AnimatedProperty::PositionX, channel(keys, [](Vec2 v) { return v.x; }));
    return curve(std::move(path), AnimatedProperty::PositionY, channel(keys, [](Vec2 v) { return v.y; }));
}

AnimationClip& AnimationClip::scale(std::string path, std::initializer_list<ClipKey<Vec2>> keys) {
    curve(path, AnimatedProperty::ScaleX, channel(keys, [](Vec2 v) { return v.x; }));
    return curve(std::move(path), AnimatedProperty::ScaleY, channel(keys, [](Vec2 v) { return v.y; }));
}

AnimationClip& AnimationClip::rotation(std::string path, std::initializer_list<ClipKey<float>> keys) {
    return curve(std::move(path), AnimatedProperty::Rotation, channel(keys, [](float v) { return v; }));
}

AnimationClip& AnimationClip::color(std::string path, std::initializer_list<ClipKey<Color>> keys) {
    curve(path, AnimatedProperty::ColorR, channel(keys, [](Color c) { return c.r; }));
    curve(path, AnimatedProperty::ColorG, channel(keys, [](Color c) { return c.g; }));
    curve(path, AnimatedProperty::ColorB, channel(keys, [](Color c) { return c.b; }));
    return curve(std::move(path), AnimatedProperty::ColorA, channel(keys, [](Color c) { return c.a; }));
}

AnimationClip& AnimationClip::alpha(std::string path, std::initializer_list<ClipKey<float>> keys) {
    return curve(std::move(path), AnimatedProperty::ColorA, channel(keys, [](float v) { return v; }));
}

AnimationClip& AnimationClip::groupAlpha(std::string path, std::initializer_list<ClipKey<float>> keys) {
    return curve(std::move(path), AnimatedProperty::GroupAlpha, channel(keys, [](float v) { return v; }));
}

AnimationClip& AnimationClip::active(std::string path, std::initializer_list<std::pair<float, bool>> keys) {
    AnimationCurve curve;
    // Step holds each value until the next key. With a linear ease, off at 1 and on at 2 would
    // already switch just after 1.5, where the value crosses the 0.5 threshold.
    for (auto& [time, on] : keys) curve.add({time, on ? 1.f : 0.f, Ease::Step});
    return this->curve(std::move(path), AnimatedProperty::Active, std::move(curve));
}

AnimationClip& AnimationClip::sprites(std::string path, std::vector<std::pair<float, Sprite>> keys) {
    // The binary search in `applyTrack` needs this order. Keys with equal times keep the order
    // given, and the last of them is the one shown.
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
    return track({.path = std::move(path), .property = AnimatedProperty::Sprite, .sprites = std::move(keys)});
}

AnimationClip& AnimationClip::custom(std::string path, AnimationCurve curve,
                                     std::function<void(Object&, float)> apply) {
    return track({.path = std::move(path),
                  .property = AnimatedProperty::Custom,
                  .curve = std::move(curve),
                  .custom = std::move(apply)});
}

void AnimationClip::apply(Object& root, float time) const {
    for (auto& t : _tracks) {
        // The path is looked up again on every call, so changes to the object tree between calls
        // are picked up.
        Object* target = t.path.empty() ? &root : root.find(t.path);
        if (target) applyTrack(t, *target, time);
    }
}

void applyTrack(const AnimationTrack& track, Object& target, float time) {
    auto& tf = target.transform;
    // Reads the whole colour, changes one channel and writes it back, so separate R, G, B and A
    // tracks add up instead of erasing each other. A target without a Tintable is left alone.
    auto tint = [&](auto change) {
        if (auto* t = target.get<Tintable>()) {
            Color c = t->color();
            change(c);
            t->setColor(c);
        }
    };
    // Sprite and Custom tracks finish in this first switch because neither is a plain float stored
    // in a field.
    switch (track.property) {
        case AnimatedProperty::Sprite: {
            auto* holder = target.get<SpriteHolder>();
            if (!holder || track.sprites.empty()) return;
            // The last key at or before `time`; the first one before it.
            auto it = std::upper_bound(track.sprites.begin(), track.sprites.end(), time,
                                       [](float t, auto& k) { return t < k.first; });
            // `it` is the first key later than `time`, so the one before it is showing. With keys
            // at 0 and 0.5, time 0.5 gives the second.
            const Sprite& s = it == track.sprites.begin() ? it->second : (it - 1)->second;
            if (!(holder->sprite() == s)) holder->setSprite(s);
            return;
        }
        case AnimatedProperty::Custom:
            if (track.custom) track.custom(target, track.curve.evaluate(time));
            return;
        default: break;
    }
    // A curve without keys evaluates to 0, and that 0 is written like any other value.
    float v = track.curve.evaluate(time);
    switch (track.property) {
        case AnimatedProperty::PositionX: tf.position.x = v; break;
        case AnimatedProperty::PositionY: tf.position.y = v; break;
        case AnimatedProperty::Depth: tf.z = v; break;
        case AnimatedProperty::ScaleX: tf.scale.x = v; break;
        case AnimatedProperty::ScaleY: tf.scale.y = v; break;
        case AnimatedProperty::Rotation: tf.rotation = v; break;
        case AnimatedProperty::Width: tf.size.x = v; break;
        case AnimatedProperty::Height: tf.size.y = v; break;
        case AnimatedProperty::ColorR: tint([v](Color& c) { c.r = v; }); break;
        case AnimatedProperty::ColorG: tint([v](Color& c) { c.g = v; }); break;
        case AnimatedProperty::ColorB: tint([v](Color& c) { c.b = v; }); break;
        case AnimatedProperty::ColorA: tint([v](Color& c) { c.a = v; }); break;
        case AnimatedProperty::GroupAlpha:
            if (auto* f = target.get<Fadable>()) f->setAlpha(v);
            break;
        case AnimatedProperty::Active:
            // Calls `setActive` only on a real change, since this runs each time the pose is
            // written. Exactly 0.5 counts as inactive.
            if (target.activeSelf() != (v > 0.5f)) target.setActive(v > 0.5f);
            break;
        default: break;
    }
}

}  // namespace engine
