#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Object;

// A pointer event delivered to a component, in canvas units. Local positions come from `toLocal`.
struct PointerEvent {
    int pointer = 0;
    Vec2 position;         // where the pointer is now
    Vec2 pressPosition;    // where it went down
    Vec2 delta;            // since the last event of this pointer
    float scroll = 0;      // for OnScroll
    int pointerCount = 1;  // fingers down now, for pinches
    bool used = false;     // a handler may set it to stop the event from going further up
};

// Interfaces that components implement to receive pointers. The event system finds the front-most component whose
// HitTest takes the pointer, then hands each event to the nearest object from there upwards that handles it.
struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent&) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent&) = 0;
};
// A press and a release on the same object, without a drag in between.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent&) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) = 0;
    virtual void OnEndDrag(PointerEvent&) {}
};
struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEvent&) = 0;
};
// Keyboard and text for the focused component, such as an input field.
struct TextInputHandler {
    virtual ~TextInputHandler() = default;
    virtual void OnText(const std::string& committed) = 0;
    virtual void OnComposition(const std::string& text, int cursor) = 0;
    virtual void OnKey(int key, bool shift) = 0;  // an engine::Key
    virtual void OnFocusLost() {}
};

}  // namespace engine
