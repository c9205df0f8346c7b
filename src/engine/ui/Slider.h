#pragma once

#include "engine/base/Math.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Events.h"
#include "engine/ui/Listeners.h"

namespace engine {

// A value between two ends, set by dragging its knob or by tapping its track, which runs across the object's
// rectangle in the direction chosen. The knob stays inside the rectangle.
class Slider : public Component, public PointerDownHandler, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    Slider(float minValue, float maxValue, float value) : minValue(minValue), maxValue(maxValue), _value(value) {}

    float minValue = 0;
    float maxValue = 1;
    // Rounds every value to a whole number.
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    bool interactable = true;
    // Called with the new value whenever it changes, by the user or by `setValue`.
    Listeners<float> onValueChanged;

    // The look: sprites when given, else a navy track with a gold fill and knob.
    Sprite trackSprite;
    Sprite fillSprite;
    Sprite knobSprite;
    float trackThickness = 22;
    Vec2 knobSize{64, 64};

    float value() const { return _value; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // 0 at the start of the track, 1 at its end.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    bool isInteractable() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    void Draw(Painter& painter) const override;
    bool HitTest(Vec2 local) const override;

private:
    float fit(float value) const;
    bool vertical() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    // The knob's centre runs between these along the track, in local units.
    float trackStart() const;
    float trackEnd() const;
    void setFromPointer(Vec2 canvasPoint);

    float _value = 0;
};

}  // namespace engine
