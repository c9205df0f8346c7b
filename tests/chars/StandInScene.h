#pragma once

namespace engine {
class SceneManager;
}

namespace chars {

// "CharacterStandInScene": a plain screen of the partner that opens the select overlay and redraws its partner
// once the overlay reports a change, as the hub does.
void defineStandInScene(engine::SceneManager& scenes);

}  // namespace chars
