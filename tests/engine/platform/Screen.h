#pragma once

#include <optional>
#include <string>

#include "engine/gfx/Painter.h"
#include "engine/scene/Engine.h"

namespace platform_test {

// Where the words that the screen shows lie, as a reader would find them.
inline std::optional<engine::Rect> findCaption(const engine::Engine& engine, const std::string& text) {
    engine::Painter painter(engine::Painter::Records::Captions);
    engine.draw(painter);
    for (auto& c : painter.captions())
        if (c.text.find(text) != std::string::npos) return c.area;
    return std::nullopt;
}

// A finger's tap at a canvas point, taken in the next frame.
inline void tap(engine::Engine& engine, engine::Vec2 at) {
    engine.input().push({.kind = engine::InputEvent::PointerDown, .pointer = 0, .position = at});
    engine.input().push({.kind = engine::InputEvent::PointerUp, .pointer = 0, .position = at});
    engine.frame(1.0 / 30);
}

// Taps the words; false when the screen does not show them.
inline bool tapCaption(engine::Engine& engine, const std::string& text) {
    auto area = findCaption(engine, text);
    if (!area) return false;
    tap(engine, area->centre());
    return true;
}

inline void runFor(engine::Engine& engine, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 30) engine.frame(1.0 / 30);
}

}  // namespace platform_test
