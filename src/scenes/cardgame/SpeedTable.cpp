/*
 * Builds the Speed table: a backdrop and card outlines in the world, and the manager with its two
 * seats under the games node. The layout constants feed both the outlines and the seats' and
 * field's positions, so a card and its outline move together when a constant changes. A larger z
 * lies further back: the play area is at 1, the outlines at 0.9 and the card positions at 0. The
 * field is made before the manager and the seats, which keep its address.
 */
#include <array>

#include "cardgame/CardGameDifficulty.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/table/GameLayer.h"
#include "cardgames/speed/SpeedManager.h"
#include "engine/world/SpriteRenderer.h"
#include "scenes/Kit.h"
#include "scenes/cardgame/CardGameTable.h"

using namespace CardGame;
using namespace CardGame::Speed;

namespace {

using engine::Vec3;

// World units: the partner's row at the top, the piles and both decks across the middle, the user's row below.
constexpr float kPartnerRow = -0.3f;
// With rows 1.15 apart and cards 0.98 high, 0.17 stays free between rows. The play area, 1.3 high,
// ends at -0.8 and -2.1, just clear of the hand cards, whose near edges are at -0.79 and -2.11.
constexpr float kMiddleRow = -1.45f;
constexpr float kUserRow = -2.6f;
// Slots are 0.9 apart, which leaves 0.2 between cards 0.7 wide. The list must hold a value for
// each of kHandSlots, as missing ones would become 0. The two piles use the x of the middle slots.
constexpr std::array<float, kHandSlots> kSlotX{-1.35f, -0.45f, 0.45f, 1.35f};
constexpr Vec3 kLeftPile{-0.45f, kMiddleRow, 0};
constexpr Vec3 kRightPile{0.45f, kMiddleRow, 0};
constexpr Vec3 kPartnerDeck{-1.65f, kMiddleRow, 0};
constexpr Vec3 kUserDeck{1.65f, kMiddleRow, 0};
constexpr engine::Vec2 kCard{0.7f, 0.98f};
// Canvas pixels of one world unit at the table's camera.
constexpr float kPixels = 240;

std::array<Vec3, kHandSlots> row(float y) {
    std::array<Vec3, kHandSlots> at{};
    for (int i = 0; i < kHandSlots; ++i) at[static_cast<std::size_t>(i)] = {kSlotX[static_cast<std::size_t>(i)], y, 0};
    return at;
}

engine::Sprite mat(engine::Color fill, engine::Color edge, engine::Vec2 size) {
    engine::ShapeStyle style{.kind = engine::ShapeKind::RoundedRect,
                             .radius = 26,
                             .fill = {fill},
                             .edge = {edge},
                             .edgeWidth = 4,
                             .hairline = edge.withAlpha(0.5f),
                             .hairlineInset = 10};
    // The sprite is drawn at the pixels it covers on screen: the play area of 4.3 by 1.3 units
    // becomes 1032 by 312.
    return kit::shapeSprite(style, {size.x * kPixels, size.y * kPixels});
}

// A faint outline where a card belongs.
void place(engine::Object& layer, Vec3 at, float z) {
    auto& mark = layer.addChild("Place");
    mark.transform.position = {at.x, at.y};
    mark.transform.z = z;
    auto& renderer = mark.add<engine::SpriteRenderer>();
    // The outline is 0.06 larger than a card each way, so a rim of 0.03 shows round a card lying
    // on it. The same size goes to mat below, or the sprite would be stretched.
    renderer.size = {kCard.x + 0.06f, kCard.y + 0.06f};
    renderer.setSprite(mat(engine::Color::rgb(0x0B3340, 0.35f), theme::color::gold.withAlpha(0.45f),
                           {kCard.x + 0.06f, kCard.y + 0.06f}));
}

}  // namespace

engine::Object& buildSpeedGame(TableParts& parts) {
    parts.difficulty->enemyAiDic[static_cast<std::size_t>(index(GameId::Speed))] = std::make_unique<SpeedAI>();

    auto& game = parts.games->addChild("Speed");
    auto& layer = parts.world->addChild("SpeedTable");
    layer.add<GameLayer>().game = &game;

    // The play area under the piles, dark wine in reverse.
    auto& area = layer.addChild("SpeedArea");
    area.transform.position = {0, kMiddleRow};
    area.transform.z = 1;
    auto& areaRenderer = area.add<engine::SpriteRenderer>();
    engine::Vec2 areaSize{4.3f, 1.3f};
    areaRenderer.size = areaSize;
    auto& speedArea = area.add<SpeedArea>();
    speedArea.reverseMode = parts.table.reverseMode;
    speedArea.spriteRenderer = &areaRenderer;
    speedArea.normalImage = mat(theme::color::feltDeep.withAlpha(0.85f), theme::color::gold, areaSize);
    speedArea.reverseImage = mat(engine::Color::rgb(0x5E0E2C, 0.9f), theme::color::goldLight, areaSize);
    for (auto at : {kLeftPile, kRightPile}) place(layer, at, 0.9f);
    for (auto rowY : {kPartnerRow, kUserRow})
        for (auto at : row(rowY)) place(layer, at, 0.9f);

    auto& fieldObject = layer.addChild(std::string(SpeedField::kObjectName));
    auto& field = fieldObject.add<SpeedField>();
    // Index 0 is the left pile and index 1 the right.
    field.fieldPosition = {kLeftPile, kRightPile};

    auto& manager = game.add<SpeedManager>();
    manager.table = parts.table;
    manager.field = &field;

    auto& user = game.addChild("SpeedUser").add<SpeedUser>();
    user.playerName = std::string(kUserName);
    user.playerUI = parts.userUi;
    user.handPositions = row(kUserRow);
    user.deckPosition = kUserDeck;
    auto& enemy = game.addChild("SpeedEnemy").add<SpeedEnemy>();
    enemy.playerUI = parts.mainUi;
    enemy.gameDifficulty = parts.difficulty;
    enemy.handPositions = row(kPartnerRow);
    enemy.deckPosition = kPartnerDeck;
    for (SpeedPlayer* seat : {static_cast<SpeedPlayer*>(&user), static_cast<SpeedPlayer*>(&enemy)}) {
        seat->field = &field;
        seat->deck = parts.table.deckView;
    }
    manager.gamePlayers = {&user, &enemy};
    return game;
}
