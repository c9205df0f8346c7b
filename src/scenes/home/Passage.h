#pragma once

namespace engine {
class Scene;
}

// The hub's passage into a reading, "TransitionCanvas_New": two hidden groups, one for the large entries and one for
// the small, each with the reading's background "Bg" and its card "Card", whose animation plays when the group is
// shown. It lies over the hub's canvas and under its fade.
void passage(engine::Scene& scene);
