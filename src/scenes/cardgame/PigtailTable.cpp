#include "cardgame/CardGameDifficulty.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/table/GameLayer.h"
#include "cardgames/pigtail/PigtailManager.h"
#include "engine/world/SpriteRenderer.h"
#include "scenes/Kit.h"
#include "scenes/cardgame/CardGameTable.h"

using namespace CardGame;
using namespace CardGame::Pigtail;

namespace {

using engine::Vec3;

// World units: the computer seats' hands along the top, the circle round the pile, the user's hand below. Each
// hand closes up within its own stretch as it grows, so that the two seats' rows never meet, the user's stays clear
// of "出す" and no hand widens the camera.
constexpr Vec3 kPigtailPile{0, -1.8f, 0};
constexpr Vec3 kPigtailPartnerHand{1.2875f, -0.1f, 0};  // middle at 1.15
constexpr Vec3 kSideHand{-1.0125f, -0.1f, 0};           // middle at -1.15
constexpr float kSeatSpan = 1.2f;
constexpr Vec3 kPigtailUserHand{-0.8375f, -3.35f, 0};  // middle at -0.975
constexpr float kUserSpan = 1.55f;
constexpr float kPigtailPixels = 240;

}  // namespace

engine::Object& buildPigtailGame(TableParts& parts) {
    parts.difficulty->enemyAiDic[static_cast<std::size_t>(index(GameId::PigTail))] = std::make_unique<PigtailAI>();

    auto& game = parts.games->addChild("Pigtail");
    auto& layer = parts.world->addChild("PigtailTable");
    layer.add<GameLayer>().game = &game;

    // A felt ring under the circle of cards.
    auto& ring = layer.addChild("Ring");
    ring.transform.position = {kPigtailPile.x, kPigtailPile.y};
    ring.transform.z = 1;
    engine::Vec2 ringSize{4.3f, 2.6f};
    auto& renderer = ring.add<engine::SpriteRenderer>();
    renderer.size = ringSize;
    renderer.setSprite(kit::shapeSprite({.kind = engine::ShapeKind::Ellipse,
                                         .fill = {theme::color::feltDeep.withAlpha(0.7f)},
                                         .edge = {theme::color::gold},
                                         .edgeWidth = 4,
                                         .hairline = theme::color::gold.withAlpha(0.5f),
                                         .hairlineInset = 12},
                                        {ringSize.x * kPigtailPixels, ringSize.y * kPigtailPixels}));

    auto& field = layer.addChild(std::string(PigtailField::kObjectName)).add<PigtailField>();
    field.trashPos = kPigtailPile;

    auto& manager = game.add<PigtailManager>();
    manager.table = parts.table;
    manager.field = &field;
    manager.circlePath = {.centre = kPigtailPile, .radiusX = 1.65f, .radiusY = 0.72f};

    // The user's hand lies low, where the turn mark usually stands: the mark goes over "出す".
    parts.userUi->turnImageAt[GameId::PigTail] = {260, -20};
    auto& user = game.addChild("PigtailUser").add<PigtailUser>();
    user.playerName = std::string(kUserName);
    user.playerUI = parts.userUi;
    user.handBase = kPigtailUserHand;
    user.handSpan = kUserSpan;
    auto& partner = game.addChild("PigtailEnemy").add<PigtailEnemy>();
    partner.playerUI = parts.mainUi;
    partner.handBase = kPigtailPartnerHand;
    partner.handSpan = kSeatSpan;
    partner.gameDifficulty = parts.difficulty;
    partner.talkManager = parts.table.talkManager;
    auto& side = game.addChild("PigtailSubEnemy").add<PigtailEnemy>();
    side.playerUI = parts.leftUi;
    side.handBase = kSideHand;
    side.handSpan = kSeatSpan;
    side.talkManager = parts.table.talkManager;
    for (PigtailPlayer* seat : {static_cast<PigtailPlayer*>(&user), static_cast<PigtailPlayer*>(&partner),
                                static_cast<PigtailPlayer*>(&side)}) {
        seat->field = &field;
        seat->deck = parts.table.deckView;
    }
    manager.gamePlayers = {&user, &partner, &side};
    return game;
}
