#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A half-line through the world: the points origin + t × direction for t ≥ 0.
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 at(float t) const {
        return {origin.x + direction.x * t, origin.y + direction.y * t, origin.z + direction.z * t};
    }
};

// An orthographic camera. The objects below its object are in world units: y up, smaller z nearer, and the camera
// shows `orthographicSize` units above and below `position` over the canvas's height. Give its object
// `sortChildrenByDepth` so that the far ones are drawn first.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Vec3 position{0, 0, -10};
    // Fills the view before anything of the world is drawn; none leaves what lies behind.
    std::optional<Color> background;

    // The enabled camera of an active object tagged "MainCamera", else the first enabled camera, in every loaded
    // scene; null when there is none.
    static Camera* main();

    // Canvas units per world unit.
    float unitsPerWorldUnit() const;
    // From world units to the camera object's local units.
    Affine projection() const;
    // From world units to the canvas.
    Affine worldToCanvas() const;
    // The rectangle of the world that the canvas shows.
    Rect viewRect() const;

    // Screen points are canvas points, as the input reports them. `depth` is the distance in front of the camera.
    Vec2 worldToScreen(Vec3 world) const;
    Vec3 screenToWorld(Vec2 screen, float depth = 0) const;
    Ray screenPointToRay(Vec2 screen) const;

    void Adjust(DrawState& state) const override;
    void Draw(Painter& painter) const override;
};

}  // namespace engine
