/*
 * Turns pointer events into clicks and gives the button a look for its state. OnPointerDown
 * records which pointer holds the button, Update follows that pointer to see whether it is still
 * over it, and applyLook puts the resulting state on the target image as a tint or a sprite.
 * Without an image, Draw paints the lozenge with the same tint. The click does not rely on the
 * stored press: OnPointerClick tests the release position anew.
 */
#include "engine/ui/Button.h"

#include <algorithm>
#include <optional>

#include "engine/gfx/Painter.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"

namespace engine {

namespace {

// Returns `to` itself from t = 1 on, so that a finished fade equals its goal with no rounding left
// from lerp.
Color towards(Color from, Color to, float t) {
    if (t >= 1) return to;
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

}  // namespace

bool Button::isInteractable() const {
    return interactable && groupsAllowInteraction(object());
}

bool Button::isPressed() const {
    return _pointer >= 0 && _over;
}

Image* Button::target() const {
    if (auto* image = targetGraphic.get()) return image;
    return object().get<Image>();
}

// Walks up from the object hit, so that a hit on a child counts for the button, while an unrelated
// object that covers it does not.
bool Button::over(Vec2 canvasPoint) const {
    for (Object* hit = engine().hitTest(canvasPoint); hit; hit = hit->parent())
        if (hit == &object()) return true;
    return false;
}

void Button::Awake() {
    _tint = wantedTint();
    applyLook(true);
}

void Button::OnEnable() {
    _pointer = -1;
    _over = false;
    applyLook(true);
}

void Button::OnDisable() {
    _pointer = -1;
    _over = false;
}

void Button::OnPointerDown(PointerEvent& event) {
    if (!isInteractable()) return;
    _pointer = event.pointer;
    _over = true;
    event.used = true;
}

void Button::OnPointerUp(PointerEvent& event) {
    // `_over` may stay true, as isPressed needs both; another pointer's release changes nothing.
    if (event.pointer == _pointer) _pointer = -1;
}

void Button::OnPointerClick(PointerEvent& event) {
    // The release must still be over this button: a finger that slid off has changed its mind.
    if (!isInteractable() || !over(event.position)) return;
    event.used = true;
    onClick.invoke();
}

Color Button::wantedTint() const {
    if (!isInteractable()) return colors.disabled;
    if (isPressed()) return colors.pressed;
    return colors.normal;
}

void Button::Update() {
    if (_pointer >= 0) {
        // Follows the finger that holds the button, so that the pressed look goes when it slides off.
        const Input& input = engine().input();
        std::optional<Vec2> at;
        if (_pointer == 0 && input.pointerDown()) at = input.pointerPosition();
        // A touch with the held id replaces the position taken from the pointer above.
        for (const Touch& t : input.touches())
            if (t.id == _pointer && !t.releasedThisFrame) at = t.position;
        if (at) {
            _over = over(*at);
        } else {
            // The holding pointer is gone, so the press ends here even if no OnPointerUp came.
            _pointer = -1;
            _over = false;
        }
    }
    applyLook(false);
}

void Button::applyLook(bool immediately) {
    Image* image = target();
    if (transition == Transition::SpriteSwap) {
        if (image) {
            image->stateTint = kWhite;
            image->stateSprite = !isInteractable() ? disabledSprite : isPressed() ? pressedSprite : Sprite{};
        }
        _tint = kWhite;
        return;
    }
    Color want = transition == Transition::ColorTint ? wantedTint() : kWhite;
    // A change of state fades from whatever shows now to the new tint in `fadeDuration`.
    if (!(want == _fadeTo)) {
        _fadeFrom = _tint;
        _fadeTo = want;
        _fadeElapsed = 0;
    }
    if (immediately || colors.fadeDuration <= 0) {
        _tint = want;
    } else {
        // With a `fadeDuration` of 0.1, two frames of 0.025 s bring the tint halfway.
        _fadeElapsed += time().unscaledDeltaTime;
        _tint = towards(_fadeFrom, _fadeTo, std::min(1.f, _fadeElapsed / colors.fadeDuration));
    }
    if (image) image->stateTint = _tint;
}

void Button::Draw(Painter& painter) const {
    if (target()) return;
    Rect r = object().localRect();
    if (r.empty()) return;
    auto shape = ShapePicture::shared(looks::lozenge(tone));
    Rect below = r;
    below.y -= 8;
    painter.picture(ShapePicture::shared({.kind = ShapeKind::Lozenge, .fill = {palette::shadow}}), below);
    painter.picture(shape, r, {.tint = _tint});
}

bool Button::HitTest(Vec2 local) const {
    return !target() && object().localRect().contains(local);
}

}  // namespace engine
