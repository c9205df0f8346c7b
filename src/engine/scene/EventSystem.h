#pragma once

#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Events.h"
#include "engine/scene/Input.h"
#include "engine/scene/Object.h"

namespace engine {

class Engine;

// Hands pointer, wheel and key events to the components that handle them.
class EventSystem {
public:
    explicit EventSystem(Engine& engine) : _engine(engine) {}

    void dispatch(const std::vector<InputEvent>& events);
    // Drops every press in progress, as when a scene is replaced under the finger.
    void cancelPresses();

    // Canvas units a press may move before it turns into a drag.
    static constexpr float kDragThreshold = 16;

private:
    struct Press {
        Ref<Object> target;  // the object hit
        Ref<Component> down, click, drag, up;
        Vec2 start, last;
        bool dragging = false;
        bool crowded = false;  // another pointer went down meanwhile: a pinch, not a tap
    };

    void pointerDown(const InputEvent& e);
    void pointerMove(const InputEvent& e);
    void pointerUp(const InputEvent& e);
    void wheel(const InputEvent& e);
    void key(const InputEvent& e);

    Engine& _engine;
    std::map<int, Press> _presses;
};

// The nearest component, from `object` upwards, that is of type T and active and enabled.
template <typename T>
Component* nearestHandler(Object* object) {
    for (Object* o = object; o; o = o->parent())
        for (auto& c : o->components())
            if (detail::componentAs<T>(c.get()) && c->isActiveAndEnabled()) return c.get();
    return nullptr;
}

}  // namespace engine
