/*
 * Builds the poker game's objects and joins them by plain pointers: the manager and both seats
 * under the games node, the field under the world node, and the card slot on the world's parent.
 * The field comes first because the manager and the seats keep its address. Only the user gets the
 * slot, which cardSlot builds and hides before handing back its controller. Since the pointers
 * lead to objects in the scene tree, those objects must outlive whatever holds them.
 */
#include "cardgame/CardGameDifficulty.h"
#include "cardgame/cards/CardModel.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgames/poker/PockerGame.h"
#include "cardgames/poker/PockerRoleUtil.h"
#include "cardgames/poker/SlotController.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/WheelPicker.h"
#include "scenes/Kit.h"
#include "scenes/cardgame/CardGameTable.h"

using namespace CardGame;
using namespace CardGame::Pocker;
using engine::Vec2;
using kit::Node;

namespace {

// The discard pile beside the two hands, in the table's world units.
constexpr engine::Vec3 kTrash{1.55f, -1.0f, -1};
// The size of one card on the wheel. It sets both the wheel's row height and the controller's cell
// size, so the two stay in step.
constexpr Vec2 kCell{260, 364};

// The card slot over the whole table, so that nothing below takes a tap while it is open: a wheel of cards in a
// gold frame and the button that stops it.
SlotController& cardSlot(Node canvas, CardGameDifficulty& difficulty) {
    namespace color = theme::color;
    Node panel = kit::place(canvas, "CardSlot", theme::size::canvas, Vec2{});
    panel.add<engine::CanvasGroup>();
    engine::ShapeStyle shade{.kind = engine::ShapeKind::RoundedRect, .fill = {color::dim, color::dim, color::dim}};
    panel.add<engine::Image>(kit::shapeSprite(shade, theme::size::canvas));
    // The controller stays awake while its panel is hidden.
    auto& slot = kit::place(canvas, "SlotController", {}, Vec2{}).add<SlotController>();

    kit::banner(panel, "ルーレット！", {.at = Vec2{0, 560}, .size = {760, 130}});
    Node frame = kit::panel(panel, {.box = {.at = Vec2{0, 40}, .size = {520, 820}}, .tone = engine::looks::Tone::Navy});
    // At 740 high the window shows the resting row of 364 whole and about half of the row on
    // either side: (740 - 364) / 2 = 188.
    Node window = kit::place(frame, "Wheel", {420, 740}, Vec2{});
    auto& wheel = window.add<engine::WheelPicker>();
    wheel.rowHeight = kCell.y;
    wheel.loop = true;
    wheel.interactable = false;
    // The row that the wheel will rest on, between two gold rules.
    for (float y : {kCell.y / 2 + 8, -kCell.y / 2 - 8}) {
        // The rules stand 8 units outside the resting row: 364 / 2 + 8 gives centres at 190 and
        // -190.
        engine::ShapeStyle rule{.kind = engine::ShapeKind::RoundedRect,
                                .fill = {color::goldLight, color::gold, color::goldDark}};
        kit::place(frame, "Rule", {480, 6}, Vec2{0, y}).add<engine::Image>(kit::shapeSprite(rule, {480, 6}));
    }
    Node stop = kit::button(panel, kit::primary("ストップ！").named("StopButton"), {.at = Vec2{0, -500}});

    slot.scrollRect = &wheel;
    slot.layoutGroup = &wheel.content();
    slot.slotPanel = panel.object();
    slot.stopButton = stop.get<engine::Button>();
    slot.cellSize = kCell;
    slot.gameDifficulty = &difficulty;
    panel.hidden();
    return slot;
}

}  // namespace

engine::Object& buildPockerGame(TableParts& parts) {
    parts.difficulty->enemyAiDic[static_cast<std::size_t>(index(GameId::Pocker))] = std::make_unique<PockerAI>();

    auto& game = parts.games->addChild("Pocker");
    auto& field = parts.world->addChild(std::string(PockerField::kObjectName)).add<PockerField>();
    field.trashPos = kTrash;
    auto& manager = game.add<PockerManager>();
    manager.table = parts.table;
    manager.field = &field;

    auto& user = game.addChild("PockerUser").add<PockerUser>();
    user.playerName = std::string(kUserName);
    user.playerUI = parts.userUi;
    user.handPosition = table::kUserHand;
    // The world node must already have a parent, since it is dereferenced here to serve as the
    // slot's canvas.
    user.slotController = &cardSlot(*parts.world->parent(), *parts.difficulty);
    auto& enemy = game.addChild("PockerEnemy").add<PockerEnemy>();
    enemy.playerUI = parts.mainUi;
    enemy.handPosition = table::kPartnerHand;
    enemy.talkManager = parts.table.talkManager;
    // The list names the base type because the two addresses have different types, from which auto
    // alone could deduce no list.
    for (auto* seat : std::initializer_list<PockerPlayer*>{&user, &enemy}) {
        seat->field = &field;
        seat->deck = parts.table.deckView;
    }
    manager.gamePlayers = {&user, &enemy};
    return game;
}
