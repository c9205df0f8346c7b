#pragma once

#include <memory>
#include <string_view>

namespace engine {
class AnimatorController;
}

// The guide cat's pictures as animator states "walk", "talk" and "sleep", each looping; it starts in `first`.
std::shared_ptr<const engine::AnimatorController> catMotion(std::string_view first);
