#include "engine/world/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldSpace.h"

namespace engine {

Rect BoxCollider::rect() const {
    if (size.x > 0 && size.y > 0) return Rect::centred(offset, size);
    if (auto* renderer = object().get<SpriteRenderer>()) {
        Rect r = renderer->bounds();
        return {r.x + offset.x, r.y + offset.y, r.width, r.height};
    }
    return Rect::centred(offset, {});
}

namespace {

void collect(const Object& root, const Ray& ray, float maxDistance, std::vector<RaycastHit>& hits) {
    root.visit([&](const Object& o) {
        if (!o.activeSelf()) return false;
        for (auto* collider : o.getAll<BoxCollider>()) {
            if (!collider->enabled() || std::abs(ray.direction.z) < 1e-9f) continue;
            float t = (worldDepth(o) - ray.origin.z) / ray.direction.z;
            if (t < 0 || t > maxDistance) continue;
            Vec3 point = ray.at(t);
            Affine toLocal = worldMatrix(o).inverse();
            if (!collider->rect().contains(toLocal.apply(point.xy()))) continue;
            hits.push_back({.object = const_cast<Object*>(&o), .collider = collider, .point = point, .distance = t});
        }
        return true;
    });
}

}  // namespace

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    if (!Engine::exists()) return hits;
    auto& scenes = Engine::current().scenes();
    for (Scene* scene : scenes.loaded()) collect(scene->root(), ray, maxDistance, hits);
    collect(scenes.persistent().root(), ray, maxDistance, hits);
    // Later in the list is drawn later, so it lies on top of an equally near one.
    std::reverse(hits.begin(), hits.end());
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance) {
    auto hits = raycastAll(ray, maxDistance);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace engine
