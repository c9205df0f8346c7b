#pragma once

namespace engine {
class Scene;
}

// A plain screen of the partner that opens the select overlay, as the hub does.
void buildCharacterStandInScene(engine::Scene& scene);
