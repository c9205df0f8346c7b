#include "scenes/characters/CharacterLvListScene.h"

#include <string>

#include "characters/CharaPictures.h"
#include "characters/CharacterAssets.h"
#include "characters/CharacterPlate.h"
#include "characters/OverlayButtons.h"
#include "characters/ProfileHeader.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "scenes/characters/OverlayParts.h"

namespace {

using engine::Vec2;

const char* profileFor(LevelListOverlay kind) {
    switch (kind) {
        case LevelListOverlay::Start: return "CharacterSelectStartProfileScene";
        case LevelListOverlay::Lounge: return "CharacterSelectLoungeProfileScene";
        case LevelListOverlay::Change: break;
    }
    return "CharacterSelectProfileScene";
}

engine::Text& text(kit::Node parent, std::string name, Vec2 at, Vec2 size, theme::Look look) {
    kit::Node made = kit::place(parent, std::move(name), size, at);
    engine::TextStyle style = theme::textStyle(look);
    style.wrap = false;
    style.overflow = engine::Overflow::Shrink;
    return made.add<engine::Text>("", style);
}

}  // namespace

void buildCharacterLvListScene(engine::Scene& scene, LevelListOverlay kind) {
    const std::string self = scene.name();
    kit::Node canvas = overlay::canvas(scene);
    engine::Image& stand = overlay::alignedPicture(canvas, "Picture", {{0, 560}, 0.62f}, CharacterSource::Viewed);
    stand.object().add<CharaImageSet>();
    overlay::veil(canvas, 0.45f);

    kit::Node main = kit::place(canvas, "MainPanel", theme::size::canvas, Vec2{});
    kit::heading(main, "レベル一覧", {.at = Vec2{0, 790}});

    kit::Node card = kit::panel(main, {.box = {.at = Vec2{0, -430}, .size = {980, 620}}});
    card->setName("LevelPanel");

    // His icon, with his arcanum behind it while the icon is not drawn.
    constexpr Vec2 kIcon{200, 200};
    kit::Node face = kit::place(card, "Face", kIcon, Vec2{-330, 150});
    kit::Node iconObject = kit::place(face, "Icon", kIcon, Vec2{});
    iconObject.add<HideIfBlank>();
    auto& icon = iconObject.add<engine::Image>();
    icon.raycastTarget = false;
    iconObject.add<CharaLvListIconChange>();
    kit::Node plateObject = kit::place(face, "Plate", kIcon, Vec2{});
    plateObject->setSiblingIndex(0);
    auto& plate = plateObject.add<CharacterPlate>();
    plate.picture = &icon;
    auto groundLook = engine::looks::panel(kit::Tone::Navy);
    groundLook.fill = {engine::Color::rgb(0xFFFFFF), engine::Color::rgb(0x8C8CA8)};
    groundLook.radius = 16;
    groundLook.sparkle = engine::kClear;
    kit::Node ground = kit::place(plateObject, "Ground", kIcon, Vec2{});
    plate.ground = &ground.add<engine::Image>(kit::shapeSprite(groundLook, kIcon));
    plate.ground->raycastTarget = false;
    auto numeral = theme::look::latin;
    numeral.size = 64;
    numeral.outline = {engine::Color::rgb(0x0B0A26, 0.6f), 3};
    plate.numeral = &text(plateObject, "Numeral", {0, 0}, {180, 90}, numeral);

    auto nameLook = theme::look::panelHeading;
    nameLook.align = engine::HAlign::Left;
    auto& name = text(card, "Name", {110, 200}, {560, 76}, nameLook);
    name.object().add<CharaLvListNameChange>().textValue = &name;

    kit::Node badge = kit::place(card, "LevelBadge", {200, 66}, Vec2{-70, 110});
    badge.add<engine::Image>(kit::shapeSprite(engine::looks::lozenge(kit::Tone::Wine), {200, 66})).raycastTarget =
        false;
    auto levelLook = theme::look::onWine;
    auto& level = text(badge, "Level", {0, 1}, {150, 58}, levelLook);
    card->addChild("LevelWidget").add<CharaProfLevelChange>().textValue = &level;

    kit::Node hearts = kit::place(card, "Hearts", {220, 66}, Vec2{170, 110});
    kit::place(hearts, "Heart", {56, 56}, Vec2{-80, 0}).add<engine::Image>(iconSprite(Icon::Heart)).raycastTarget =
        false;
    auto pointLook = theme::look::panelHeading;
    pointLook.align = engine::HAlign::Left;
    text(hearts, "Points", {30, 0}, {150, 60}, pointLook).object().add<CharaProfPointChange>();

    kit::label(card, "ハートポイントが貯まるとレベルが上がり、プロフィールやボイスが解放されます。", theme::look::body,
               {.at = Vec2{0, -100}, .size = {840, 170}});

    kit::buttonRow(main,
                   {overlay::pressing<CharacterSelectBackButton>(
                       kit::secondary("戻る").named("CharaBackButton"), &CharacterSelectBackButton::OnClick,
                       [self, profile = std::string(profileFor(kind))](CharacterSelectBackButton& back) {
                           back.sceneName = profile;
                           back.currentSceneName = self;
                       })},
                   {.at = Vec2{0, -820}, .size = {980, 124}});
}
