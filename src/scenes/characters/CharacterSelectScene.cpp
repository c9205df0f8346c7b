/*
 * Lays out the screen of character tiles: a veil over the canvas, a heading, a scrolling grid in a
 * panel and a row of buttons. The overlay kind is the one switch: it picks the words, what a tile
 * press does, which buttons appear and whether the partner is drawn behind. The tiles are not
 * created here; the list component receives a template for them and the grid object as their
 * parent.
 */
#include "scenes/characters/CharacterSelectScene.h"

#include <string>
#include <vector>

#include "characters/CharaSelectScrollView.h"
#include "characters/CharacterChoice.h"
#include "characters/OverlayButtons.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "scenes/characters/OverlayParts.h"

namespace {

using engine::Vec2;

struct Words {
    const char* heading;
    const char* caption;
};

// There is no default case, so a compiler that checks enum switches can point out a new kind.
// Until it gets a case, such a kind falls through to the Change words.
Words wordsFor(SelectOverlay kind) {
    switch (kind) {
        case SelectOverlay::Start: return {"パートナー選択", "あなたを占うパートナーを選んでください"};
        case SelectOverlay::Game: return {"パートナー変更", "ゲームで一緒に遊ぶパートナーを選んでください"};
        case SelectOverlay::Change: break;
    }
    return {"パートナー変更", "一緒に過ごすパートナーを選んでください"};
}

overlay::TileAction tileFor(SelectOverlay kind) {
    switch (kind) {
        case SelectOverlay::Start: return overlay::TileAction::Start;
        case SelectOverlay::Game: return overlay::TileAction::Game;
        case SelectOverlay::Change: break;
    }
    return overlay::TileAction::Select;
}

}  // namespace

void buildCharacterSelectScene(engine::Scene& scene, SelectOverlay kind) {
    // The name is kept as a string of its own, which the button lambdas copy. One builder serves
    // several registered names, so the buttons must be told which scene they belong to.
    const std::string self = scene.name();
    kit::Node canvas = overlay::canvas(scene);
    // Only a screen that shows the partner is copied: the first run has none yet.
    if (kind != SelectOverlay::Start) overlay::partnerCopy(canvas, "DummyChara");
    // Comes after the partner's copy, so that it dims the copy too.
    overlay::veil(canvas);

    kit::Node main = kit::place(canvas, "MainPanel", theme::size::canvas, Vec2{});
    Words words = wordsFor(kind);
    kit::heading(main, words.heading, {.at = Vec2{0, 790}});
    kit::label(main, words.caption, theme::look::caption, {.at = Vec2{0, 708}, .size = {960, 50}});

    constexpr Vec2 kPanel{1010, 1330};
    constexpr float kPanelY = -12;
    kit::Node panel = overlay::listPanel(main, {0, kPanelY}, kPanel);
    kit::Node view = kit::place(panel, "ScrollView", kPanel - Vec2{40, 44}, Vec2{});
    view.add<engine::ScrollView>().horizontal = false;
    kit::Node tiles = kit::place(view, "Tiles", {kPanel.x - 40, kPanel.y - 44}, Vec2{});
    auto& grid = tiles.add<engine::GridLayout>(overlay::kTileSize, 4, Vec2{26, 24});
    // The last row can scroll to 64 above the view's bottom edge, so it meets only the upper 16 of
    // the 80 high fade. The 16 on top leaves room for the tile's heart, which rises 12 above the
    // tile.
    grid.padding = {.top = 16, .bottom = 64};
    grid.alignment = engine::Alignment::UpperCenter;
    // The grid starts at the view's own size and has to grow with its tiles, or there would be
    // nothing to scroll.
    grid.sizeToContent = true;

    // The rows below the view fade into the panel rather than stop at its edge.
    constexpr float kFadeHeight = 80;
    // A child of the panel and not of the tiles, so it stays put while they scroll. Its centre is
    // at -643 + 40 = -603, which puts its lower edge on the view's.
    kit::Node fade =
        kit::place(panel, "ListFade", {kPanel.x - 40, kFadeHeight}, Vec2{0, -(kPanel.y - 44) / 2 + kFadeHeight / 2});
    engine::ShapeStyle veil{.kind = engine::ShapeKind::RoundedRect,
                            .radius = 12,
                            .fill = {engine::Color::rgb(0x0E1238, 0.f), engine::Color::rgb(0x0E1238, 0.96f)}};
    // Without raycasts the strip lets presses through to the tiles beneath it.
    fade.add<engine::Image>(kit::shapeSprite(veil, {kPanel.x - 40, kFadeHeight})).raycastTarget = false;

    auto& list = main.add<CharaSelectScrollView>();
    list.listItem = overlay::tile(tileFor(kind));
    list.parent = &tiles.object();

    // Change gets close and random, Game only close, and Start only random with its own handler,
    // so the first run offers no way to close from this row.
    std::vector<kit::ButtonSpec> buttons;
    if (kind != SelectOverlay::Start)
        buttons.push_back(overlay::pressing<CharacterSelectCloseButton>(
            kit::secondary("閉じる").named("CharaCloseButton"), &CharacterSelectCloseButton::OnClick,
            [self](CharacterSelectCloseButton& close) { close.sceneName = self; }));
    if (kind == SelectOverlay::Change)
        buttons.push_back(overlay::pressing<CharacterChoiceRandom>(
            kit::primary("おまかせ").named("RandomButton"), &CharacterChoiceRandom::OnClick,
            [self](CharacterChoiceRandom& random) { random.sceneName = self; }));
    if (kind == SelectOverlay::Start)
        buttons.push_back(overlay::pressing<CharacterChoiceRandom>(
            kit::primary("おまかせで決める").named("RandomButton"), &CharacterChoiceRandom::OnClickStartScene,
            [self](CharacterChoiceRandom& random) { random.sceneName = self; }));
    kit::buttonRow(main, std::move(buttons), {.at = Vec2{0, -810}, .size = {980, 124}});
}
