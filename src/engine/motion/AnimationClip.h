#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/Sprite.h"
#include "engine/motion/Curve.h"

namespace engine {

class Object;

// What one track of a clip drives on its target object.
enum class AnimatedProperty {
    PositionX,
    PositionY,
    Depth,  // transform.z
    ScaleX,
    ScaleY,
    Rotation,
    Width,
    Height,
    ColorR,  // the target's Tintable
    ColorG,
    ColorB,
    ColorA,
    GroupAlpha,  // the target's Fadable
    Active,      // the object's active flag: above 0.5 is active
    Sprite,      // the target's SpriteHolder, from `sprites`
    Custom,      // `custom` receives the value
};

// One animated property of one object. `path` names the target below the animated object ("Body/Face"); empty is
// the animated object itself.
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    AnimationCurve curve;
    // For Sprite tracks: each sprite shows from its time until the next one's.
    std::vector<std::pair<float, engine::Sprite>> sprites;
    std::function<void(Object&, float)> custom;
};

template <typename T>
struct ClipKey {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;
};

// A timeline of tracks, made in code. Its length is the time of its last key unless set.
class AnimationClip {
public:
    explicit AnimationClip(std::string name = {}, float length = -1) : _name(std::move(name)), _length(length) {}

    const std::string& name() const { return _name; }
    float length() const;
    void setLength(float length) { _length = length; }

    AnimationClip& track(AnimationTrack track);
    AnimationClip& curve(std::string path, AnimatedProperty property, AnimationCurve curve);

    // Shorthands that split vectors and colours into one track each.
    AnimationClip& position(std::string path, std::initializer_list<ClipKey<Vec2>> keys);
    AnimationClip& scale(std::string path, std::initializer_list<ClipKey<Vec2>> keys);
    AnimationClip& rotation(std::string path, std::initializer_list<ClipKey<float>> keys);
    AnimationClip& color(std::string path, std::initializer_list<ClipKey<Color>> keys);
    AnimationClip& alpha(std::string path, std::initializer_list<ClipKey<float>> keys);
    AnimationClip& groupAlpha(std::string path, std::initializer_list<ClipKey<float>> keys);
    AnimationClip& active(std::string path, std::initializer_list<std::pair<float, bool>> keys);
    AnimationClip& sprites(std::string path, std::vector<std::pair<float, Sprite>> keys);
    AnimationClip& custom(std::string path, AnimationCurve curve, std::function<void(Object&, float)> apply);

    const std::vector<AnimationTrack>& tracks() const { return _tracks; }

    // Writes every track's value at `time` seconds onto the objects below `root`. Tracks whose target is missing are
    // skipped.
    void apply(Object& root, float time) const;

private:
    std::string _name;
    float _length;
    std::vector<AnimationTrack> _tracks;
};

// Writes one track's value at `time` onto `target`.
void applyTrack(const AnimationTrack& track, Object& target, float time);

}  // namespace engine
