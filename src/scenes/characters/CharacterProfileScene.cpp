#include "scenes/characters/CharacterProfileScene.h"

#include <string>
#include <vector>

#include "characters/CharaPictures.h"
#include "characters/CharaSelectVoiceStopAndPlay.h"
#include "characters/CharacterChoice.h"
#include "characters/CharacterPlate.h"
#include "characters/CharacterProfileScroll.h"
#include "characters/CharacterSelectZoom.h"
#include "characters/OverlayButtons.h"
#include "characters/ProfileHeader.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "scenes/characters/OverlayParts.h"

namespace {

using engine::Vec2;

// The overlays that this one leads to and back to.
struct Routes {
    std::string list;  // the tiles, for the back button; empty for none
    bool closes = false;
};

Routes routesFor(ProfileOverlay kind) {
    switch (kind) {
        case ProfileOverlay::Start: return {"CharacterSelectStartScene", false};
        case ProfileOverlay::Lounge: return {"", true};
        case ProfileOverlay::Change: break;
    }
    return {"CharacterSelectScene", true};
}

engine::Text& text(kit::Node parent, std::string name, Vec2 at, Vec2 size, const theme::Look& look) {
    kit::Node made = kit::place(parent, std::move(name), size, at);
    engine::TextStyle style = theme::textStyle(look);
    style.wrap = false;
    style.overflow = engine::Overflow::Shrink;
    return made.add<engine::Text>("", style);
}

// The carousel of the 22 characters with its two arrows, and the controller that fills it.
void carousel(kit::Node parent) {
    kit::Node strip = kit::place(parent, "ProfileCarousel", {1080, 1500}, Vec2{0, overlay::kCarouselY});
    auto& pages = strip.add<engine::Carousel>();
    pages.loop = true;
    pages.showDots = false;
    auto& scroller = strip.add<CarouselScroller>();
    auto& view = strip.add<CharacterProfileScrollview>();
    view.scroller = &scroller;
    view.cellPrefab = overlay::profileCell();

    auto arrow = [&](const char* name, Vec2 at, bool flip) {
        kit::Node made = kit::iconButton(parent, Icon::Back, {}, {.at = at, .size = {96, 96}});
        made->setName(name);
        if (flip) made.child("Icon").get<engine::Image>()->flipX = true;
        return made.get<engine::Button>();
    };
    auto& controller = parent->addChild("ScrollController").add<CharacterProfileScrollController>();
    controller.charaProfScrollview = &view;
    controller.prevCellButton = arrow("PrevCharaButton", {-462, 330}, false);
    controller.nextCellButton = arrow("NextCharaButton", {462, 330}, true);
}

// The zoom panel: the viewed character alone, which the fingers move and pinch.
kit::Node zoomPanel(kit::Node canvas, CharacterSelectZoomButton& zoom) {
    kit::Node panel = kit::place(canvas, "ZoomPanel", theme::size::canvas, Vec2{});
    overlay::veil(panel, 0.8f);
    kit::Node frame = kit::place(panel, "ZoomFrame", theme::size::canvas, Vec2{});
    frame.add<engine::RectMask>();
    kit::Node moving = kit::place(frame, "Zoom", theme::size::canvas, Vec2{});
    moving.add<CharacterSelectZoom>();
    engine::Image& picture = overlay::alignedPicture(moving, "ZoomImage", {{0, 520}, 0.75f}, CharacterSource::Viewed,
                                                     FaceAlign::Costume::Zoom);
    picture.object().add<CharaZoomImageSet>();
    kit::Node card = kit::place(moving, "Card", {600, 960}, Vec2{0, 160});
    card->setSiblingIndex(0);
    auto& plate = card.add<CharacterPlate>();
    plate.picture = &picture;
    kit::Node ground = kit::place(card, "Ground", {600, 960}, Vec2{});
    auto look = engine::looks::panel(kit::Tone::Navy);
    look.fill = {engine::Color::rgb(0xFFFFFF), engine::Color::rgb(0x8C8CA8)};
    look.radius = 40;
    look.hairline = engine::palette::goldLight;
    auto& groundImage = ground.add<engine::Image>(kit::shapeSprite(look, {600, 960}));
    groundImage.raycastTarget = false;
    plate.ground = &groundImage;
    auto numeralLook = theme::look::latin;
    numeralLook.size = 170;
    numeralLook.letterSpacing = 10;
    numeralLook.outline = {engine::Color::rgb(0x0B0A26, 0.6f), 3};
    plate.numeral = &text(card, "Numeral", {0, 70}, {560, 240}, numeralLook);
    auto titleLook = theme::look::latin;
    titleLook.size = 40;
    plate.title = &text(card, "Title", {0, -230}, {520, 64}, titleLook);

    kit::label(panel, "2本の指で拡大、1本の指で動かせます", theme::look::caption,
               {.at = Vec2{0, -860}, .size = {900, 50}});
    kit::Node close = kit::iconButton(panel, Icon::Close, kit::bind(zoom, &CharacterSelectZoomButton::OnClickClose),
                                      {.at = Vec2{448, 838}, .size = {104, 104}});
    close->setName("ZoomCloseButton");
    return panel;
}

}  // namespace

void buildCharacterProfileScene(engine::Scene& scene, ProfileOverlay kind) {
    const std::string self = scene.name();
    const Routes routes = routesFor(kind);
    kit::Node canvas = overlay::canvas(scene);
    overlay::veil(canvas, 0.5f);
    auto& voice = scene.root().addChild("CharaVoice").add<engine::AudioSource>();

    kit::Node main = kit::place(canvas, "SelectPanel", theme::size::canvas, Vec2{});
    carousel(main);

    // What the carousel's character is, on ivory below his picture.
    kit::Node card = kit::panel(main, {.box = {.at = Vec2{0, -500}, .size = {980, 440}}});
    card->setName("ProfilePanel");
    auto& name = text(card, "Name", {0, 132}, {760, 76}, theme::look::panelHeading);
    name.object().add<CharaLvListNameChange>().textValue = &name;
    auto jobLook = theme::look::body;
    jobLook.align = engine::HAlign::Centre;
    jobLook.size = 32;
    auto& job = text(card, "Job", {0, 66}, {860, 50}, jobLook);
    card->addChild("JobWidget").add<CharaProfJobChange>().textValue = &job;

    kit::Node badge = kit::place(card, "LevelBadge", {190, 64}, Vec2{-372, 132});
    badge.add<engine::Image>(kit::shapeSprite(engine::looks::lozenge(kit::Tone::Wine), {190, 64})).raycastTarget =
        false;
    auto levelLook = theme::look::onWine;
    auto& level = text(badge, "Level", {0, 1}, {140, 56}, levelLook);
    card->addChild("LevelWidget").add<CharaProfLevelChange>().textValue = &level;

    // Sample voice, close-up and level list, side by side.
    kit::Node tools = kit::place(card, "Tools", {900, 110}, Vec2{0, -60});
    auto& sample = overlay::iconPressing<CharaSelectVoiceStopAndPlay>(
        tools, Icon::Play, {.at = Vec2{-330, 0}, .size = {100, 100}},
        kind == ProfileOverlay::Start ? &CharaSelectVoiceStopAndPlay::OnClickStartScene
                                      : &CharaSelectVoiceStopAndPlay::OnClick,
        "SampleVoiceButton");
    sample.audioSource = &voice;
    kit::label(tools, "ボイス", theme::look::body, {.at = Vec2{-212, 0}, .size = {140, 60}});

    auto& zoom = tools->addChild("ZoomControl").add<CharacterSelectZoomButton>();
    kit::button(tools,
                kit::secondary("拡大", kit::bind(zoom, &CharacterSelectZoomButton::OnClick)).named("CharaZoomButton"),
                {.at = Vec2{0, 0}, .size = {250, 100}});
    void (CharacterLvButton::*levels)() = kind == ProfileOverlay::Start    ? &CharacterLvButton::OnClickStartScene
                                          : kind == ProfileOverlay::Lounge ? &CharacterLvButton::OnClickLoungeScene
                                                                           : &CharacterLvButton::OnClick;
    kit::button(tools, overlay::pressing<CharacterLvButton>(kit::secondary("レベル一覧").named("LvListButton"), levels),
                {.at = Vec2{290, 0}, .size = {300, 100}});

    // Back to the tiles, and the choice.
    std::vector<kit::ButtonSpec> buttons;
    if (!routes.list.empty())
        buttons.push_back(overlay::pressing<CharacterSelectBackButton>(
            kit::secondary("戻る").named("CharaBackButton"), &CharacterSelectBackButton::OnClick,
            [list = routes.list, self](CharacterSelectBackButton& back) {
                back.sceneName = list;
                back.currentSceneName = self;
            }));
    void (CharacterChoice::*choose)() = kind == ProfileOverlay::Start    ? &CharacterChoice::OnClickStartScene
                                        : kind == ProfileOverlay::Lounge ? &CharacterChoice::OnClickLoungeScene
                                                                         : &CharacterChoice::OnClick;
    CharacterChoice* choice = nullptr;
    buttons.push_back(overlay::pressing<CharacterChoice>(kit::primary("パートナーにする").named("ChoiceButton"), choose,
                                                         [&choice](CharacterChoice& made) { choice = &made; }));
    kit::Node row = kit::buttonRow(main, std::move(buttons), {.at = Vec2{0, -820}, .size = {980, 124}});

    // The partner already: a quiet plate over the button.
    kit::Node chosen = row.child("ChoiceButton");
    kit::Node off = kit::place(row, "OffButton", chosen->transform.size, chosen->transform.position);
    auto offLook = engine::looks::lozenge(kit::Tone::Navy);
    offLook.fill = {engine::Color::rgb(0x3A3F6E), engine::Color::rgb(0x23264A)};
    off.add<engine::Image>(kit::shapeSprite(offLook, chosen->transform.size));
    text(off, "Label", {0, 2}, chosen->transform.size - Vec2{110, 16}, theme::look::onNavy).setText("パートナー設定中");
    off.hidden();

    choice->sceneName = self;
    choice->audioSource = &voice;
    // At the first run nobody is the partner yet, so every man can be chosen.
    if (kind != ProfileOverlay::Start) choice->offButton = &off.object();
    choice->mainPanel = &main.object();

    if (routes.closes) {
        auto close = kind == ProfileOverlay::Lounge ? &CharacterSelectCloseButton::OnClickLounge
                                                    : &CharacterSelectCloseButton::OnClick;
        overlay::iconPressing<CharacterSelectCloseButton>(main, Icon::Close, {.at = Vec2{448, 838}, .size = {104, 104}},
                                                          close, "CharaCloseButton")
            .sceneName = self;
    }

    zoom.selectPanel = &main.object();
    zoom.zoomPanel = &zoomPanel(canvas, zoom).hidden().object();

    // At a change over the hub or a reading, the new partner shows as that screen will draw him while this fades.
    if (kind == ProfileOverlay::Change)
        choice->dummyPanel = &overlay::partnerCopy(canvas, "DummyPanel").hidden().object();
}
