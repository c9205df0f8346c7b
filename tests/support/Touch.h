#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"

namespace touch {

// A finger pressed and lifted at a point of the canvas, as the driver's tap is: `frames` runs the engine after
// each, so that whatever lies in front there takes the press and then the release.
template <typename Frames>
void tap(engine::Engine& engine, engine::Vec2 at, Frames&& frames) {
    engine.input().push({.kind = engine::InputEvent::PointerDown, .position = at});
    frames();
    engine.input().push({.kind = engine::InputEvent::PointerUp, .position = at});
    frames();
}

}  // namespace touch
