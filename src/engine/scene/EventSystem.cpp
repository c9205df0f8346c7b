/*
 * Routes input events, in the order given, to handler components in the object tree. A pointer
 * going down is hit-tested, and the handlers found are kept in `_presses` under its id; its moves
 * and release go to those same handlers, wherever the pointer is by then. Moves and releases
 * without a stored press are ignored. Wheel events look up a handler afresh, and key and text
 * events go to the focused one.
 */
#include "engine/scene/EventSystem.h"

#include "engine/scene/Engine.h"

namespace engine {
namespace {

// Checks again at delivery: a handler found at the press may have been disabled since, and then
// gets nothing.
template <typename T>
T* as(const Ref<Component>& c) {
    return c && c->isActiveAndEnabled() ? dynamic_cast<T*>(c.get()) : nullptr;
}

PointerEvent eventFor(const InputEvent& e, Vec2 start, Vec2 last, int count) {
    PointerEvent p;
    p.pointer = e.pointer;
    p.position = e.position;
    p.pressPosition = start;
    p.delta = e.position - last;
    p.pointerCount = count;
    return p;
}

}  // namespace

void EventSystem::dispatch(const std::vector<InputEvent>& events) {
    for (auto& e : events) {
        switch (e.kind) {
            case InputEvent::PointerDown: pointerDown(e); break;
            case InputEvent::PointerMove: pointerMove(e); break;
            case InputEvent::PointerUp: pointerUp(e); break;
            case InputEvent::Wheel: wheel(e); break;
            case InputEvent::KeyDown:
            case InputEvent::TextInput:
            case InputEvent::Composition: key(e); break;
            case InputEvent::Focus: break;
        }
    }
}

// Sends no up or end-of-drag call; later moves and releases of these pointers find no press and do
// nothing.
void EventSystem::cancelPresses() {
    _presses.clear();
}

void EventSystem::pointerDown(const InputEvent& e) {
    Object* hit = _engine.hitTest(e.position);
    // A press elsewhere takes the focus from the text field that has it.
    if (auto* focused = _engine.focused()) {
        bool inside = false;
        for (Object* o = hit; o && !inside; o = o->parent())
            for (auto& c : o->components())
                if (dynamic_cast<TextInputHandler*>(c.get()) == focused) inside = true;
        if (!inside) {
            _engine.focus(nullptr, nullptr);
            focused->OnFocusLost();
        }
    }
    // Runs before the new press is stored: a second finger marks the first as crowded and is
    // crowded itself, so neither can click.
    for (auto& [id, other] : _presses) other.crowded = true;
    Press press;
    press.crowded = !_presses.empty();
    press.target = hit;
    press.start = press.last = e.position;
    // Each kind is looked up separately, so a button inside a draggable list can take the click
    // while the list takes the drag.
    press.down = nearestHandler<PointerDownHandler>(hit);
    press.click = nearestHandler<PointerClickHandler>(hit);
    press.drag = nearestHandler<DragHandler>(hit);
    press.up = nearestHandler<PointerUpHandler>(hit);
    _presses[e.pointer] = press;
    if (auto* h = as<PointerDownHandler>(press.down)) {
        auto p = eventFor(e, press.start, press.last, static_cast<int>(_presses.size()));
        h->OnPointerDown(p);
    }
}

void EventSystem::pointerMove(const InputEvent& e) {
    auto it = _presses.find(e.pointer);
    if (it == _presses.end()) return;
    auto& press = it->second;
    auto p = eventFor(e, press.start, press.last, static_cast<int>(_presses.size()));
    // The distance from the press point counts, not the path: 10 units away does nothing, 16 sends
    // begin and drag with the same event. Without a drag handler the press can still become a
    // click.
    if (!press.dragging && (e.position - press.start).length() >= kDragThreshold && press.drag) {
        press.dragging = true;
        if (auto* h = as<DragHandler>(press.drag)) h->OnBeginDrag(p);
    }
    if (press.dragging)
        if (auto* h = as<DragHandler>(press.drag)) h->OnDrag(p);
    press.last = e.position;
}

void EventSystem::pointerUp(const InputEvent& e) {
    auto it = _presses.find(e.pointer);
    if (it == _presses.end()) return;
    // Copied and erased before any handler runs, so the handlers see the press as over. The count
    // below adds 1 to include the finger being lifted.
    Press press = it->second;
    _presses.erase(it);
    auto p = eventFor(e, press.start, press.last, static_cast<int>(_presses.size()) + 1);
    if (auto* h = as<PointerUpHandler>(press.up)) h->OnPointerUp(p);
    if (press.dragging) {
        if (auto* h = as<DragHandler>(press.drag)) h->OnEndDrag(p);
        return;
    }
    // A click needs the release over the same handler that took the press, with no other finger involved.
    if (press.crowded) return;
    Object* hit = _engine.hitTest(e.position);
    if (press.click && nearestHandler<PointerClickHandler>(hit) == press.click.get())
        if (auto* h = as<PointerClickHandler>(press.click)) h->OnPointerClick(p);
}

void EventSystem::wheel(const InputEvent& e) {
    Object* hit = _engine.hitTest(e.position);
    if (auto* c = nearestHandler<ScrollHandler>(hit)) {
        PointerEvent p;
        p.position = p.pressPosition = e.position;
        p.scroll = e.delta.y;
        // `nearestHandler` has already checked that the component is active and enabled, so a
        // plain cast is enough.
        dynamic_cast<ScrollHandler*>(c)->OnScroll(p);
    }
}

void EventSystem::key(const InputEvent& e) {
    auto* focused = _engine.focused();
    if (!focused) return;
    if (e.kind == InputEvent::TextInput)
        focused->OnText(e.text);
    else if (e.kind == InputEvent::Composition)
        focused->OnComposition(e.text, e.cursor);
    else
        focused->OnKey(static_cast<int>(e.key), e.shift);
}

}  // namespace engine
