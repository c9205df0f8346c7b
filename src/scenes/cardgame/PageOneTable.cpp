#include "cardgame/CardGameDifficulty.h"
#include "cardgame/cards/DeckView.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/table/GameLayer.h"
#include "cardgames/pageone/PageOneGame.h"
#include "engine/world/SpriteRenderer.h"
#include "scenes/cardgame/CardGameTable.h"

using namespace CardGame;
using namespace CardGame::PageOne;

namespace {

using engine::Vec3;

// World units: the partner's hand at the top, the trick with the draw pile beside it, the user's hand above the
// four buttons.
constexpr Vec3 kTrick{-0.25f, -1.05f, 0};
constexpr Vec3 kDrawPile{-1.65f, -1.05f, 0.5f};
constexpr Vec3 kPartnerHand{0.1375f, -0.05f, 0};
constexpr Vec3 kUserHand{0.1375f, -2.2f, 0};
// The hands close up within the table's width at its usual size, so that even a hand of thirty cards and more keeps
// every card in sight at full size: the centres stay 1.7 units either side of the middle.
constexpr float kHandSpan = 3.4f;
// The user's turn mark, in the user seat: right of the trick, over the user's hand, which lies where the other games
// have that mark.
constexpr engine::Vec2 kUserTurnMark{400, 360};

}  // namespace

engine::Object& buildPageOneGame(TableParts& parts) {
    parts.difficulty->enemyAiDic[static_cast<std::size_t>(index(GameId::PageOne))] = std::make_unique<PageOneAI>();

    auto& game = parts.games->addChild("PageOne");
    auto& layer = parts.world->addChild("PageOneTable");
    layer.add<GameLayer>().game = &game;
    auto& field = layer.addChild(std::string(PageOneField::kObjectName)).add<PageOneField>();
    field.trashPos = kTrick;

    auto& pile = layer.addChild("DrawPile");
    pile.transform.position = {kDrawPile.x, kDrawPile.y};
    pile.transform.z = kDrawPile.z;
    auto& pileRenderer = pile.add<engine::SpriteRenderer>();
    pileRenderer.size = parts.table.deckView->cardSize;
    auto& mark = pile.add<PageOneDeckMark>();
    mark.deckView = parts.table.deckView;
    mark.renderer = &pileRenderer;

    auto& manager = game.add<PageOneManager>();
    manager.table = parts.table;
    manager.field = &field;

    auto& user = game.addChild("PageOneUser").add<PageOneUser>();
    user.playerName = std::string(kUserName);
    user.playerUI = parts.userUi;
    user.handBase = kUserHand;
    auto& enemy = game.addChild("PageOneEnemy").add<PageOneEnemy>();
    enemy.playerUI = parts.mainUi;
    enemy.handBase = kPartnerHand;
    enemy.gameDifficulty = parts.difficulty;
    enemy.talkManager = parts.table.talkManager;
    for (PageOnePlayer* seat : {static_cast<PageOnePlayer*>(&user), static_cast<PageOnePlayer*>(&enemy)}) {
        seat->field = &field;
        seat->deck = parts.table.deckView;
        seat->handSpan = kHandSpan;
    }
    manager.gamePlayers = {&user, &enemy};
    parts.userUi->turnImageAt[GameId::PageOne] = kUserTurnMark;
    return game;
}
