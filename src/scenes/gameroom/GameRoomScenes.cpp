#include <array>

#include "cardgame/room/GameRoom.h"
#include "engine/scene/Scene.h"
#include "scenes/Scenes.h"
#include "scenes/gameroom/GameRoomScenes.h"

namespace {

// The games whose rules the card table has so far, by game id; the others show as coming soon, so that no ticket is
// spent on a table without its game.
constexpr std::array<bool, GameRoom::kGameCount> kOnTheTable{false, true, false, false, false, false, false};

}  // namespace

void defineGameRoomScenes(engine::SceneManager& scenes) {
    GameRoom::tablePlays = [](int gameId) { return kOnTheTable[gameId]; };
    scenes.define("GameScene", buildGameScene);
    scenes.define("GameCharacterSelectScene", buildGameCharacterSelectScene);
}
