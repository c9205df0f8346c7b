#pragma once

namespace engine {
class Scene;
}

// The overlays that show every character as a tile: over the hub or a reading to change the partner, at the first
// run to choose one, and over the game room's partner screen.
enum class SelectOverlay { Change, Start, Game };

void buildCharacterSelectScene(engine::Scene& scene, SelectOverlay kind);
