/*
 * Keeps a number between two ends and draws it as a track, a fill and a knob. Presses and drags go
 * through `setFromPointer`, which turns a canvas point into a fraction of the knob's path, and
 * then through `setNormalizedValue` to `setValue`, where listeners are told. Drawing goes the
 * other way, from the value to a fraction to a knob position. Both directions rely on `trackStart`
 * and `trackEnd`, so the knob lands where the pointer is.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Painter.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Theme.h"

namespace engine {

// The two ends may be given in either order, while std::clamp needs the lower one first.
float Slider::fit(float value) const {
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    if (wholeNumbers) value = std::round(value);
    return value;
}

void Slider::setValue(float value) {
    float fitted = fit(value);
    // The comparison is made after fitting, so with whole numbers a drag from 2.3 to 2.4 stays at
    // 2 and calls no listener.
    if (fitted == _value) return;
    _value = fitted;
    onValueChanged.invoke(_value);
}

void Slider::setValueWithoutNotify(float value) {
    _value = fit(value);
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero. Swapped ends need no special case: from 10 to 0, a value of
    // 4 gives -6 / -10 = 0.6.
    if (maxValue == minValue) return 0;
    return clamp01((_value - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float t) {
    setValue(lerp(minValue, maxValue, clamp01(t)));
}

bool Slider::isInteractable() const {
    return interactable && groupsAllowInteraction(object());
}

// Half a knob is kept free at each end so that the knob stays inside: with a width of 300 and a
// knob of 64, its centre travels 236 units. A knob larger than the rectangle is cut to it first,
// so the length never turns negative.
float Slider::trackStart() const {
    Rect r = object().localRect();
    float half = (vertical() ? std::min(knobSize.y, r.height) : std::min(knobSize.x, r.width)) / 2;
    return (vertical() ? r.y : r.x) + half;
}

float Slider::trackEnd() const {
    Rect r = object().localRect();
    float half = (vertical() ? std::min(knobSize.y, r.height) : std::min(knobSize.x, r.width)) / 2;
    return (vertical() ? r.top() : r.right()) - half;
}

void Slider::setFromPointer(Vec2 canvasPoint) {
    Vec2 local = object().localToCanvas().inverse().apply(canvasPoint);
    float along = vertical() ? local.y : local.x;
    float length = trackEnd() - trackStart();
    // With the path running from -118 to 118, a pointer at 59 gives 177 / 236 = 0.75. Points
    // beyond the ends are clamped in `setNormalizedValue`, and a path without length counts as its
    // start.
    float t = length > 0 ? (along - trackStart()) / length : 0;
    setNormalizedValue(reversed() ? 1 - t : t);
}

// The value jumps to the pointer on the press itself, before any drag begins. A slider that can't
// be used leaves the event unmarked.
void Slider::OnPointerDown(PointerEvent& event) {
    if (!isInteractable()) return;
    event.used = true;
    setFromPointer(event.position);
}

void Slider::OnBeginDrag(PointerEvent& event) {
    if (isInteractable()) setFromPointer(event.position);
}

// Interaction is checked again on each move, so a slider disabled in the middle of a drag stops
// following.
void Slider::OnDrag(PointerEvent& event) {
    if (isInteractable()) setFromPointer(event.position);
}

void Slider::Draw(Painter& painter) const {
    Rect r = object().localRect();
    if (r.empty()) return;
    float t = normalizedValue();
    // From here `t` is a place measured from the left or the bottom, no longer a share of the
    // value: at its minimum, a RightToLeft slider has its knob at the right.
    if (reversed()) t = 1 - t;
    float knobAt = lerp(trackStart(), trackEnd(), t);
    Color tint = isInteractable() ? kWhite : Color{0.7f, 0.7f, 0.7f, 0.6f};

    Rect track = vertical() ? Rect::centred(r.centre(), {std::min(trackThickness, r.width), r.height})
                            : Rect::centred(r.centre(), {r.width, std::min(trackThickness, r.height)});
    if (trackSprite)
        painter.sprite(trackSprite, track, {.tint = tint});
    else
        painter.picture(ShapePicture::shared(looks::bar(looks::Tone::Navy, 3)), track, {.tint = tint});

    // The fill runs from where the track starts to the knob.
    Rect filled = track;
    // The fill is anchored at the end where the value is lowest; y grows upwards, so TopToBottom
    // fills from the knob to the top. Even at the minimum it covers half a knob's length, which
    // lies behind the knob.
    if (vertical()) {
        if (!reversed())
            filled.height = knobAt - track.y;
        else
            filled = {track.x, knobAt, track.width, track.top() - knobAt};
    } else {
        if (!reversed())
            filled.width = knobAt - track.x;
        else
            filled = {knobAt, track.y, track.right() - knobAt, track.height};
    }
    if (!filled.empty()) {
        if (fillSprite) {
            painter.sprite(fillSprite, filled, {.tint = tint});
        } else {
            // Inside the track's gold rim.
            Rect inside = vertical() ? Rect{filled.x + 4, filled.y, filled.width - 8, filled.height}
                                     : Rect{filled.x, filled.y + 4, filled.width, filled.height - 8};
            // An edge width of 0 makes `looks::bar` leave out the rim. In a track 22 thick, the
            // fill is 14 thick.
            painter.picture(ShapePicture::shared(looks::bar(looks::Tone::Gold, 0)), inside, {.tint = tint});
        }
    }

    Vec2 centre = vertical() ? Vec2{r.centre().x, knobAt} : Vec2{knobAt, r.centre().y};
    Rect knob = Rect::centred(centre, {std::min(knobSize.x, r.width), std::min(knobSize.y, r.height)});
    if (knobSprite) {
        painter.sprite(knobSprite, knob, {.tint = tint});
    } else {
        // The shadow is painted before the knob and 5 units lower, so only its lower part shows.
        Rect shadow = knob;
        shadow.y -= 5;
        painter.picture(ShapePicture::shared({.kind = ShapeKind::Ellipse, .fill = {palette::shadow}}), shadow);
        painter.picture(ShapePicture::shared(looks::knob(looks::Tone::Gold)), knob, {.tint = tint});
    }
}

bool Slider::HitTest(Vec2 local) const {
    return object().localRect().contains(local);
}

}  // namespace engine
