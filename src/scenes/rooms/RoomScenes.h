#pragma once

namespace engine {
class Scene;
}

// The three rooms of the tab bar.
void buildLoungeScene(engine::Scene& scene);
void buildLivingScene(engine::Scene& scene);
void buildMuseumScene(engine::Scene& scene);
