/*
 * Moves the cat through numbered steps, each ending by distance, by time or by the end of an
 * animation. next() is the one way forward: it may start an animator state, resets the step's
 * clock and raises the number. Update also copies the renderer's current sprite to the image,
 * whatever the step.
 */
#include "home/hub/TopMenuAnimRenderCopy.h"

#include "engine/motion/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"

namespace {

constexpr float kStartX = 1050;
constexpr float kStopX = 150;
constexpr float kY = 320;
// From 1050 to 150 at 150 units a second, the walk takes six seconds.
constexpr float kSpeed = 150;
constexpr float kHold = 5;

}  // namespace

void TopMenuAnimRenderCopy::Start() {
    _image = object().get<engine::Image>();
    _render = object().get<engine::SpriteRenderer>();
    _animator = object().get<engine::Animator>();
    _step = 2;
    _time = 0;
    _posX = kStartX;
    place();
}

void TopMenuAnimRenderCopy::place() {
    object().transform.position = {_posX, kY};
}

void TopMenuAnimRenderCopy::next(const char* state) {
    if (state && _animator) _animator->Play(state);
    _time = 0;
    // After step 5 the number is 6, which falls to the default branch, so the stroll does not
    // repeat until Start runs again.
    ++_step;
}

void TopMenuAnimRenderCopy::Update() {
    if (_image && _render && !(_image->sprite == _render->sprite())) _image->sprite = _render->sprite();
    float dt = time().deltaTime;
    _time += dt;
    switch (_step) {
        case 1:
            _posX = kStartX;
            place();
            next();
            break;
        case 2:
            _posX -= kSpeed * dt;
            place();
            if (_posX <= kStopX) next("talk");
            break;
        case 3:
            if (_time >= kHold) next("sleep");
            break;
        case 4:
            if (_time >= kHold) next("last");
            break;
        case 5:
            // A normalized time of 1 means the state has played through once. Without an animator
            // there is nothing to wait for, and the cat leaves at once.
            if (!_animator || _animator->currentState(0).normalizedTime >= 1) {
                _posX = kStartX;
                place();
                next();
            }
            break;
        default: break;
    }
}
