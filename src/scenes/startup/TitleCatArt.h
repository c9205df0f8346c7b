#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class Sprite;
}  // namespace engine

// The black cat of the title: a walk of two pictures and a sleep of two, as states "walk" and "sleep".
std::shared_ptr<const engine::AnimatorController> titleCatMotion();
// The cat standing still, for screens where it only looks on.
engine::Sprite titleCatStanding();
