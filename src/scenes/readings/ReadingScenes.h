#pragma once

namespace engine {
class Scene;
}

// The daily reading's screen.
void buildFortuneScene(engine::Scene& scene);
