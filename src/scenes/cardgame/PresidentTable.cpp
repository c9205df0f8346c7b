#include "cardgame/CardGameDifficulty.h"
#include "cardgame/cards/CardModel.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/table/CardGameUiController.h"
#include "cardgames/president/PresidentGameManager.h"
#include "cardgames/president/PresidentPlayer.h"
#include "cardgames/president/PresidentRules.h"
#include "scenes/cardgame/CardGameTable.h"

using namespace CardGame;
using namespace CardGame::PresidentGame;

namespace {

// World units of President's table: the partner's hand raised above the pile, the side seats' hands under their
// panels, where their counts stand for them.
constexpr engine::Vec3 kPresidentUserHand{0.1375f, -1.75f, 0};
constexpr engine::Vec3 kPresidentPartnerHand{0.1375f, 0.1f, 0};
constexpr engine::Vec3 kLeftHand{-1.62f, 1.0f, 0};
constexpr engine::Vec3 kRightHand{1.62f, 1.0f, 0};
constexpr engine::Vec3 kPresidentPile{-0.45f, -0.55f, -1};

}  // namespace

engine::Object& buildPresidentGame(TableParts& parts) {
    parts.difficulty->enemyAiDic[static_cast<std::size_t>(index(GameId::President))] = std::make_unique<PresidentAI>();

    // The side seats show the game's own card back beside their counts.
    if (auto& back = parts.table.uiController->presidentHandCard; !back) {
        back = CardPictures::FromBundle()->cardBack[static_cast<std::size_t>(index(GameId::President))];
    }

    auto& game = parts.games->addChild("President");
    auto& field = parts.world->addChild(std::string(PresidentField::kObjectName)).add<PresidentField>();
    field.fieldCardPosition = kPresidentPile;
    auto& manager = game.add<PresidentGameManager>();
    manager.table = parts.table;
    manager.field = &field;

    // Seat order is play order: the user, the right side, the partner across, the left side. The seat at index 2
    // receives reverse mode's rigged deal.
    auto& user = game.addChild("PresidentUser").add<PresidentUser>();
    user.playerName = std::string(kUserName);
    user.playerUI = parts.userUi;
    auto seat = [&](const char* name, CardGameCharacterUi* ui) -> PresidentPlayer& {
        auto& enemy = game.addChild(name).add<PresidentEnemy>();
        enemy.playerUI = ui;
        enemy.talkManager = parts.table.talkManager;
        return enemy;
    };
    auto& right = seat("PresidentEnemyRight", parts.rightUi);
    auto& partner = seat("PresidentEnemy", parts.mainUi);
    auto& left = seat("PresidentEnemyLeft", parts.leftUi);
    for (auto* player : std::initializer_list<PresidentPlayer*>{&user, &right, &partner, &left}) player->field = &field;
    manager.gamePlayers = {&user, &right, &partner, &left};
    user.handPosition = kPresidentUserHand;
    right.handPosition = kRightHand;
    partner.handPosition = kPresidentPartnerHand;
    partner.cardScale = 0.6f;
    left.handPosition = kLeftHand;
    return game;
}
