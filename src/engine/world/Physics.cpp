#include "engine/world/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {

namespace {

// Every collider alive, in no particular order; a ray looks only at these instead of walking the scenes.
std::vector<BoxCollider*>& livingColliders() {
    static std::vector<BoxCollider*> colliders;
    return colliders;
}

}  // namespace

BoxCollider::BoxCollider() {
    auto& all = livingColliders();
    _listed = all.size();
    all.push_back(this);
}

BoxCollider::~BoxCollider() {
    auto& all = livingColliders();
    all[_listed] = all.back();
    all[_listed]->_listed = _listed;
    all.pop_back();
}

Rect BoxCollider::rect() const {
    if (size.x > 0 && size.y > 0) return Rect::centred(offset, size);
    if (auto* renderer = object().get<SpriteRenderer>()) {
        Rect r = renderer->bounds();
        return {r.x + offset.x, r.y + offset.y, r.width, r.height};
    }
    return Rect::centred(offset, {});
}

namespace {

// Where a collider comes in a walk of the scenes (the loaded ones bottom first, then the persistent one; an object
// before its children, children in sibling order, an object's components in order), the order they are drawn in.
struct TreePlace {
    std::vector<int> path;  // the scene's place, then sibling places from its root down to the object
    int component = 0;      // among the object's components

    bool operator<(const TreePlace& other) const {
        // A prefix comes first: an object before its children.
        if (path != other.path) return path < other.path;
        return component < other.component;
    }
};

// The scene's place among `scenes`, or -1 when the object is in none of them (a scene being unloaded).
int scenePlace(const Object& object, const std::vector<Scene*>& scenes) {
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (&object.scene() == scenes[i]) return static_cast<int>(i);
    return -1;
}

TreePlace treePlace(const BoxCollider& collider, int scene) {
    TreePlace place;
    for (const Object* o = &collider.object(); o->parent(); o = o->parent()) place.path.push_back(o->siblingIndex());
    place.path.push_back(scene);
    std::reverse(place.path.begin(), place.path.end());
    auto& components = collider.object().components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == &collider) place.component = static_cast<int>(i);
    return place;
}

// What one walk up from an object finds: whether the walk of the scenes reaches it (no object above it inactive or
// marked for destruction), and its world matrix and depth, as worldMatrix and worldDepth give them.
struct Placement {
    bool reachable = true;
    Affine matrix;
    float depth = 0;
};

Placement placement(const Object& object) {
    Placement p;
    bool inWorld = true;
    for (const Object* o = &object; o; o = o->parent()) {
        if (!o->activeSelf() || o->destroyed()) {
            p.reachable = false;
            return p;
        }
        if (inWorld && o->get<Camera>()) inWorld = false;
        if (inWorld) {
            p.matrix = o->transform.matrix() * p.matrix;
            p.depth += o->transform.z;
        }
    }
    return p;
}

}  // namespace

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    if (!Engine::exists() || std::abs(ray.direction.z) < 1e-9f) return hits;
    auto& manager = Engine::current().scenes();
    std::vector<Scene*> scenes = manager.loaded();
    scenes.push_back(&manager.persistent());
    std::vector<std::pair<TreePlace, RaycastHit>> found;
    for (BoxCollider* collider : livingColliders()) {
        if (!collider->enabled() || collider->destroyed()) continue;
        const Object& o = collider->object();
        Placement place = placement(o);
        if (!place.reachable) continue;
        int scene = scenePlace(o, scenes);
        if (scene < 0) continue;
        float t = (place.depth - ray.origin.z) / ray.direction.z;
        if (t < 0 || t > maxDistance) continue;
        Vec3 point = ray.at(t);
        Affine toLocal = place.matrix.inverse();
        if (!collider->rect().contains(toLocal.apply(point.xy()))) continue;
        found.push_back({treePlace(*collider, scene),
                         {.object = const_cast<Object*>(&o), .collider = collider, .point = point, .distance = t}});
    }
    // Nearest first; of two at one distance the one drawn later lies on top.
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) {
        if (a.second.distance != b.second.distance) return a.second.distance < b.second.distance;
        return b.first < a.first;
    });
    hits.reserve(found.size());
    for (auto& f : found) hits.push_back(std::move(f.second));
    return hits;
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance) {
    auto hits = raycastAll(ray, maxDistance);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace engine
