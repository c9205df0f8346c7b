/*
 * Builds the character profile overlay in its three kinds: for a change of partner, for the first
 * start and for the lounge. Each has a carousel of characters, a card below it, a row of buttons
 * and a hidden zoom panel. The lounge's card is the book of entries, the others' the facts with
 * the album; both end in a child named Tools, to which the scene builder adds the voice, zoom and
 * level buttons. Components are joined by pointers once their targets exist, so the order of
 * building matters, and several children are found again by name.
 */
#include "scenes/characters/CharacterProfileScene.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "characters/CharaPictures.h"
#include "characters/CharaSelectVoiceStopAndPlay.h"
#include "characters/CharacterAssets.h"
#include "characters/CharacterChoice.h"
#include "characters/CharacterPlate.h"
#include "characters/CharacterProfileScroll.h"
#include "characters/CharacterSelectZoom.h"
#include "characters/OverlayButtons.h"
#include "characters/ProfileBook.h"
#include "characters/ProfileHeader.h"
#include "core/state/Constants.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "scenes/characters/OverlayParts.h"

namespace {

using Clothes = Constants::CLOTHES;
// The costume that each album picture shows, by album index.
constexpr std::array<Clothes, Constants::AlbumCount> kAlbumCostumes{
    Clothes::NORMAL, Clothes::SUPREME, Clothes::LEVEL_MAX, Clothes::CLOAK, Clothes::BIRTHDAY, Clothes::XMAS};

using engine::Vec2;
using overlay::text;

// The overlays that this one leads to and back to.
struct Routes {
    std::string list;  // the tiles, for the back button; empty for none
    // Whether the overlay gets a close button in its corner, apart from any back button.
    bool closes = false;
};

// Start has only a way back, the lounge only a close button, and Change has both. Change leaves
// the switch for the last return, which also covers any value outside the enum.
Routes routesFor(ProfileOverlay kind) {
    switch (kind) {
        case ProfileOverlay::Start: return {"CharacterSelectStartScene", false};
        case ProfileOverlay::Lounge: return {"", true};
        case ProfileOverlay::Change: break;
    }
    return {"CharacterSelectScene", true};
}

// The carousel of the 22 characters with its two arrows, and the controller that fills it.
void carousel(kit::Node parent) {
    kit::Node strip = kit::place(parent, "ProfileCarousel", {1080, 1500}, Vec2{0, overlay::kCarouselY});
    auto& pages = strip.add<engine::Carousel>();
    // With the loop on, the last character is followed by the first, so neither arrow comes to an
    // end.
    pages.loop = true;
    pages.showDots = false;
    auto& scroller = strip.add<CarouselScroller>();
    auto& view = strip.add<CharacterProfileScrollview>();
    // The view needs both parts: the scroller that moves the strip and the template for a cell.
    // The controller below is then given the view and not the carousel itself.
    view.scroller = &scroller;
    view.cellPrefab = overlay::profileCell();

    // Makes one arrow and returns its button. The button gets no action here, because the
    // controller receives it through its previous and next fields. The lambda borrows parent by
    // reference, which is fine as it is used only within this function.
    auto arrow = [&](const char* name, Vec2 at, bool flip) {
        kit::Node made = kit::iconButton(parent, Icon::Back, {}, {.at = at, .size = {96, 96}});
        made->setName(name);
        // There is one arrow picture, pointing back; the next arrow is the same one mirrored. This
        // relies on iconButton naming its picture child Icon.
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
    // The mask is on a frame that stays still while its child moves, so an enlarged picture is cut
    // at the canvas edge. On the moving object the mask would travel with the picture.
    frame.add<engine::RectMask>();
    kit::Node moving = kit::place(frame, "Zoom", theme::size::canvas, Vec2{});
    // Whatever should follow the fingers must be a child of this object. The hint and the close
    // button are children of the panel instead, so they keep their place and size.
    moving.add<CharacterSelectZoom>();
    engine::Image& picture = overlay::alignedPicture(moving, "ZoomImage", {{0, 520}, 0.75f}, CharacterSource::Viewed,
                                                     FaceAlign::Costume::Zoom);
    picture.object().add<CharaZoomImageSet>();
    kit::Node card = kit::place(moving, "Card", {600, 960}, Vec2{0, 160});
    // The card needs the picture's address and so is made after it, but belongs behind it; the
    // first place among the children puts it there.
    card->setSiblingIndex(0);
    auto& plate = card.add<CharacterPlate>();
    // The plate keeps pointers to the picture it stands in for and to its own ground, numeral and
    // title, which are set one by one as they are made.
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
    // The close button is bound to the same zoom component that opens the panel. That component
    // lives among the card's tools, outside this panel, so it must exist before this function is
    // called.
    kit::Node close = kit::iconButton(panel, Icon::Close, kit::bind(zoom, &CharacterSelectZoomButton::OnClickClose),
                                      {.at = Vec2{448, 838}, .size = {104, 104}});
    close->setName("ZoomCloseButton");
    return panel;
}

// His icon, level, name and job across the top of a card.
void header(kit::Node card, float top) {
    // The top argument is the height of the name's centre, measured from the middle of the card.
    // The icon hangs 10 below it and the job 62 below, so a caller moves the whole header with one
    // number.
    kit::Node iconFrame = kit::place(card, "CharaIcon", {124, 124}, Vec2{-400, top - 10});
    iconFrame.add<engine::Image>(kit::shapeSprite(engine::looks::knob(kit::Tone::Navy), {124, 124})).raycastTarget =
        false;
    kit::Node iconObject = kit::place(iconFrame, "Icon", {112, 112}, Vec2{});
    iconObject.add<HideIfBlank>();
    auto& icon = iconObject.add<engine::Image>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    // The component stands on the frame and points to the icon inside, so it is not on the object
    // that HideIfBlank may hide.
    iconFrame.add<CharaProfIconChange>().icon = &icon;

    auto& name = text(card, "Name", {90, top}, {600, 76}, theme::look::panelHeading);
    name.object().add<CharaLvListNameChange>().textValue = &name;
    kit::Node badge = kit::place(card, "LevelBadge", {170, 60}, Vec2{-235, top});
    badge.add<engine::Image>(kit::shapeSprite(engine::looks::lozenge(kit::Tone::Wine), {170, 60})).raycastTarget =
        false;
    auto& level = text(badge, "Level", {0, 1}, {124, 52}, theme::look::onWine);
    card->addChild("LevelWidget").add<CharaProfLevelChange>().textValue = &level;
    auto jobLook = theme::look::body;
    jobLook.align = engine::HAlign::Left;
    jobLook.size = 30;
    auto& job = text(card, "Job", {90, top - 62}, {600, 46}, jobLook);
    // Like the level, the job is written by a component on a separate child of the card that holds
    // only a pointer to the text.
    card->addChild("JobWidget").add<CharaProfJobChange>().textValue = &job;
}

// His heart points, which follow the carousel.
void hearts(kit::Node card, Vec2 at) {
    kit::Node row = kit::place(card, "Hearts", {200, 56}, at);
    kit::place(row, "Heart", {48, 48}, Vec2{-70, 0}).add<engine::Image>(iconSprite(Icon::Heart)).raycastTarget = false;
    auto look = theme::look::panelHeading;
    look.align = engine::HAlign::Left;
    look.size = 40;
    // The points component shares its object with the text and is given no pointer to it, so the
    // two must stay together.
    text(row, "Points", {40, 0}, {140, 56}, look).object().add<CharaProfPointChange>();
}

// What the carousel's character is, on ivory below his picture: who he is, what his level has opened of the daily
// reading, his own words, his album, and the ways to hear and see more.
kit::Node facts(kit::Node main) {
    kit::Node card = kit::panel(main, {.box = {.at = Vec2{0, -450}, .size = {980, 720}}});
    card->setName("ProfilePanel");
    // The rows below are measured from this line, 80 under the card's top edge at 360. The items
    // fall at 280 - 136 = 144, the introduction at 30 and the album at -100. The tools keep a
    // fixed place at -270, so moving this line down brings the album closer to them.
    constexpr float kTop = 280;
    header(card, kTop);
    hearts(card, {-350, kTop - 136});

    // The daily reading's items, as his level opens them.
    auto caption = theme::look::body;
    caption.size = 28;
    caption.align = engine::HAlign::Right;
    text(card, "ItemsCaption", {-20, kTop - 136}, {200, 44}, caption).setText("今日の占い");
    using Item = CharaProfFortuneTypeChange::DataType;
    constexpr std::array<std::pair<Item, const char*>, 3> kItems{
        {{Item::総, "総合運"}, {Item::金, "恋愛運"}, {Item::鍵, "鍵"}}};
    for (int i = 0; const auto& [type, words] : kItems) {
        // The counter advances inside this expression, so it must be used just once in each pass.
        // The tags fall at 160, 290 and 420; being 120 wide they leave gaps of 10, and the last
        // ends at 480, within the card's edge at 490.
        Vec2 at{160.f + 130 * i++, kTop - 136};
        kit::Node tag = kit::place(card, std::string("Item") + words, {120, 52}, at);
        tag.add<engine::Image>(kit::shapeSprite(engine::looks::lozenge(kit::Tone::Gold), {120, 52})).raycastTarget =
            false;
        auto look = theme::look::onGold;
        look.size = 26;
        text(tag, "Text", {0, 1}, {92, 44}, look).setText(words);
        // The component is put beside the tag and not on it, with the tag as its target, so it
        // stays in place whatever it does to the tag.
        auto& watch = card->addChild(std::string("ItemWidget") + words).add<CharaProfFortuneTypeChange>();
        watch.dataType = type;
        watch.target = &tag.object();
    }

    // His own introduction.
    auto words = theme::look::body;
    words.size = 30;
    kit::Node intro = kit::label(card, "", words, {.at = Vec2{0, kTop - 250}, .size = {880, 140}});
    intro->setName("Introduction");
    auto& introText = intro.add<CharaProfileChangeText>();
    // Number 45 is the introduction, the one after the entries 0 to 44 that the lounge's book
    // lists.
    introText.profileNo = 45;
    introText.textValue = intro.get<engine::Text>();

    // His album: a picture of each kind, bright once it has been opened.
    text(card, "AlbumCaption", {-380, kTop - 380}, {150, 44}, caption).setText("アルバム");
    for (int i = 0; i < Constants::AlbumCount; ++i) {
        // The names Album0, Album1 and so on, with the child Picture, are the path by which the
        // scene builder later finds the buttons to give them their action. Change them in both
        // places. The thumbs stand 104 apart from -250, so the sixth is at -250 + 520 = 270.
        kit::Node thumb = kit::place(card, "Album" + std::to_string(i), {88, 88}, Vec2{-250.f + 104 * i, kTop - 380});
        thumb.add<engine::Image>(kit::shapeSprite(engine::looks::knob(kit::Tone::Navy), {88, 88})).raycastTarget =
            false;
        kit::Node picture = kit::place(thumb, "Picture", {80, 80}, Vec2{});
        auto& image = picture.add<engine::Image>();
        image.preserveAspect = true;
        // Pressable once that picture is opened: it shows him close up in that costume.
        picture.add<engine::Button>().transition = engine::Button::Transition::None;
        // The index chooses the album picture here and the costume in kAlbumCostumes, so both must
        // keep the same order.
        picture.add<CharaProfileAlbumChange>().albumNumber = i;
    }

    // An empty strip for the buttons, which the scene builder finds by this name. The book has one
    // too, and a new kind of card would need it as well.
    kit::place(card, "Tools", {900, 110}, Vec2{0, -270});
    return card;
}

// How an entry unfolds: it grows to twice its height, its head rises, its text shows and its key fades.
std::shared_ptr<const engine::AnimatorController> unfolding() {
    using P = engine::AnimatedProperty;
    constexpr float kTime = 0.35f;
    // The sizes come from the component that also gives entry its sizes, so the movement starts
    // and ends at the heights used in the layout.
    const auto folded = CharaProfileLoungeChangeText::kFolded, unfolded = CharaProfileLoungeChangeText::kUnfolded;
    auto clip = std::make_shared<engine::AnimationClip>("prof_detail_open");
    // An empty path means the entry itself, and the others are names of children below it. They
    // must match the names that entry gives, or the clip will not reach those parts.
    clip->curve("", P::Height, {{0, folded.y, engine::Ease::Out}, {kTime, unfolded.y}});
    // Positions are measured from the entry's middle, so the head rises by half the growth and the
    // text sinks by as much. With a growth of 90 that is 45 each way, and the head stays at the
    // upper edge throughout.
    clip->curve("Head", P::PositionY, {{0, 0, engine::Ease::Out}, {kTime, (unfolded.y - folded.y) / 2}});
    clip->curve("Detail", P::PositionY, {{0, 0, engine::Ease::Out}, {kTime, -(unfolded.y - folded.y) / 2}});
    // The text is hidden while the entry is folded, so it is switched on at the very start, before
    // it has moved out from behind the head.
    clip->active("Detail", {{0, true}});
    // Only the alpha is changed, from 1 to 0 over the same time as the growth, so the key keeps
    // its colour. An object without an image is passed over.
    clip->custom("Head/Lock", {{0, 1}, {kTime, 0}}, [](engine::Object& lock, float alpha) {
        if (auto* key = lock.get<engine::Image>()) key->color.a = alpha;
    });
    auto controller = std::make_shared<engine::AnimatorController>();
    // This state has no clip, so it leaves the entry as it was built.
    controller->state({.name = "Idle"});
    controller->state({.name = "prof_detail_open", .clip = clip});
    return controller;
}

// One entry of the book, in the book's own units (an entry is 510 wide).
void entry(kit::Node list, int number) {
    // Entry 0 is built open and stays so; the others begin folded. That choice is repeated below
    // for the head, the text, the button and the animator, and the places must agree.
    const auto size = number == 0 ? CharaProfileLoungeChangeText::kUnfolded : CharaProfileLoungeChangeText::kFolded;
    kit::Node made = kit::place(list, "Entry" + std::to_string(number), size, Vec2{});
    engine::ShapeStyle paper{.kind = engine::ShapeKind::RoundedRect,
                             .radius = 10,
                             .fill = {engine::Color::rgb(0xFFFCF3), engine::Color::rgb(0xF7ECD4)},
                             .edge = {engine::Color::rgb(0xD9B45A)},
                             .edgeWidth = 2};
    made.add<engine::Image>(kit::shapeSprite(paper, size));
    auto& page = made.add<CharaProfileLoungeChangeText>();
    page.profileNo = number;

    // For the open entry the head is set where the animation would leave it: half of the height
    // that remains beside its own 90. A folded entry has its head in the middle.
    float headY = number == 0 ? (size.y - 90) / 2 : 0;
    kit::Node head = kit::place(made, "Head", {510, 90}, Vec2{0, headY});
    theme::Look titleLook{.size = 24, .color = theme::color::headingText, .weight = 800, .align = engine::HAlign::Left};
    page.textTitle = &text(head, "Title", {-30, 0}, {420, 60}, titleLook);
    kit::Node lock = kit::place(head, "Lock", {52, 52}, Vec2{215, 0});
    auto& key = lock.add<engine::Image>();
    key.preserveAspect = true;
    key.raycastTarget = false;
    // The key starts out clear, so nothing shows in its place until the page component has given
    // it a look.
    key.color = engine::kClear;
    page.lockImage = &key;

    kit::Node detail = kit::place(made, "Detail", {510, 90}, Vec2{0, number == 0 ? -45.f : 0.f});
    theme::Look body{.size = 20, .color = theme::color::bodyText, .weight = 600, .align = engine::HAlign::Left};
    kit::Node words = kit::label(detail, "", body, {.at = Vec2{-25, 0}, .size = {430, 84}});
    page.textValue = words.get<engine::Text>();
    kit::Node more =
        kit::iconButton(detail, Icon::Sparkle, kit::bind(page, &CharaProfileLoungeChangeText::OnClickPopup),
                        {.at = Vec2{220, 0}, .size = {48, 48}});
    more->setName("PopupButton");
    // A folded entry hides its text together with the popup button inside it, so neither can be
    // seen or pressed until the clip switches them on.
    if (number != 0) detail.hidden();

    // The first entry has nothing to unfold, so it gets neither the button over the whole entry
    // nor the animator.
    if (number == 0) return;
    auto& press = made.add<engine::Button>();
    press.transition = engine::Button::Transition::None;
    press.onClick.add(kit::bind(page, &CharaProfileLoungeChangeText::OnClick));
    // Each folding entry has a controller and clip of its own, made by this call.
    made.add<engine::Animator>(unfolding());
}

// The lounge's book: the entries that his level opens, one below the other, in a list that a finger scrolls. The
// card rises to just under the carousel's arrows and the book takes all of it between the header and the tools, so
// that the opened first entry and at least two more show whole.
kit::Node book(kit::Node main) {
    constexpr Vec2 kCard{980, 1090};
    // The card reaches from 280 down to -810. The arrows end at 330 - 48 = 282, just above it, and
    // the button row begins at -816, just below, so there is no room to make it higher.
    kit::Node card = kit::panel(main, {.box = {.at = Vec2{0, -265}, .size = kCard}});
    card->setName("ProfilePanel");
    constexpr float kTop = kCard.y / 2 - 80;
    header(card, kTop);
    hearts(card, {-350, kTop - 124});
    auto caption = theme::look::body;
    caption.size = 28;
    text(card, "BookCaption", {150, kTop - 124}, {520, 44}, caption)
        .setText("ハートを集めると、ブックの項目が開きます");

    // The book in its own units, scaled to the card.
    constexpr float kScale = 820.f / 510;
    // Both limits are in the card's units: the top is 465 - 176 = 289 and the bottom -545 + 205 =
    // -340, which leaves 629 for the book.
    constexpr float kBookTop = kTop - 176, kBookBottom = -kCard.y / 2 + 205;
    // The height is divided by the scale because the frame is scaled up again below: 629 / 1.608
    // is about 391 book units. Without the division the book would run over the tools.
    constexpr Vec2 kView{510, (kBookTop - kBookBottom) / kScale};
    kit::Node frame = kit::place(card, "Book", kView, Vec2{0, (kBookTop + kBookBottom) / 2});
    frame->transform.scale = {kScale, kScale};
    auto& view = frame.add<engine::ScrollView>();
    view.horizontal = false;
    kit::Node list = kit::place(frame, "Entries", {510, kView.y}, Vec2{});
    auto& stack = list.add<engine::StackLayout>(engine::StackLayout::Direction::Vertical, 6);
    // The list grows to the height of its 45 entries and follows them as they unfold, so the
    // entries below move down and the scroll view can still reach the last one.
    stack.sizeToContent = true;
    view.content = &list.object();
    // Entries 0 to 44 follow the levels; 45, the introduction, belongs to the partner choice.
    for (int number = 0; number < 45; ++number) entry(list, number);

    // The strip's middle is at -445 and its upper edge at -390, 50 below the end of the book.
    kit::place(card, "Tools", {900, 110}, Vec2{0, -kCard.y / 2 + 100});
    return card;
}

}  // namespace

void buildCharacterProfileScene(engine::Scene& scene, ProfileOverlay kind) {
    // The scene's name is copied, since several components are told which scene they belong to.
    const std::string self = scene.name();
    const Routes routes = routesFor(kind);
    kit::Node canvas = overlay::canvas(scene);
    // Only the lounge has this component, put on an object of its own at the scene's root.
    if (kind == ProfileOverlay::Lounge) scene.root().addChild("MainLounge").add<CharacterSelectLoungeMain>();
    overlay::veil(canvas, 0.5f);
    // One audio source serves both the sample button and the choice button, so the two speak
    // through the same channel.
    auto& voice = scene.root().addChild("CharaVoice").add<engine::AudioSource>();

    kit::Node main = kit::place(canvas, "SelectPanel", theme::size::canvas, Vec2{});
    // The carousel is made before the card and so lies beneath it where the two overlap, as the
    // strip is 1500 high.
    carousel(main);

    // From here on the two kinds of card are treated alike, which works because both provide
    // Tools. Only the album loop at the end depends on which one was built.
    kit::Node card = kind == ProfileOverlay::Lounge ? book(main) : facts(main);
    auto& sample = overlay::iconPressing<CharaSelectVoiceStopAndPlay>(
        card.child("Tools"), Icon::Play, {.at = Vec2{-330, 0}, .size = {100, 100}},
        kind == ProfileOverlay::Start ? &CharaSelectVoiceStopAndPlay::OnClickStartScene
                                      : &CharaSelectVoiceStopAndPlay::OnClick,
        "SampleVoiceButton");
    sample.audioSource = &voice;
    kit::Node tools = card.child("Tools");
    kit::label(tools, "ボイス", theme::look::body, {.at = Vec2{-212, 0}, .size = {140, 60}});

    // One component opens the panel, closes it and answers the album pictures. It has its own
    // object because it must exist before the button bound to it, and its two panels are filled in
    // near the end.
    auto& zoom = tools->addChild("ZoomControl").add<CharacterSelectZoomButton>();
    kit::button(tools,
                kit::secondary("拡大", kit::bind(zoom, &CharacterSelectZoomButton::OnClick)).named("CharaZoomButton"),
                {.at = Vec2{0, 0}, .size = {250, 100}});
    // The button component is the same in the three kinds; only the method called on a press
    // differs. Start and the lounge are named, and anything else takes the plain one.
    void (CharacterLvButton::*levels)() = kind == ProfileOverlay::Start    ? &CharacterLvButton::OnClickStartScene
                                          : kind == ProfileOverlay::Lounge ? &CharacterLvButton::OnClickLoungeScene
                                                                           : &CharacterLvButton::OnClick;
    kit::button(tools, overlay::pressing<CharacterLvButton>(kit::secondary("レベル一覧").named("LvListButton"), levels),
                {.at = Vec2{290, 0}, .size = {300, 100}});

    // Back to the tiles, and the choice.
    std::vector<kit::ButtonSpec> buttons;
    // The lounge has no list to go back to, so its row holds the choice button alone.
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
    // The button is not made here but described, and its component is reported back through this
    // pointer. The lambda writes to the local by reference, so it must run before this function
    // returns. It has to have run by the end of buttonRow, as the pointer is used without a test
    // below.
    CharacterChoice* choice = nullptr;
    buttons.push_back(overlay::pressing<CharacterChoice>(kit::primary("パートナーにする").named("ChoiceButton"), choose,
                                                         [&choice](CharacterChoice& made) { choice = &made; }));
    // The descriptions are moved into the row, so the vector is not to be read after this line.
    kit::Node row = kit::buttonRow(main, std::move(buttons), {.at = Vec2{0, -872}, .size = {980, 112}});

    // The partner already: a quiet plate over the button.
    kit::Node chosen = row.child("ChoiceButton");
    // The plate takes its size and position from the finished button, so it must come after
    // buttonRow, which decides them. It then covers the button exactly, whether the row holds one
    // button or two.
    kit::Node off = kit::place(row, "OffButton", chosen->transform.size, chosen->transform.position);
    auto offLook = engine::looks::lozenge(kit::Tone::Navy);
    offLook.fill = {engine::Color::rgb(0x3A3F6E), engine::Color::rgb(0x23264A)};
    off.add<engine::Image>(kit::shapeSprite(offLook, chosen->transform.size));
    text(off, "Label", {0, 2}, chosen->transform.size - Vec2{110, 16}, theme::look::onNavy).setText("パートナー設定中");
    // The plate is built in the three kinds and starts hidden.
    off.hidden();

    choice->sceneName = self;
    choice->audioSource = &voice;
    // At the first run nobody is the partner yet, so every man can be chosen.
    if (kind != ProfileOverlay::Start) choice->offButton = &off.object();
    // The choice component also gets the whole select panel, the parent of the carousel, the card
    // and the buttons, but not of the zoom panel.
    choice->mainPanel = &main.object();

    if (routes.closes) {
        auto close = kind == ProfileOverlay::Lounge ? &CharacterSelectCloseButton::OnClickLounge
                                                    : &CharacterSelectCloseButton::OnClick;
        // The close button is added to the select panel last, so it lies above the carousel and
        // the card. It is part of that panel and goes with it when the panel is hidden.
        overlay::iconPressing<CharacterSelectCloseButton>(main, Icon::Close, {.at = Vec2{448, 838}, .size = {104, 104}},
                                                          close, "CharaCloseButton")
            .sceneName = self;
    }

    // The zoom component can be completed only now that both panels exist. The zoom panel is a
    // child of the canvas and not of the select panel, so one can be hidden while the other shows;
    // being made later, it lies on top.
    zoom.selectPanel = &main.object();
    zoom.zoomPanel = &zoomPanel(canvas, zoom).hidden().object();
    // Only the facts card has these pictures. On the lounge's book the search finds nothing, so
    // the loop does no work there and needs no test of the kind.
    for (int album = 0; album < Constants::AlbumCount; ++album)
        if (auto* picture = card->find("Album" + std::to_string(album) + "/Picture"))
            picture->get<engine::Button>()->onClick.add(
                [&zoom, costume = kAlbumCostumes[static_cast<std::size_t>(album)]] {
                    // The costume is copied into the lambda for each picture, so album 3 passes
                    // the number of CLOAK and not its own index. The zoom component is held by
                    // reference and must last as long as the pictures can be pressed.
                    zoom.OnClickAlbum(static_cast<int>(costume));
                });

    // At a change over the hub or a reading, the new partner shows as that screen will draw him while this fades.
    if (kind == ProfileOverlay::Change)
        choice->dummyPanel = &overlay::partnerCopy(canvas, "DummyPanel").hidden().object();
}
