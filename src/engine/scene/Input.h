#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Home, End, Tab, Up, Down };

// One input event in canvas units (y up, origin at the canvas centre). The platform and the driver produce them.
struct InputEvent {
    enum Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,  // `delta.y` > 0 scrolls the content up, as a finger pulling down would
        KeyDown,
        TextInput,    // committed text, such as a confirmed IME composition or a paste
        Composition,  // the IME's text under composition; empty when it ends
        Focus,        // the window lost (`pointer` 0) or regained (1) focus
    } kind;
    int pointer = 0;  // 0 is the mouse or the first finger
    Vec2 position;
    Vec2 delta;
    Key key = Key::Escape;
    bool shift = false;
    std::string text;
    int cursor = 0;  // in a composition, the cursor's offset in bytes
};

struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 start;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

// What the input looks like in this frame. Events are queued at any time and take effect at the frame's start.
class Input {
public:
    void push(InputEvent event) { _queue.push_back(std::move(event)); }

    // The primary pointer: the mouse or the first finger.
    bool pointerPressed() const { return _pressed; }
    bool pointerDown() const { return _down; }
    bool pointerReleased() const { return _released; }
    Vec2 pointerPosition() const { return _position; }
    const std::vector<Touch>& touches() const { return _touches; }
    // The Escape key, or the phone's back key.
    bool backPressed() const { return _back; }
    float wheel() const { return _wheel; }

    // For the engine: takes the queued events into this frame's state and hands them on one by one.
    // Events that `takenElsewhere` claims are dropped first, as those that an overlay over the app takes.
    std::vector<InputEvent> beginFrame(const std::function<bool(const InputEvent&)>& takenElsewhere = {});

private:
    std::vector<InputEvent> _queue;
    std::vector<Touch> _touches;
    bool _pressed = false, _down = false, _released = false, _back = false;
    Vec2 _position;
    float _wheel = 0;
};

}  // namespace engine
