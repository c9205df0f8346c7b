#include "cardgame/CardGameDifficulty.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/table/GameLayer.h"
#include "cardgames/memory/MemoryGame.h"
#include "scenes/cardgame/CardGameTable.h"

using namespace CardGame;
using namespace CardGame::MemoryGame;

// Ten pairs in four rows of five from the bottom row up, as large as the felt holds them: five columns need no wider
// camera. The user's turn mark stands over the left curtain, clear of the rows.
engine::Object& buildMemoryGame(TableParts& parts) {
    parts.difficulty->enemyAiDic[static_cast<std::size_t>(index(GameId::MemoryGame))] =
        std::make_unique<MemoryGameAI>();

    auto& game = parts.games->addChild("MemoryGame");
    auto& layer = parts.world->addChild("MemoryTable");
    layer.add<GameLayer>().game = &game;
    auto& field = layer.addChild(std::string(MemoryGameField::kObjectName)).add<MemoryGameField>();
    field.rowNum = 5;
    field.cardOffset = 0.88f;
    field.rowStep = 1.04f;
    field.start = {-0.88f * 2, -3.45f, 0};
    parts.userUi->turnImageAt[GameId::MemoryGame] = {-380, 800};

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
