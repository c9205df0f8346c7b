/*
 * Builds the level-list overlay: the viewed character's picture behind, a card with his icon,
 * name, level and points, the scrolling list of levels, and a button back to the profile. The
 * layout is made once here; small components placed on the objects are given pointers to the texts
 * and images that they fill. levelRow supplies the template from which CharaLvScrollView gets its
 * rows. The kind of overlay changes only one thing, the profile scene to which the back button
 * leads.
 */
#include "scenes/characters/CharacterLvListScene.h"

#include <string>

#include "characters/CharaPictures.h"
#include "characters/CharacterAssets.h"
#include "characters/CharacterPlate.h"
#include "characters/LevelList.h"
#include "characters/OverlayButtons.h"
#include "characters/ProfileHeader.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "scenes/characters/OverlayParts.h"

namespace {

using engine::Vec2;
using overlay::text;

// Gives the name of the profile scene that opened this list. Change leaves the switch and takes
// the return below it, which also serves any value outside the enum.
const char* profileFor(LevelListOverlay kind) {
    switch (kind) {
        case LevelListOverlay::Start: return "CharacterSelectStartProfileScene";
        case LevelListOverlay::Lounge: return "CharacterSelectLoungeProfileScene";
        case LevelListOverlay::Change: break;
    }
    return "CharacterSelectProfileScene";
}

// One row of the level list: the level on its plate, what it opens, and the heart points at which it begins.
engine::Template levelRow() {
    // The lambda dresses an empty root object as a row. It captures nothing, so the template can
    // be used after this function has returned.
    return {"LevelRow", [](engine::Object& root) {
                kit::Node row = root;
                // Across the row's 920 units, measured from its middle, the plate covers -435 to
                // -265, the words -230 to 290, the heart 308 to 352 and the points 353 to 443.
                // Widening one part means moving its neighbours.
                root.transform.size = {920, 128};
                engine::ShapeStyle paper{.kind = engine::ShapeKind::RoundedRect,
                                         .radius = 14,
                                         .fill = {engine::Color::rgb(0xFFFCF3), engine::Color::rgb(0xF7ECD4)},
                                         .edge = {engine::Color::rgb(0xD9B45A)},
                                         .edgeWidth = 2};
                root.add<engine::Image>(kit::shapeSprite(paper, {920, 128})).raycastTarget = false;
                auto& item = root.add<CharacterLvItem>();
                Vec2 plateSize{170, 64};
                kit::Node plate = kit::place(row, "LvHeader", plateSize, Vec2{-350, 0});
                item.lvHeaderImage = &plate.add<engine::Image>();
                item.lvHeaderImage->raycastTarget = false;
                item.lvHeaderText = &text(plate, "Text", {0, 1}, {130, 56}, theme::look::onWine);
                // Both looks of the plate are made at the same size, so the item can change from
                // one to the other without moving anything in the row.
                item.headerBgSpriteOn = kit::shapeSprite(engine::looks::lozenge(kit::Tone::Wine), plateSize);
                auto off = engine::looks::lozenge(kit::Tone::Navy);
                off.fill = {engine::Color::rgb(0x9A93A8), engine::Color::rgb(0x6E6880)};
                item.headerBgSpriteOff = kit::shapeSprite(off, plateSize);

                theme::Look words{
                    .size = 30, .color = theme::color::bodyText, .weight = 700, .align = engine::HAlign::Left};
                kit::Node description = kit::label(row, "", words, {.at = Vec2{30, 0}, .size = {520, 112}});
                item.descriptionText = description.get<engine::Text>();
                kit::Node heart = kit::place(row, "Heart", {44, 44}, Vec2{330, 0});
                item.heartImage = &heart.add<engine::Image>();
                item.heartImage->raycastTarget = false;
                item.heartIconSpriteOn = iconSprite(Icon::Heart);
                item.heartIconSpriteOff = iconSprite(Icon::HeartEmpty);
                theme::Look count{
                    .size = 32, .color = theme::color::headingText, .weight = 800, .align = engine::HAlign::Left};
                item.heartText = &text(row, "HeartText", {398, 0}, {90, 50}, count);
                // Colours are given here as text codes, unlike the Color values elsewhere in the
                // row; keep the leading # and six hex digits.
                item.colorCodeOn = "#740019";
                item.colorCodeOff = "#9A8C86";
            }};
}

}  // namespace

void buildCharacterLvListScene(engine::Scene& scene, LevelListOverlay kind) {
    const std::string self = scene.name();
    kit::Node canvas = overlay::canvas(scene);
    engine::Image& stand = overlay::alignedPicture(canvas, "Picture", {{0, 560}, 0.62f}, CharacterSource::Viewed);
    stand.object().add<CharaImageSet>();
    overlay::veil(canvas, 0.45f);

    // From top to bottom the card covers 705 to 375, the list 360 to -700 and the button row -778
    // to -902, so there are only 15 units between card and list.
    kit::Node main = kit::place(canvas, "MainPanel", theme::size::canvas, Vec2{});
    kit::heading(main, "レベル一覧", {.at = Vec2{0, 790}});

    kit::Node card = kit::panel(main, {.box = {.at = Vec2{0, 540}, .size = {980, 330}}});
    card->setName("LevelPanel");

    // His icon, with his arcanum behind it while the icon is not drawn.
    constexpr Vec2 kIcon{200, 200};
    kit::Node face = kit::place(card, "Face", kIcon, Vec2{-330, 0});
    kit::Node iconObject = kit::place(face, "Icon", kIcon, Vec2{});
    // This sits on the icon's own object and not on the face, so that hiding a blank icon leaves
    // the plate behind it in view.
    iconObject.add<HideIfBlank>();
    auto& icon = iconObject.add<engine::Image>();
    icon.raycastTarget = false;
    iconObject.add<CharaLvListIconChange>();
    kit::Node plateObject = kit::place(face, "Plate", kIcon, Vec2{});
    // The plate is made after the icon because it needs the icon's address, yet must be drawn
    // behind it. Moving it to the first place among the face's children does that.
    plateObject->setSiblingIndex(0);
    auto& plate = plateObject.add<CharacterPlate>();
    plate.picture = &icon;
    auto groundLook = engine::looks::panel(kit::Tone::Navy);
    groundLook.fill = {engine::Color::rgb(0xFFFFFF), engine::Color::rgb(0x8C8CA8)};
    groundLook.radius = 16;
    // A clear colour turns off the sparkle that the borrowed panel look may bring, leaving a plain
    // ground behind the numeral.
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
    auto& name = text(card, "Name", {110, 55}, {560, 76}, nameLook);
    name.object().add<CharaLvListNameChange>().textValue = &name;

    kit::Node badge = kit::place(card, "LevelBadge", {200, 66}, Vec2{-70, -35});
    badge.add<engine::Image>(kit::shapeSprite(engine::looks::lozenge(kit::Tone::Wine), {200, 66})).raycastTarget =
        false;
    auto levelLook = theme::look::onWine;
    auto& level = text(badge, "Level", {0, 1}, {150, 58}, levelLook);
    // The component that writes the level stands on an object of its own and reaches the text
    // through this pointer, so it does not depend on where the badge sits.
    card->addChild("LevelWidget").add<CharaProfLevelChange>().textValue = &level;

    kit::Node hearts = kit::place(card, "Hearts", {220, 66}, Vec2{170, -35});
    kit::place(hearts, "Heart", {56, 56}, Vec2{-80, 0}).add<engine::Image>(iconSprite(Icon::Heart)).raycastTarget =
        false;
    auto pointLook = theme::look::panelHeading;
    pointLook.align = engine::HAlign::Left;
    text(hearts, "Points", {30, 0}, {150, 60}, pointLook).object().add<CharaProfPointChange>();

    // The fifty levels, the reached ones bright.
    kit::Node sheet = overlay::listPanel(main, {0, -170}, {980, 1060});
    sheet->setName("LevelListPanel");
    kit::Node view = kit::place(sheet, "LevelScroll", {940, 1020}, Vec2{});
    auto& scroll = view.add<engine::ScrollView>();
    scroll.horizontal = false;
    kit::Node content = kit::place(view, "Content", {940, 1020}, Vec2{});
    auto& stack = content.add<engine::StackLayout>(engine::StackLayout::Direction::Vertical, 10);
    // The content grows with its rows, and that height is what the scroll view has to move over.
    // Without it the content would stay 1020 high, however many rows it held.
    stack.sizeToContent = true;
    stack.padding = {.top = 10, .bottom = 10};
    scroll.content = &content.object();
    // The same object is the scroll view's content and the parent given for new rows, so the rows
    // are stacked and scrolled together. At 128 high with gaps of 10, about seven show at once.
    auto& rows = content.add<CharaLvScrollView>();
    rows.listItem = levelRow();
    rows.parent = &content.object();

    kit::buttonRow(main,
                   {overlay::pressing<CharacterSelectBackButton>(
                       kit::secondary("戻る").named("CharaBackButton"), &CharacterSelectBackButton::OnClick,
                       [self, profile = std::string(profileFor(kind))](CharacterSelectBackButton& back) {
                           back.sceneName = profile;
                           back.currentSceneName = self;
                       })},
                   {.at = Vec2{0, -840}, .size = {980, 124}});
}
