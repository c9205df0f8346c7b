#pragma once

#include <functional>

namespace engine {

// Easing curves for moves over a set time: from 0 to 1 as t goes from 0 to 1.
float easeOutCubic(float t);

// Moves `current` towards `target` like a critically damped spring that takes about `smoothTime` to get there;
// `velocity` carries over from call to call.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

// How far content follows a finger that pulls it `overshoot` past its end, in a view `viewLength` long: less and
// less the further it goes.
float rubberBand(float overshoot, float viewLength);

// The motion of scrolled content along one axis: following a finger, coasting after a flick, springing back
// from past its ends, settling on evenly spaced stops, following a moving target or moving over a set time.
class KineticAxis {
public:
    // The range the content may rest in; without `bounded` it may go anywhere, as a wheel that goes round.
    float min = 0;
    float max = 0;
    bool bounded = true;
    // Beyond the range: true lets it go past and spring back, false stops it at the ends.
    bool elastic = true;
    float elasticity = 0.1f;  // about how long springing back takes, in seconds
    float viewLength = 1000;  // for how far the content stretches past its ends
    bool inertia = true;
    float decelerationRate = 0.135f;  // the part of its speed that a coasting move keeps after a second
    // Resting points every `snapStep` from `snapOrigin`; 0 rests anywhere.
    float snapStep = 0;
    float snapOrigin = 0;
    float snapTime = 0.1f;     // how quickly it settles on a stop
    float followTime = 0.08f;  // how closely it follows a moving target

    float position() const { return _position; }
    float velocity() const { return _velocity; }
    bool dragging() const { return _mode == Mode::Drag; }
    // Anything but resting: dragged, coasting, springing, settling, following or moving over time.
    bool moving() const { return _mode != Mode::Rest; }
    // Where the content will come to rest if left alone, when that is known.
    float restingPoint() const;
    float nearestStop(float position) const;

    // Puts the content there at once and stops it.
    void jump(float position);
    void stop();
    void beginDrag();
    // The finger moved by `delta` along the axis.
    void drag(float delta);
    void endDrag();
    // Glides after a target that may keep moving, then settles on the nearest stop.
    void follow(float target);
    // Moves to `target` in `duration` seconds along the cubic ease-out, then calls `done`.
    void moveTo(float target, float duration, std::function<void()> done = {});

    // Advances by `dt` seconds; true when the position changed.
    bool step(float dt);

private:
    enum class Mode { Rest, Drag, Coast, Settle, Follow, Tween };

    float clamped(float p) const;
    bool outside(float p) const { return bounded && (p < min || p > max); }
    void settleOn(float target);

    Mode _mode = Mode::Rest;
    float _position = 0;
    float _velocity = 0;
    float _dragRaw = 0;   // where the finger would have put the content without the ends' resistance
    float _previous = 0;  // the position at the last step, for the finger's speed
    float _target = 0;
    float _from = 0;
    float _elapsed = 0;
    float _duration = 0;
    std::function<void()> _done;
};

}  // namespace engine
