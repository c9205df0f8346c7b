/*
 * Keeps a stack of overlays as the engine's system layer, drawn from the bottom up and offered
 * input from the top down. The overlay that takes a pointer's press also gets that pointer's moves
 * and release. The stack holds plain pointers, so an overlay must be hidden before it is
 * destroyed.
 */
#include "engine/services/Overlay.h"

#include <algorithm>

#include "engine/gfx/Painter.h"
#include "engine/scene/Engine.h"

namespace engine {

std::shared_ptr<OverlayStack> OverlayStack::of(Engine& engine) {
    // One stack serves the engine: a later call finds the layer set by the first.
    if (auto* stack = dynamic_cast<OverlayStack*>(engine.systemLayer())) return stack->shared_from_this();
    auto stack = std::make_shared<OverlayStack>(engine.canvasSize());
    engine.setSystemLayer(stack);
    return stack;
}

void OverlayStack::show(Overlay& overlay) {
    if (!showing(overlay)) _shown.push_back(&overlay);
}

void OverlayStack::hide(Overlay& overlay) {
    _shown.erase(std::remove(_shown.begin(), _shown.end(), &overlay), _shown.end());
    // Captures go too, or a later move or release would still reach the hidden overlay.
    for (auto it = _captured.begin(); it != _captured.end();)
        it = it->second == &overlay ? _captured.erase(it) : std::next(it);
}

bool OverlayStack::showing(const Overlay& overlay) const {
    return std::find(_shown.begin(), _shown.end(), &overlay) != _shown.end();
}

void OverlayStack::draw(Painter& painter) const {
    for (Overlay* overlay : _shown) {
        // Set anew for each overlay, so none inherits the transform or clip left by the one below.
        painter.state = {Affine{}, 1, Rect::centred({0, 0}, _canvas)};
        overlay->drawOverlay(painter);
    }
}

bool OverlayStack::takeInput(const InputEvent& event) {
    bool pointer = event.kind == InputEvent::PointerDown || event.kind == InputEvent::PointerMove ||
                   event.kind == InputEvent::PointerUp;
    if (pointer && event.kind != InputEvent::PointerDown) {
        auto it = _captured.find(event.pointer);
        if (it == _captured.end()) return false;  // it went down on a scene, so it stays with the scenes
        Overlay* owner = it->second;
        // Erased before the call, since the owner may hide itself there and change this same map.
        if (event.kind == InputEvent::PointerUp) _captured.erase(it);
        owner->takeInput(event);
        return true;
    }
    // Copied, since an overlay may hide itself (or show another) while it handles the event.
    auto shown = _shown;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        // An overlay above may have hidden this one while handling the same event.
        if (!showing(**it)) continue;
        if ((*it)->takeInput(event)) {
            // An overlay that closed itself on the press captures nothing, so the rest of that
            // gesture finds no owner here.
            if (event.kind == InputEvent::PointerDown && showing(**it)) _captured[event.pointer] = *it;
            return true;
        }
    }
    return false;
}

}  // namespace engine
