/*
 * Sets up BlackJack on the shared table: registers its AI, places the two hands, then makes the
 * manager and both players and joins them.
 */
#include "cardgame/CardGameDifficulty.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgames/blackjack/BlackJackAI.h"
#include "cardgames/blackjack/BlackJackManager.h"
#include "scenes/cardgame/CardGameTable.h"

using namespace CardGame;
using namespace CardGame::BlackJack;

engine::Object& buildBlackJackGame(TableParts& parts) {
    parts.difficulty->enemyAiDic[static_cast<std::size_t>(index(GameId::BlackJack))] = std::make_unique<BlackJackAI>();
    parts.userUi->baseHandPosition = table::kUserHand;
    parts.mainUi->baseHandPosition = table::kPartnerHand;

    auto& game = parts.games->addChild("BlackJack");
    parts.world->addChild("BlackJackField").add<BlackJackField>();
    auto& manager = game.add<BlackJackManager>();
    // This copies the table's pointers, so all of them must be filled in before the builder runs.
    manager.table = parts.table;

    auto& user = game.addChild("BlackJackUser").add<BlackJackUser>();
    user.playerName = std::string(kUserName);
    user.playerUI = parts.userUi;
    auto& enemy = game.addChild("BlackJackEnemy").add<BlackJackEnemy>();
    enemy.playerUI = parts.mainUi;
    enemy.gameDifficulty = parts.difficulty;
    enemy.talkManager = parts.table.talkManager;
    // The user stands first in the list and the enemy second.
    manager.gamePlayers = {&user, &enemy};
    return game;
}
