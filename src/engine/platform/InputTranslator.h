#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Input.h"

union SDL_Event;

namespace engine {

// Turns the window system's events into the engine's input events, in canvas units.
//
// The mouse is pointer 0 and fingers are pointers 1 and up, each keeping its number until it lifts. A desktop has no
// second finger, so the mouse can pinch: a right-button drag, or a left-button drag with Ctrl held, puts down a second
// finger mirrored through the centre of the screen. Moving the mouse away from the centre spreads the two fingers and
// moving it towards the centre brings them together.
//
// While the input method composes text, the keys it uses (Enter to confirm, Escape to cancel, the arrows and
// Backspace to edit) belong to it and reach nobody else; so does the Enter that confirmed a composition.
class InputTranslator {
public:
    // The pointer number of the mouse's mirrored second finger.
    static constexpr int kMirroredPointer = 64;

    // `window` is the window's size in the units of mouse positions, which on a dense screen are fewer than the
    // viewport's pixels.
    void setViewport(const Viewport& viewport, PixelSize window);

    // Appends what one window event comes to.
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);

    // Lifts every pointer that is down, as when the window loses the focus in the middle of a drag.
    void releaseAll(std::vector<InputEvent>& out);

    // True while the input method shows text under composition.
    bool composing() const { return !_composition.empty(); }

    // Where the mouse's mirrored finger is while the mouse pinches, so that it can be shown.
    std::optional<Vec2> mirroredFinger() const;

    // Gives the text that Ctrl+V pastes; the system clipboard unless replaced.
    std::function<std::string()> clipboardText;

    // From a pixel of the window to the canvas.
    Vec2 toCanvas(Vec2 windowPoint) const;

private:
    struct Held {
        Vec2 position;
    };

    void pointer(InputEvent::Kind kind, int id, Vec2 position, std::vector<InputEvent>& out);
    void mouseButton(const SDL_Event& event, std::vector<InputEvent>& out);
    void mouseMotion(const SDL_Event& event, std::vector<InputEvent>& out);
    void finger(const SDL_Event& event, std::vector<InputEvent>& out);
    void key(const SDL_Event& event, std::vector<InputEvent>& out);
    void composition(const char* text, int start, std::uint32_t timestamp, std::vector<InputEvent>& out);
    void commit(const char* text, std::uint32_t timestamp, std::vector<InputEvent>& out);

    Viewport _viewport{1, {0, 0}, {1080, 1920}};
    PixelSize _window{1080, 1920};
    std::map<int, Held> _held;             // pointers that are down, by number
    std::map<std::int64_t, int> _fingers;  // the window system's finger ids to pointer numbers
    std::uint32_t _mouseButtons = 0;       // the buttons that drive pointer 0
    bool _mousePinch = false;
    std::string _composition;
    std::optional<std::uint32_t> _committedAt;  // when a composition was last confirmed, in milliseconds
};

}  // namespace engine
