#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"

namespace engine {

class Engine;
class Painter;

// Something that the system shows over the whole app, as a phone shows its share sheet, an advertisement or a web
// page over the game: drawn after every scene, and offered the input before any scene sees it.
class Overlay {
public:
    virtual ~Overlay() = default;
    // Draws in canvas units; the painter's state covers the whole canvas.
    virtual void drawOverlay(Painter& painter) const = 0;
    // True when the overlay takes the event, which then reaches nothing else. A pointer that went down on an
    // overlay keeps going to it until it lifts.
    virtual bool takeInput(const InputEvent& event) = 0;
};

// The overlays that are showing, bottom first. The engine draws them last and hands them the input first.
class OverlayStack final : public SystemLayer, public std::enable_shared_from_this<OverlayStack> {
public:
    // The engine's stack, made on first use. Overlays hold it, so that it outlives them while the engine's services
    // go away in any order.
    static std::shared_ptr<OverlayStack> of(Engine& engine);

    explicit OverlayStack(Vec2 canvas = {1080, 1920}) : _canvas(canvas) {}

    // Puts an overlay on top; harmless when it shows already.
    void show(Overlay& overlay);
    void hide(Overlay& overlay);
    bool showing(const Overlay& overlay) const;
    bool empty() const { return _shown.empty(); }

    void draw(Painter& painter) const override;
    // Offers an event to the overlays, top first; true when one took it.
    bool takeInput(const InputEvent& event) override;

private:
    Vec2 _canvas;
    std::vector<Overlay*> _shown;
    std::map<int, Overlay*> _captured;  // pointers that went down on an overlay
};

}  // namespace engine
