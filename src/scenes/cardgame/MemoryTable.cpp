#include "cardgame/CardGameDifficulty.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/table/GameLayer.h"
#include "cardgames/memory/MemoryGame.h"
#include "scenes/cardgame/CardGameTable.h"

using namespace CardGame;
using namespace CardGame::MemoryGame;

// Ten pairs in three rows of seven from the bottom row up; the table's camera widens to show all seven columns. The
// rows sit low enough that the user's turn mark falls in the gap between the two lower ones.
engine::Object& buildMemoryGame(TableParts& parts) {
    parts.difficulty->enemyAiDic[static_cast<std::size_t>(index(GameId::MemoryGame))] =
        std::make_unique<MemoryGameAI>();

    auto& game = parts.games->addChild("MemoryGame");
    auto& layer = parts.world->addChild("MemoryTable");
    layer.add<GameLayer>().game = &game;
    auto& field = layer.addChild(std::string(MemoryGameField::kObjectName)).add<MemoryGameField>();
    field.rowNum = 7;
    field.cardOffset = 0.8f;
    field.start = {-0.8f * 3, -3.92f, 0};

    auto& manager = game.add<MemoryGameManager>();
    manager.table = parts.table;
    manager.field = &field;

    auto& user = game.addChild("MemoryGameUser").add<MemoryGameUser>();
    user.playerName = std::string(kUserName);
    user.playerUI = parts.userUi;
    auto& enemy = game.addChild("MemoryGameEnemy").add<MemoryGameEnemy>();
    enemy.playerUI = parts.mainUi;
    enemy.gameDifficulty = parts.difficulty;
    enemy.talkManager = parts.table.talkManager;
    manager.gamePlayers = {&user, &enemy};
    return game;
}
