#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/world/Camera.h"

namespace engine {

class Object;

// A rectangle in its object's plane that rays can hit. With no size it takes that of the object's SpriteRenderer.
class BoxCollider : public Component {
public:
    BoxCollider();
    ~BoxCollider() override;

    Vec2 size;
    Vec2 offset;

    // The rectangle in its object's units.
    Rect rect() const;

private:
    friend class Physics;
    std::size_t _listed = 0;  // its place among the living colliders
};

struct RaycastHit {
    Ref<Object> object;
    Ref<BoxCollider> collider;
    Vec3 point;
    float distance = 0;
};

class Physics {
public:
    // The length of the fixed step in which physics moves and `co_await fixedStep` resumes.
    static constexpr float fixedDeltaTime = 0.02f;

    // The nearest collider of an active object in any loaded scene that the ray passes through. Of two at one
    // distance, the one drawn later wins.
    static std::optional<RaycastHit> raycast(const Ray& ray,
                                             float maxDistance = std::numeric_limits<float>::infinity());
    // Every hit, nearest first.
    static std::vector<RaycastHit> raycastAll(const Ray& ray,
                                              float maxDistance = std::numeric_limits<float>::infinity());
};

}  // namespace engine
