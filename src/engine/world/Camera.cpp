/*
 * Maps between world units and the canvas for an orthographic view, and picks the camera in use.
 * The scale depends on the canvas height alone; projection builds on it, worldToCanvas adds the
 * camera object's own placement, and the point conversions use that matrix or its inverse. Adjust
 * applies the same projection to the draw state.
 */
#include "engine/world/Camera.h"

#include "engine/gfx/Painter.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

Camera* findCamera(const Object& root, bool tagged) {
    Camera* found = nullptr;
    root.visit([&](const Object& o) {
        // False also keeps the walk out of an inactive object's children; after a match, the first
        // camera found stays.
        if (found || !o.activeSelf()) return false;
        if (auto* camera = o.get<Camera>(); camera && camera->enabled() && (!tagged || o.tag() == "MainCamera"))
            found = camera;
        return !found;
    });
    return found;
}

}  // namespace

Camera* Camera::main() {
    if (!Engine::exists()) return nullptr;
    auto& scenes = Engine::current().scenes();
    // The tagged pass covers the persistent scene too before any untagged camera is considered.
    for (bool tagged : {true, false}) {
        for (Scene* scene : scenes.loaded())
            if (auto* camera = findCamera(scene->root(), tagged)) return camera;
        if (auto* camera = findCamera(scenes.persistent().root(), tagged)) return camera;
    }
    return nullptr;
}

float Camera::unitsPerWorldUnit() const {
    float height = Engine::exists() ? Engine::current().canvasSize().y : 1920.f;
    // A height of 1920 and a size of 5 give 1920 / 10 = 192.
    return orthographicSize > 0 ? height / (2 * orthographicSize) : 1.f;
}

Affine Camera::projection() const {
    float k = unitsPerWorldUnit();
    // The right factor applies first: the camera's position moves to the origin, then the scale
    // works around it.
    return Affine::scale({k, k}) * Affine::translate({-position.x, -position.y});
}

Affine Camera::worldToCanvas() const {
    return object().localToCanvas() * projection();
}

Rect Camera::viewRect() const {
    Vec2 canvas = Engine::exists() ? Engine::current().canvasSize() : Vec2{1080, 1920};
    return Rect::centred(position.xy(), canvas / unitsPerWorldUnit());
}

Vec2 Camera::worldToScreen(Vec3 world) const {
    return worldToCanvas().apply(world.xy());
}

Vec3 Camera::screenToWorld(Vec2 screen, float depth) const {
    Vec2 p = worldToCanvas().inverse().apply(screen);
    return {p.x, p.y, position.z + depth};
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    return {screenToWorld(screen), {0, 0, 1}};
}

void Camera::Adjust(DrawState& state) const {
    state.transform = state.transform * projection();
}

void Camera::Draw(Painter& painter) const {
    if (background) painter.fill(viewRect(), *background);
}

}  // namespace engine
