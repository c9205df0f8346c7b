/*
 * Walks up from an object to find its camera, or to gather transforms on the way; the camera's own
 * object ends the walk and adds nothing.
 */
#include "engine/world/WorldSpace.h"

#include "engine/scene/Object.h"
#include "engine/world/Camera.h"

namespace engine {

Camera* viewingCamera(const Object& object) {
    for (const Object* o = &object; o; o = o->parent())
        if (auto* camera = o->get<Camera>()) return camera;
    return nullptr;
}

Affine worldMatrix(const Object& object) {
    Affine m;
    // Each parent multiplies from the left, so the object's own transform applies first.
    for (const Object* o = &object; o && !o->get<Camera>(); o = o->parent()) m = o->transform.matrix() * m;
    return m;
}

float worldDepth(const Object& object) {
    float z = 0;
    for (const Object* o = &object; o && !o->get<Camera>(); o = o->parent()) z += o->transform.z;
    return z;
}

}  // namespace engine
