/*
 * Registers the card table's builder under the name "CardGameScene".
 */
#include "engine/scene/Scene.h"
#include "scenes/Scenes.h"

void buildCardGameScene(engine::Scene& scene);

void defineCardGameScenes(engine::SceneManager& scenes) {
    scenes.define("CardGameScene", buildCardGameScene);
}
