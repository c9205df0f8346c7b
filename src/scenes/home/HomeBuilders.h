#pragma once

namespace engine {
class Scene;
}

// The home area's scene builders, one a file.
void buildTopMenuScene(engine::Scene& scene);
