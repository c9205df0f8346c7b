/*
 * Turns the events queued since the last frame into the state that the getters report for this
 * one. Momentary flags and the wheel sum start from zero each time, while the held state, the
 * position and the touches carry over.
 */
#include "engine/scene/Input.h"

#include <algorithm>

namespace engine {

std::vector<InputEvent> Input::beginFrame(const std::function<bool(const InputEvent&)>& takenElsewhere) {
    _pressed = _released = _back = false;
    _wheel = 0;
    // A released touch stays listed for the frame of its release and is dropped here, at the start
    // of the next.
    std::erase_if(_touches, [](const Touch& t) { return t.releasedThisFrame; });
    for (auto& t : _touches) t.pressedThisFrame = false;

    auto events = std::move(_queue);
    _queue.clear();
    // Claimed events go before the loop, so they change neither the flags nor the touches.
    if (takenElsewhere) std::erase_if(events, [&](const InputEvent& e) { return takenElsewhere(e); });
    for (auto& e : events) {
        auto touch = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.id == e.pointer; });
        switch (e.kind) {
            case InputEvent::PointerDown:
                // Press and release are separate flags: a tap that falls within one frame leaves
                // `_pressed` and `_released` true and `_down` false.
                if (e.pointer == 0) _pressed = _down = true, _position = e.position;
                if (touch == _touches.end())
                    _touches.push_back({e.pointer, e.position, e.position, true, false});
                else
                    touch->position = e.position, touch->releasedThisFrame = false;
                break;
            case InputEvent::PointerMove:
                if (e.pointer == 0) _position = e.position;
                if (touch != _touches.end()) touch->position = e.position;
                break;
            case InputEvent::PointerUp:
                if (e.pointer == 0) _released = true, _down = false, _position = e.position;
                if (touch != _touches.end()) touch->position = e.position, touch->releasedThisFrame = true;
                break;
            case InputEvent::Wheel: _wheel += e.delta.y; break;
            case InputEvent::KeyDown:
                if (e.key == Key::Escape) _back = true;
                break;
            default: break;
        }
    }
    return events;
}

}  // namespace engine
