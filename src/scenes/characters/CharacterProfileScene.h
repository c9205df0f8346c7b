#pragma once

namespace engine {
class Scene;
}

// The overlays that show one character at a time on the carousel, with the button that makes him the partner: over
// the hub or a reading, at the first run, and in the lounge.
enum class ProfileOverlay { Change, Start, Lounge };

void buildCharacterProfileScene(engine::Scene& scene, ProfileOverlay kind);
