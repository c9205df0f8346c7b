#pragma once

#include <memory>

#include "engine/scene/Object.h"

namespace engine {
class AnimatorController;
}

// The cat guide's template, for every screen where the cat speaks: the cat walks in along the bottom of the screen
// from the right and talks in a balloon beside it, letting touches through to the screen.
engine::Template catGuideTemplate();

// The cat's four movements, on an animator over an image: "walk" first and looping, "talk" looping, "sleep" and
// "last" once each.
std::shared_ptr<const engine::AnimatorController> catMotion();
// The same movements for the cat that strolls through the hall, on the sprite of a sprite renderer.
std::shared_ptr<const engine::AnimatorController> strollingCatMotion();
