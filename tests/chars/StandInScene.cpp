/*
 * Builds the partner's screen in code and registers it under its scene name. build() lays out the
 * picture, the plate behind it, the name, the level and the change button, and hands the parts
 * that depend on the partner to the components that redraw them. CharacterChangeWatch ties these
 * together: after a change it has the picture and the icon to redraw, and its event calls
 * StandInMain::ShowPartner() for the texts.
 */
#include "StandInScene.h"

#include "StandInMain.h"

#include "characters/CharaPictures.h"
#include "characters/CharacterAssets.h"
#include "characters/CharacterChangeButton.h"
#include "characters/CharacterChangeWatch.h"
#include "characters/CharacterPlate.h"
#include "engine/motion/CutoutFade.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "scenes/characters/OverlayParts.h"

namespace chars {
namespace {

using engine::Vec2;

// The partner's arcanum on his colour, behind his picture while the picture is not drawn.
void partnerPlate(kit::Node parent, engine::Image& picture, Vec2 at) {
    // The card, its ground and the generated shape share this size, so the shape is drawn
    // unstretched with its corners round.
    constexpr Vec2 kCard{560, 900};
    kit::Node card = kit::place(parent, "Card", kCard, at);
    auto& plate = card.add<CharacterPlate>();
    plate.source = CharacterSource::Partner;
    plate.picture = &picture;
    auto look = engine::looks::panel(kit::Tone::Navy);
    look.fill = {engine::Color::rgb(0xFFFFFF), engine::Color::rgb(0x8C8CA8)};
    look.radius = 40;
    look.hairline = engine::palette::goldLight;
    kit::Node ground = kit::place(card, "Ground", kCard, Vec2{});
    plate.ground = &ground.add<engine::Image>(kit::shapeSprite(look, kCard));
    // The ground is decoration and must not catch presses.
    plate.ground->raycastTarget = false;
    auto numeral = theme::textStyle(theme::look::latin);
    numeral.size = 160;
    numeral.letterSpacing = 10;
    numeral.outline = {engine::Color::rgb(0x0B0A26, 0.6f), 3};
    // This text and the title start empty because their words depend on the partner. The plate
    // component holds pointers to both.
    plate.numeral = &kit::place(card, "Numeral", {520, 230}, Vec2{0, 70}).add<engine::Text>("", numeral);
    auto title = theme::textStyle(theme::look::latin);
    title.size = 38;
    // The title stays on one line and shrinks to the 500 wide box, so a long one does not run off
    // the card.
    title.wrap = false;
    title.overflow = engine::Overflow::Shrink;
    plate.title = &kit::place(card, "Title", {500, 60}, Vec2{0, -220}).add<engine::Text>("", title);
}

void build(engine::Scene& scene) {
    kit::Node canvas = kit::screen(scene, Backdrop::Hall);
    auto& main = kit::screenMain<StandInMain>(scene);
    engine::Image& picture = overlay::standingPicture(canvas, "Partner", overlay::kHubStand);
    partnerPlate(canvas, picture, overlay::kHubStand.face + Vec2{0, -250});
    // The plate needs the picture to exist first, which leaves the card as the later sibling and
    // so drawn on top. Moving the picture to the end brings it in front again.
    picture.object().setAsLastSibling();
    auto& partner = picture.object().add<CharaChange>();
    partner.screenCharImage = &picture;
    partner.faceOffsetX = true;
    partner.faceOffsetY = true;

    kit::titleBar(canvas, "パートナー");

    kit::Node name = kit::banner(canvas, "", {.at = Vec2{-140, -330}, .size = {700, 110}});
    // The tests find objects by name. "PartnerName", "Partner" and "ChangeButton" are all looked
    // up there, so a new name here has to be carried over.
    name->setName("PartnerName");
    main.nameText = name.child("Text").get<engine::Text>();
    kit::Node badge = kit::place(canvas, "LevelBadge", {200, 66}, Vec2{-140, -430});
    badge.add<engine::Image>(kit::shapeSprite(engine::looks::lozenge(kit::Tone::Navy), {200, 66})).raycastTarget =
        false;
    auto level = theme::textStyle(theme::look::onNavy);
    main.levelText = &kit::place(badge, "Level", {150, 58}, Vec2{0, 1}).add<engine::Text>("", level);

    // The change button: the partner's face in a gold ring, over a plain knob while the face is not drawn.
    constexpr float kKnob = 190;
    kit::Node change = kit::iconButton(canvas, Icon::Heart, {}, {.at = Vec2{370, -560}, .size = {kKnob, kKnob}});
    change->setName("ChangeButton");
    kit::Node face = kit::place(change, "Face", {160, 160}, Vec2{});
    face.add<HideIfBlank>();
    auto& faceImage = face.add<engine::Image>();
    // The face lies over the knob; if it caught presses, they would not reach the button beneath.
    faceImage.raycastTarget = false;
    auto& icon = change.add<CharaIconChange>();
    icon.icon = &faceImage;
    auto& opener = change.add<CharacterChangeButton>();
    change.get<engine::Button>()->onClick.add(kit::bind(opener, &CharacterChangeButton::OnClick));
    kit::label(canvas, "パートナー変更", theme::look::caption, {.at = Vec2{370, -690}, .size = {300, 50}});

    // Whatever shows the partner has to be entered here. A picture, icon or text left out would
    // keep showing the former partner after a change. The watch sits on the controller's object,
    // where the tests look for it.
    auto& watch = main.object().add<CharacterChangeWatch>();
    watch.pictures.emplace_back(&partner);
    watch.icons.emplace_back(&icon);
    watch.onPartnerChanged.add(kit::bind(main, &StandInMain::ShowPartner));
}

}  // namespace

// Only ties build() to the name; the objects are made when the scene is opened.
void defineStandInScene(engine::SceneManager& scenes) {
    scenes.define("CharacterStandInScene", build);
}

}  // namespace chars
