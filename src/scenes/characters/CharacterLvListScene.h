#pragma once

namespace engine {
class Scene;
}

// The level-list overlays, each opened from its profile overlay and leading back to it.
enum class LevelListOverlay { Change, Start, Lounge };

void buildCharacterLvListScene(engine::Scene& scene, LevelListOverlay kind);
