#pragma once

#include <string>

#include "scenes/Kit.h"

namespace engine {
class Scene;
}

// The premium reading's screen, "FortuneSupremeScene".
void buildFortuneSupremeScene(engine::Scene& scene);

// The last premium reading for the profile page: its topic, its first picture and its four texts on ivory, read
// from the save record when the panel is first shown; `tag` goes on a tab over its upper edge.
kit::Node premiumHistory(kit::Node parent, kit::Box box, std::string tag = "シュプレムタロットの記録");
