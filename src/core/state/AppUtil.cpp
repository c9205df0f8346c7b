#include "core/state/AppUtil.h"

#include "engine/scene/Engine.h"
#include "engine/world/Camera.h"

AppUtil::TouchInfo AppUtil::GetTouch() {
    if (!engine::Engine::exists()) return TouchInfo::None;
    auto& engine = engine::Engine::current();
    const auto& input = engine.input();
    std::int64_t frame = engine.time().frameCount;
    if (input.pointerPressed()) {
        // A release in the same frame is reported a frame late, so that a poll for Ended sees the tap end.
        if (input.pointerReleased() && !input.pointerDown()) _lateEndFrame = frame + 1;
        return TouchInfo::Began;
    }
    if (input.pointerReleased() || _lateEndFrame == frame) return TouchInfo::Ended;
    if (input.pointerDown()) return TouchInfo::Moved;
    return TouchInfo::None;
}

engine::Vec3 AppUtil::GetTouchPosition() {
    if (GetTouch() == TouchInfo::None) return {};
    engine::Vec2 at = engine::Engine::current().input().pointerPosition();
    TouchPosition = {at.x, at.y, 0};
    return TouchPosition;
}

engine::Vec3 AppUtil::GetTouchWorldPosition(const engine::Camera& camera) {
    return camera.screenToWorld(GetTouchPosition().xy());
}
