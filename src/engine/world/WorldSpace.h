#pragma once

#include "engine/base/Math.h"

namespace engine {

class Object;
class Camera;

// Objects below an object with a Camera live in world units; everything else lives in canvas units.

// The camera that shows the object: the nearest one on the object or above it, or null.
Camera* viewingCamera(const Object& object);

// From the object's local units to the world of its camera (to the canvas without one).
Affine worldMatrix(const Object& object);

// The object's depth in its world: the sum of z along its ancestors below the camera. Smaller is nearer.
float worldDepth(const Object& object);

}  // namespace engine
