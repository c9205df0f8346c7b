#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/gfx/Renderer.h"

namespace engine {

class Engine;
class InputTranslator;

struct WindowOptions {
    std::string title = "ミラノワ";
    // The window's height as a share of the screen's; its width follows from the phone's 9:16.
    float screenShare = 0.85f;
};

// The desktop window that stands in for a phone's screen, and the loop that runs the engine in it.
class Platform {
public:
    // Opens the window. Without a display to open it on, logs why and gives null, so that the caller can run
    // without one.
    static std::unique_ptr<Platform> open(const WindowOptions& options = {});
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Runs frames at the engine's frame rate until the window is closed or `quit` is called. A frame whose picture
    // equals the last one is not drawn again.
    void run(Engine& engine);
    // Ends `run` after the current frame.
    void quit() { _running = false; }

    // Called when the window is minimised and when it is about to close: the moment for the app to save.
    std::function<void()> onBackground;

    Renderer& renderer() { return *_renderer; }
    // The window's size on the screen.
    PixelSize windowSize() const;

private:
    Platform() = default;

    void handleWindowEvent(const void* event);
    void updateViewport();
    void followFocus(Engine& engine);

    void* _window = nullptr;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<InputTranslator> _translator;
    Vec2 _canvas{1080, 1920};
    Viewport _viewport;
    bool _running = false;
    bool _redraw = true;
    bool _minimised = false;
    const void* _focused = nullptr;
};

}  // namespace engine
