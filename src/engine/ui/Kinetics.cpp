/*
 * Moves one scroll position through a set of modes that step() advances. Jumps and drags write the
 * position at once; following and timed moves just set a target for step() to work towards. While
 * a drag lasts, step() measures its speed, and after endDrag coasting starts from that speed.
 * Coasting ends at rest, or hands over to settling when stops are set.
 */
#include "engine/ui/Kinetics.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Below this speed, in units per second, coasting ends.
constexpr float kStill = 1;
// Close enough to a target to be on it.
constexpr float kNear = 0.01f;

}  // namespace

float easeOutCubic(float t) {
    // The curve is 1 + (t - 1)^3, quick at first and flat at the end: t = 0.5 already gives 0.875.
    // Times outside 0 to 1 hold the end values.
    t = std::clamp(t, 0.f, 1.f) - 1;
    return t * t * t + 1;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps 2 / smoothTime finite when the time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    if (dt <= 0) return current;
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x): at x = 1 it gives about 0.368. It stays between 0 and 1 for positive
    // x, so a long frame cannot make the spring overshoot wildly.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (output > target)) {
        // Going from 0 to 10, an output of 10.2 lies beyond the target, so it becomes 10. The
        // speed goes too, or the next call would carry it on past.
        output = target;
        velocity = 0;
    }
    return output;
}

float rubberBand(float overshoot, float viewLength) {
    if (viewLength <= 0) return 0;
    // Starts at 0.55 of the pull and approaches viewLength without reaching it. In a view of 1000,
    // a pull of 100 moves the content about 52; the sign of the pull is kept.
    return (1 - 1 / (std::abs(overshoot) * 0.55f / viewLength + 1)) * viewLength * (overshoot < 0 ? -1.f : 1.f);
}

float KineticAxis::clamped(float p) const {
    // std::clamp needs its bounds in order, so a max below min shrinks the range to min.
    return bounded ? std::clamp(p, min, std::max(min, max)) : p;
}

float KineticAxis::nearestStop(float p) const {
    // With stops every 100 from 0, 260 goes to 300. The clamp comes last, so with a max of 280 the
    // answer is 280: an end can be a resting point between stops.
    if (snapStep > 0) p = snapOrigin + std::round((p - snapOrigin) / snapStep) * snapStep;
    return clamped(p);
}

float KineticAxis::restingPoint() const {
    switch (_mode) {
        case Mode::Rest: return _position;
        case Mode::Settle:
        case Mode::Tween:
        case Mode::Follow: return _target;
        default: break;
    }
    float p = _position;
    // The distance left is the integral of a speed that decays by the rate each second. At 0.135
    // the divisor is about 2, so 1000 units per second still travel about 500. The guard keeps the
    // logarithm finite and non-zero.
    if (inertia && decelerationRate > 0 && decelerationRate < 1) p += _velocity / -std::log(decelerationRate);
    return nearestStop(p);
}

void KineticAxis::jump(float position) {
    // _previous moves too, so that a later drag does not read the jump as finger speed.
    _position = _previous = position;
    stop();
}

void KineticAxis::stop() {
    _mode = Mode::Rest;
    _velocity = 0;
    // The callback of an interrupted move is dropped without being called.
    _done = nullptr;
}

void KineticAxis::beginDrag() {
    _mode = Mode::Drag;
    _done = nullptr;
    _dragRaw = _position;
    // A finger that catches moving content stops it.
    _velocity = 0;
}

void KineticAxis::drag(float delta) {
    if (_mode != Mode::Drag) beginDrag();
    // The raw pull is summed and the resistance worked out afresh from the total, so it does not
    // compound and a finger moving back retraces the same path.
    _dragRaw += delta;
    float p = _dragRaw;
    if (bounded) {
        if (!elastic) {
            p = clamped(p);
        } else if (p < min) {
            p = min + rubberBand(p - min, viewLength);
        } else if (p > std::max(min, max)) {
            float top = std::max(min, max);
            p = top + rubberBand(p - top, viewLength);
        }
    }
    _position = p;
}

void KineticAxis::endDrag() {
    // Safe to call on an axis that is not being dragged; a settle or tween in progress goes on.
    if (_mode != Mode::Drag) return;
    _mode = Mode::Coast;
    if (!inertia) _velocity = 0;
}

void KineticAxis::follow(float target) {
    // The velocity is kept, so calling this each frame with a new target does not jerk the motion.
    // A pending moveTo callback is dropped.
    if (_mode != Mode::Follow) _done = nullptr;
    _mode = Mode::Follow;
    _target = target;
}

void KineticAxis::moveTo(float target, float duration, std::function<void()> done) {
    if (duration <= 0) {
        // Without a duration the move is over before this returns, and done is called from inside
        // it.
        jump(target);
        if (done) done();
        return;
    }
    _mode = Mode::Tween;
    _from = _position;
    _target = target;
    _elapsed = 0;
    _duration = duration;
    _velocity = 0;
    _done = std::move(done);
}

void KineticAxis::settleOn(float target) {
    // Keeps the velocity, so the glide continues from the coasting speed.
    _mode = Mode::Settle;
    _target = target;
}

bool KineticAxis::step(float dt) {
    float before = _position;
    if (dt <= 0) return false;
    switch (_mode) {
        case Mode::Rest: break;
        case Mode::Drag: {
            // The finger's speed, smoothed over a few frames so that one jerky event does not decide a flick.
            float now = (_position - _previous) / dt;
            // The weight depends on the frame: about 0.17 at 60 frames per second, and 1 from a
            // tenth of a second up. A finger held still feeds in zeros, so a pause before release
            // weakens the flick.
            _velocity = _velocity + (now - _velocity) * std::min(1.f, dt * 10);
            break;
        }
        case Mode::Coast: {
            if (outside(_position)) {
                if (!elastic) {
                    _position = clamped(_position);
                    _velocity = 0;
                } else {
                    float target = clamped(_position);
                    // Springing back stays in Coast mode. Once the position is back on the end, a
                    // later step takes the path below and rests or settles.
                    _position = smoothDamp(_position, target, _velocity, elasticity, dt);
                    if (std::abs(_position - target) < kNear) _position = target;
                    if (std::abs(_velocity) < kStill) _velocity = 0;
                    break;
                }
            }
            if (inertia) {
                // The power makes slowing independent of frame rate: at 0.135, half a second
                // leaves about 0.37 of the speed and a whole second 0.135.
                _velocity *= std::pow(decelerationRate, dt);
                if (std::abs(_velocity) < kStill) _velocity = 0;
                _position += _velocity * dt;
            } else {
                _velocity = 0;
            }
            if (outside(_position) && !elastic) {
                _position = clamped(_position);
                _velocity = 0;
            }
            // An elastic axis that has just run past its end leaves the rest to the spring in the
            // next step.
            if (outside(_position)) break;
            if (snapStep > 0) {
                // Once slow enough to stop within a stop or two, it glides onto the stop that it would reach.
                float remaining = inertia ? std::abs(_velocity) / -std::log(decelerationRate) : 0;
                // With stops 100 apart and a rate of 0.135, this begins below about 300 units per
                // second. restingPoint() is evaluated while the mode is still Coast, so it
                // predicts from the speed and does not return an old target.
                if (remaining < snapStep * 1.5f) settleOn(restingPoint());
            } else if (_velocity == 0) {
                _mode = Mode::Rest;
            }
            break;
        }
        case Mode::Settle:
        case Mode::Follow: {
            float time = _mode == Mode::Settle ? snapTime : followTime;
            _position = smoothDamp(_position, _target, _velocity, time, dt);
            // The tolerance grows with the stops: 0.01 up to a step of 100, 0.04 at a step of 400.
            if (std::abs(_position - _target) < kNear * std::max(1.f, snapStep * 0.01f) && std::abs(_velocity) < 5) {
                _position = _target;
                _velocity = 0;
                if (_mode == Mode::Follow && nearestStop(_target) != _target)
                    settleOn(nearestStop(_target));
                else
                    _mode = Mode::Rest;
            }
            break;
        }
        case Mode::Tween: {
            _elapsed += dt;
            float t = _duration > 0 ? std::min(1.f, _elapsed / _duration) : 1;
            _position = _from + (_target - _from) * easeOutCubic(t);
            if (t >= 1) {
                _position = _target;
                _mode = Mode::Rest;
                // The callback is moved out and the mode set to Rest first, so that done may start
                // another moveTo without its new callback being wiped.
                auto done = std::move(_done);
                _done = nullptr;
                if (done) done();
            }
            break;
        }
    }
    // Drags move the position between steps, so the next step measures finger speed from here.
    _previous = _position;
    return _position != before;
}

}  // namespace engine
