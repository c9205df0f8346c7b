#include "scenes/gameroom/GameRoomScenes.h"
#include "engine/scene/Scene.h"
#include "scenes/Scenes.h"

void defineGameRoomScenes(engine::SceneManager& scenes) {
    scenes.define("GameScene", buildGameScene);
    scenes.define("GameCharacterSelectScene", buildGameCharacterSelectScene);
}
