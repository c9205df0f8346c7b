#include "engine/platform/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/FrameChange.h"
#include "engine/platform/InputTranslator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Events.h"
#include "engine/scene/Object.h"
#include "engine/services/Sketch.h"

namespace engine {

namespace {

// A frame that took longer than this (a stall, a breakpoint) counts as this long, so that nothing leaps.
constexpr double kLongestFrame = 1.0 / 3;

SDL_Window* sdl(void* window) {
    return static_cast<SDL_Window*>(window);
}

bool haveDisplay() {
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    // A driver chosen by hand (such as the dummy one) needs no display server.
    return set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// The two soft rings that show where the mouse's fingers are while it pinches.
std::shared_ptr<Sketch> fingerMark() {
    static std::weak_ptr<Sketch> shared;
    if (auto mark = shared.lock()) return mark;
    auto mark = std::make_shared<Sketch>(Vec2{120, 120});
    mark->circle({60, 60}, 44, house::kGold.withAlpha(0.25f), house::kGoldPale.withAlpha(0.9f), 5);
    mark->circle({60, 60}, 8, house::kGoldPale.withAlpha(0.9f));
    shared = mark;
    return mark;
}

}  // namespace

std::unique_ptr<Platform> Platform::open(const WindowOptions& options) {
    if (!haveDisplay()) {
        logWarning("No window: neither DISPLAY nor WAYLAND_DISPLAY is set; running without a display");
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logWarning("No window: the display could not be opened ({}); running without a display", SDL_GetError());
        return nullptr;
    }

    // A phone's shape, as tall as the screen comfortably allows; nothing of it is remembered between runs.
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) usable = {0, 0, mode.w, mode.h};
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(0, &bounds) == 0) usable.h = std::min(usable.h, bounds.h), usable.w = bounds.w;
    int height = std::max(480, int(std::lround(usable.h * options.screenShare)));
    int width = int(std::lround(height * 9.0 / 16.0));
    if (width > usable.w * 0.95) {
        width = int(usable.w * 0.95);
        height = int(std::lround(width * 16.0 / 9.0));
    }

    std::unique_ptr<Platform> platform(new Platform);
    platform->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!platform->_window) {
        logWarning("No window: it could not be created ({}); running without a display", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(sdl(platform->_window), 270, 480);
    platform->_renderer = Renderer::forWindow(platform->_window);
    if (!platform->_renderer) {
        logWarning("No window: nothing can draw into it; running without a display");
        return nullptr;
    }
    // Frames are played in real time: one does not wait for a portrait's decoding, which ends in a later one.
    platform->_renderer->setPictureWait(kRealTimePictureWait);
    platform->_translator = std::make_unique<InputTranslator>();
    platform->updateViewport();
    // Typed text goes to a focused field only; until one is focused the input method stays out of the way.
    SDL_StopTextInput();
    return platform;
}

Platform::~Platform() {
    _renderer.reset();
    if (_window) {
        SDL_DestroyWindow(sdl(_window));
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

PixelSize Platform::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(sdl(_window), &w, &h);
    return {w, h};
}

void Platform::updateViewport() {
    _viewport = fitCanvas(_renderer->outputSize(), _canvas);
    _translator->setViewport(_viewport, windowSize());
    _redraw = true;
}

void Platform::handleWindowEvent(const void* raw) {
    const auto& e = *static_cast<const SDL_Event*>(raw);
    switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: updateViewport(); break;
        case SDL_WINDOWEVENT_EXPOSED: _redraw = true; break;
        // Hidden alone is no sign: the window is hidden and shown again while it is being set up.
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!_minimised && onBackground) onBackground();
            _minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            _minimised = false;
            _redraw = true;
            break;
        default: break;
    }
}

// Opens the input method for a focused field and shows its candidates beside the field.
void Platform::followFocus(Engine& engine) {
    TextInputHandler* handler = engine.focused();
    if (handler == _focused) return;
    _focused = handler;
    if (!handler) {
        SDL_StopTextInput();
        return;
    }
    if (auto* component = dynamic_cast<Component*>(handler)) {
        const Object& object = component->object();
        Rect area = object.localToCanvas().bounds(object.localRect());
        // The candidates go below the field, in window points.
        PixelSize window = windowSize(), output = _viewport.output;
        float sx = output.width > 0 ? float(window.width) / float(output.width) : 1;
        float sy = output.height > 0 ? float(window.height) / float(output.height) : 1;
        Vec2 topLeft = canvasToPixel(_viewport, {area.x, area.top()});
        Vec2 bottomRight = canvasToPixel(_viewport, {area.right(), area.y});
        SDL_Rect rect{int(topLeft.x * sx), int(topLeft.y * sy), int((bottomRight.x - topLeft.x) * sx),
                      int((bottomRight.y - topLeft.y) * sy)};
        SDL_SetTextInputRect(&rect);
    }
    SDL_StartTextInput();
}

void Platform::run(Engine& engine) {
    _running = true;
    if (engine.canvasSize() != _canvas) {
        _canvas = engine.canvasSize();
        updateViewport();
    }
    Painter painter;
    painter.setLaterWait(kRealTimeLaterWait);
    FrameChange change;
    std::vector<InputEvent> events;
    auto clock = [] { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); };
    double last = clock();

    while (_running) {
        double deadline = last + 1.0 / std::max(1, engine.targetFrameRate());
        // Sleeps in the wait for events, so that input is taken as soon as it comes and a still app idles.
        for (;;) {
            SDL_Event e;
            double left = deadline - clock();
            int ms = left > 0 ? int(std::ceil(left * 1000)) : 0;
            if (!(ms > 0 ? SDL_WaitEventTimeout(&e, ms) : SDL_PollEvent(&e))) {
                if (clock() >= deadline || !_running) break;
                continue;
            }
            if (e.type == SDL_QUIT) {
                if (onBackground) onBackground();
                _running = false;
            } else if (e.type == SDL_WINDOWEVENT) {
                handleWindowEvent(&e);
            } else if (e.type == SDL_APP_WILLENTERBACKGROUND) {
                if (onBackground) onBackground();
            }
            events.clear();
            _translator->translate(e, events);
            if (e.type == SDL_TEXTEDITING_EXT) SDL_free(e.editExt.text);
            for (auto& event : events) engine.input().push(std::move(event));
        }
        if (!_running) break;

        double now = clock();
        engine.frame(std::min(now - last, kLongestFrame));
        last = now;
        followFocus(engine);
        if (_minimised || engine.sceneJustBuilt()) continue;

        painter.clear();
        engine.draw(painter);
        if (auto finger = _translator->mirroredFinger()) {
            Vec2 size{120, 120};
            painter.state = {Affine{}, 1, Rect::centred({0, 0}, _canvas)};
            painter.picture(fingerMark(), Rect::centred(*finger, size));
            painter.picture(fingerMark(), Rect::centred(-*finger, size));
        }
        // Pictures that the last frame went without are drawn once they are made, though nothing else changed.
        bool changed = change.update(painter) || _renderer->wantsRender();
        if (changed || _redraw) {
            if (_redraw) _renderer->invalidate();
            _renderer->render(painter, engine.canvasSize());
            _renderer->present();
            _redraw = false;
        }
    }
}

}  // namespace engine
