/*
 * Builds the card table's scene in code: the canvas with its seats, header and dialogs, the world
 * the cards lie in, and the controllers that run them. The helpers each make one piece, add its
 * component and store pointers to the piece's images and texts in that component's fields.
 * buildCardGameScene calls them roughly from back to front and links the controllers to the pieces
 * and to each other. It then gathers the shared parts in a TableParts and runs the game builders
 * with it, handing their results to GameContoller by game id.
 */
#include <array>
#include <string>

#include "cardgame/CardGameDifficulty.h"
#include "cardgame/ReverseMode.h"
#include "cardgame/cards/DeckView.h"
#include "cardgame/dialogs/GameSuspendDialog.h"
#include "cardgame/table/CardGameResultController.h"
#include "cardgame/table/CardGameSoundManager.h"
#include "cardgame/table/CardGameUiController.h"
#include "cardgame/table/SystemMessage.h"
#include "cardgame/table/TableCamera.h"
#include "cardgame/talk/CardGameTalkManager.h"
#include "cardgame/unit/GameContoller.h"
#include "cardgame/unit/GameRewardManager.h"
#include "core/media/BundleAssets.h"
#include "core/media/Resources.h"
#include "core/state/AppSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "scenes/Kit.h"
#include "scenes/cardgame/CardGameTable.h"
#include "scenes/cardgame/HowToDialog.h"

namespace {

using engine::Vec2;
using kit::Node;
using namespace CardGame;
namespace color = theme::color;

// The games on the table by game id; an empty slot is a game still to come, and the table stays empty for it.
constexpr std::array<GameBuilder, kGameKinds> kGames{&buildMemoryGame,   &buildBlackJackGame, &buildPageOneGame,
                                                     &buildPockerGame,   &buildSpeedGame,     &buildPigtailGame,
                                                     &buildPresidentGame};

// With no BundleAssets to be found the result is an empty sprite, so the scene can still be built
// without its pictures.
engine::Sprite bundleSprite(std::string_view bundle, const std::string& name) {
    auto* bundles = BundleAssets::Find();
    return bundles ? bundles->BundleSprite(bundle, name) : engine::Sprite{};
}

// The three fill entries are one colour, which keeps the pill flat; the header's bar passes three
// shades instead. The sprite is made for the given size, so pass the size of the node that shows
// it.
engine::Sprite pill(engine::Color fill, Vec2 size) {
    engine::ShapeStyle style{
        .kind = engine::ShapeKind::RoundedRect, .fill = {fill, fill, fill}, .edge = {color::gold}, .edgeWidth = 3};
    return kit::shapeSprite(style, size);
}

// Gives the text a node of its own and returns the component, so that the caller can keep a
// pointer to it. A caller that needs another type size copies a theme look, changes the copy and
// passes that.
engine::Text& words(Node parent, std::string name, std::string text, theme::Look look, Vec2 size, Vec2 at) {
    Node made = kit::place(parent, std::move(name), size, at);
    return made.add<engine::Text>(std::move(text), theme::textStyle(look));
}

// A seat's status line on a dark pill, shown by the layout for the games that use it.
engine::Text& statusPill(Node parent, Vec2 at, Vec2 size = {300, 78}) {
    Node made = kit::place(parent, "Status", size, at);
    made.add<engine::Image>(pill(color::night.withAlpha(0.82f), size)).raycastTarget = false;
    theme::Look look{.size = 40, .color = color::goldLight, .weight = 800};
    // The pill's image and its text are components of one object, so showing or hiding the
    // returned text's object takes the pill with it.
    auto& text = made.add<engine::Text>("0", theme::textStyle(look));
    made.hidden();
    return text;
}

// A small gold mark beside a seat: its turn, its pass, its finish.
Node mark(Node parent, std::string name, std::string text, Vec2 at,
          engine::looks::Tone tone = engine::looks::Tone::Gold) {
    Vec2 size{240, 70};
    Node made = kit::place(parent, std::move(name), size, at);
    made.add<engine::Image>(kit::shapeSprite(engine::looks::lozenge(tone), size)).raycastTarget = false;
    // Only Gold gets the onGold look. Navy marks share the light onWine lettering with the Wine
    // ones.
    theme::Look look = tone == engine::looks::Tone::Gold ? theme::look::onGold : theme::look::onWine;
    look.size = 32;
    // The text box is 40 narrower than the mark, 200 of 240, which keeps the words off the
    // lozenge's ends. The child's name matters too: seatMarks looks up "Text" to reach the wording
    // of the finish mark.
    words(made, "Text", std::move(text), look, {size.x - 40, size.y}, Vec2{});
    made.hidden();
    return made;
}

// Files each sprite under its character id, counted from 0: the prefix "game_main_" gives slot 0
// the sprite "game_main_0".
Portraits portraits(const char* prefix) {
    Portraits list;
    for (int id = 0; id < kCharacters; ++id)
        list[static_cast<std::size_t>(id)] = bundleSprite("CharacterData", prefix + std::to_string(id));
    return list;
}

// The three spots are in the seat's own coordinates, so each seat can keep its marks clear of its
// other pieces. The turn and pass marks are handed over as objects to show or hide; the finish
// mark also hands over its text, so its wording can be changed.
void seatMarks(Node seat, CardGameCharacterUi& ui, Vec2 turnAt, Vec2 passAt, Vec2 doneAt) {
    ui.turnImage = mark(seat, "TurnImage", "ターン", turnAt).object();
    ui.passImage = mark(seat, "PassImage", "パス", passAt, engine::looks::Tone::Navy).object();
    Node done = mark(seat, "DonePanel", "あがり", doneAt, engine::looks::Tone::Wine);
    ui.donePanelObj = done.object();
    ui.doneText = done.child("Text").get<engine::Text>();
}

// The partner across the table, with his speech bubble.
CardGameMainIkemenUi& partnerSeat(Node canvas) {
    // Positions inside the seat count from the seat's centre: the portrait at y 60 stands at 370 +
    // 60 = 430 on the canvas.
    Node seat = kit::place(canvas, "IkemenUi", {1080, 900}, Vec2{0, 370});
    auto& ui = seat.add<CardGameMainIkemenUi>();
    Node portrait = kit::place(seat, "Portrait", {660, 700}, Vec2{-150, 60});
    auto& image = portrait.add<engine::Image>();
    // Keeping the aspect fits a picture of any shape into the 660 by 700 box without stretching
    // it.
    image.preserveAspect = true;
    image.raycastTarget = false;
    ui.characterImage = &image;
    ui.mainIkemenImages = portraits("game_main_");
    // Both sets are indexed by the same character id, so one id finds the normal picture and its
    // reverse counterpart.
    ui.mainIkemenReverseImages = portraits("game_main_reverse_");
    ui.characterStatus = &statusPill(seat, Vec2{388, -70}, {264, 78});
    // President's title stands in the row of the side seats' titles, between them; the marks sit on his chest,
    // clear of the right side seat.
    ui.characterStatusFixedSizeText = &statusPill(seat, Vec2{0, -220}, {264, 64});
    seatMarks(seat, ui, Vec2{0, -140}, Vec2{0, -140}, Vec2{0, -140});

    // Above the side seats' turn marks.
    Node bubble = kit::panel(seat, {.box = {.at = Vec2{290, 310}, .size = {440, 210}}, .sparkles = false});
    bubble->setName("TalkObject");
    theme::Look speech = theme::look::speech;
    speech.size = 34;
    // The text keeps 30 from the bubble's sides and 20 from its top and bottom: 380 by 170 inside
    // 440 by 210. It starts empty, and the bubble starts hidden.
    ui.talkMessageText = &words(bubble, "TalkMessage", "", speech, {380, 170}, Vec2{});
    ui.talkObject = bubble.object();
    bubble.hidden();
    // Where BlackJack and poker show his status, which PageOne does not: clear of his hand and of his call sliding in.
    ui.pageOneIcon = mark(seat, "PageOneIcon", "ページワン", Vec2{390, -70}, engine::looks::Tone::Wine).object();
    seat.hidden();
    return ui;
}

// A side seat: a small portrait and the number of cards in hand.
CardGameSubIkemenUi& sideSeat(Node canvas, std::string name, float x) {
    Node seat = kit::place(canvas, std::move(name), {260, 380}, Vec2{x, 330});
    auto& ui = seat.add<CardGameSubIkemenUi>();
    Node frame = kit::place(seat, "Frame", {230, 230}, Vec2{0, 60});
    frame.add<engine::Image>(kit::shapeSprite(engine::looks::knob(engine::looks::Tone::Navy), {230, 230}))
        .raycastTarget = false;
    auto& image = kit::place(frame, "Portrait", {210, 210}, Vec2{}).add<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    ui.characterImage = &image;
    ui.subIkemenImages = portraits("game_sub_");
    ui.subIkemenReverseImages = portraits("game_sub_reverse_");
    // The card and the count keep to the frame's outer half, clear of the partner's portrait beside it.
    float outer = x < 0 ? 0 : 114;
    // The left seat adds 0, which puts the card at -92 and the count at -22. The right seat adds
    // 114, which puts them at 22 and 92. The card so stays to the left of its count in both seats.
    auto& back = kit::place(seat, "HandCard", {56, 78}, Vec2{-92 + outer, -100}).add<engine::Image>();
    back.preserveAspect = true;
    back.raycastTarget = false;
    ui.handCardImage = &back;
    theme::Look count{.size = 38, .color = color::lightText, .weight = 800};
    ui.handNumText = &words(seat, "HandNum", "x0", count, {100, 60}, Vec2{-22 + outer, -100});
    ui.characterStatusFixedSizeText = &statusPill(seat, Vec2{0, -160}, {240, 64});
    // The finish lies over the portrait, clear of the count.
    seatMarks(seat, ui, Vec2{0, 200}, Vec2{0, 200}, Vec2{0, 60});
    // Seats start hidden but fully wired, as a game need not use them all: BlackJack gives its two
    // players only the user's seat and the partner's.
    seat.hidden();
    return ui;
}

// The user's seat: the status line, the marks and four button slots.
CardGameUserUi& userSeat(Node canvas) {
    // Centred at -700 and 520 high, the seat reaches from -960, the canvas's bottom edge, up to
    // -440.
    Node seat = kit::place(canvas, "UserUi", {1080, 520}, Vec2{0, -700});
    auto& ui = seat.add<CardGameUserUi>();
    // The two status lines lie on the same spot, so only one of them can be shown at a time.
    ui.characterStatus = &statusPill(seat, Vec2{0, 110});
    ui.characterStatusFixedSizeText = &statusPill(seat, Vec2{0, 110}, {300, 64});
    seatMarks(seat, ui, Vec2{-330, 110}, Vec2{330, 110}, Vec2{330, 110});
    // The order is upper left, lower left, upper right, lower right, and it must match the values
    // of UserButtonPosition, because the index is cast to that type below. Buttons 460 wide at
    // -260 and 260 leave 60 between the columns; rows 145 apart leave 15 between buttons 130 high.
    constexpr std::array<Vec2, 4> kSlots{Vec2{-260, -15}, Vec2{-260, -160}, Vec2{260, -15}, Vec2{260, -160}};
    for (std::size_t slot = 0; slot < kSlots.size(); ++slot) {
        auto tone = slot == static_cast<std::size_t>(UserButtonPosition::RightBottom) ? engine::looks::Tone::Gold
                                                                                      : engine::looks::Tone::Navy;
        Node made = kit::button(seat, {.label = " ", .tone = tone, .name = "UserButton" + std::to_string(slot)},
                                {.at = kSlots[slot], .size = {460, 130}});
        auto& button = made.add<CardGameUserButton>();
        button.button = made.get<engine::Button>();
        // The button's text is found by the child name "Label", so that name has to stay in step
        // with what kit::button makes.
        button.buttonText = made.child("Label").get<engine::Text>();
        // The slot index ties three things together: the button's place, its tone and the entry in
        // the UI through which it is reached.
        ui.Slot(static_cast<UserButtonPosition>(slot)) = &button;
        made.hidden();
    }
    // In the slot of the pass and the finish, which PageOne does not use: clear of the turn mark.
    ui.pageOneIcon = mark(seat, "PageOneIcon", "ページワン", Vec2{330, 110}, engine::looks::Tone::Wine).object();
    seat.hidden();
    return ui;
}

// BlackJack's target: two digit pictures under a small heading.
TargetScore& targetScore(Node canvas) {
    Node made = kit::place(canvas, "TargetScore", {220, 200}, Vec2{400, 150});
    made.add<engine::Image>(pill(color::night.withAlpha(0.78f), {220, 200})).raycastTarget = false;
    theme::Look caption = theme::look::caption;
    words(made, "Caption", "目標", caption, {200, 50}, Vec2{0, 66});
    auto& target = made.add<TargetScore>();
    for (int digit = 0; digit < 10; ++digit)
        target.numberImages[static_cast<std::size_t>(digit)] =
            bundleSprite("CardGame", "game_number_" + std::to_string(digit));
    // Each tuple carries the address of the field to fill, so one loop body makes both digits. At
    // -48 and 48 with a width of 84, they leave 12 between them.
    for (auto [name, x, slot] :
         {std::tuple{"NumberLeft", -48.f, &target.numberLeft}, std::tuple{"NumberRight", 48.f, &target.numberRight}}) {
        auto& image = kit::place(made, name, {84, 112}, Vec2{x, -24}).add<engine::Image>();
        image.preserveAspect = true;
        image.raycastTarget = false;
        *slot = &image;
        // Each digit is inactive in its own right, apart from the hidden panel around it, so
        // showing the panel alone brings up no number.
        image.object().setActive(false);
    }
    made.hidden();
    return target;
}

// The header: the way out of the set, the game's title, its counter and the rules.
void header(Node canvas, CardGameUiController& ui) {
    Vec2 size = theme::size::titleBar;
    // Heights count upwards from the canvas's centre: 1920 / 2 - 150 / 2 = 885 sets the bar flush
    // with the top edge.
    Node bar = kit::place(canvas, "Header", size, Vec2{0, theme::size::canvas.y / 2 - size.y / 2});
    engine::ShapeStyle fill{.kind = engine::ShapeKind::RoundedRect,
                            .fill = {color::navy, color::navyDeep, color::night}};
    bar.add<engine::Image>(kit::shapeSprite(fill, size));
    engine::ShapeStyle line{.kind = engine::ShapeKind::RoundedRect,
                            .fill = {color::goldLight, color::gold, color::goldDark}};
    kit::place(bar, "Edge", {size.x, 6}, Vec2{0, -size.y / 2 + 3})
        .add<engine::Image>(kit::shapeSprite(line, {size.x, 6}))
        .raycastTarget = false;
    kit::iconButton(bar, Icon::Back, kit::bind(ui, &CardGameUiController::OnClickSuspendButton),
                    {.at = Vec2{-456, 0}, .size = {88, 88}})
        ->setName("SuspendButton");
    Node titleObject = kit::place(bar, "Title", {420, 110}, Vec2{-150, 0});
    titleObject.hidden();
    auto& title = titleObject.add<engine::Image>();
    title.preserveAspect = true;
    title.raycastTarget = false;
    ui.gameHeaderTitleImage = &title;
    // Game ids start at 0 but the title pictures at 1, so id 0 takes "game_title_small_1".
    for (int id = 0; id < kGameKinds; ++id)
        ui.headerImages[static_cast<std::size_t>(id)] =
            bundleSprite("CardGame", "game_title_small_" + std::to_string(id + 1));
    Node counter = kit::place(bar, "GameCount", {220, 70}, Vec2{250, 0});
    counter.add<engine::Image>(pill(color::night, {220, 70})).raycastTarget = false;
    theme::Look look{.size = 36, .color = color::goldLight, .weight = 800};
    // As with the status pills, text and pill share one object. The counter starts empty and
    // hidden.
    ui.gameCounterText = &counter.add<engine::Text>("", theme::textStyle(look));
    counter.hidden();
    Node help = kit::button(
        bar, kit::secondary("？", kit::bind(ui, &CardGameUiController::OnClickHelpButton)).named("HelpButton"),
        {.at = Vec2{450, 0}, .size = {110, 88}});
    (void)help;
}

// A dim veil over the whole table that takes every touch.
Node veil(Node parent, std::string name, float alpha = 0.62f) {
    Node made = kit::place(parent, std::move(name), theme::size::canvas, Vec2{});
    // The group is one handle on the veil and all that is placed in it; suspendDialog passes it to
    // its component.
    made.add<engine::CanvasGroup>();
    // This image is not taken out of raycasting as the decorative ones are. That is what keeps
    // touches from reaching the table under the veil.
    made.add<engine::Image>(pill(color::night.withAlpha(alpha), theme::size::canvas));
    return made;
}

GameSuspendDialog& suspendDialog(Node canvas) {
    Node made = veil(canvas, "SuspendDialog");
    auto& dialog = made.add<GameSuspendDialog>();
    dialog.dialog = made.get<engine::CanvasGroup>();
    Node box = kit::panel(made, {.box = {.at = Vec2{0, 40}, .size = {900, 620}}, .title = "中断"});
    kit::label(box, "ゲームを中断して\nゲームルームに戻りますか？", theme::look::panelHeading, {.size = {780, 160}});
    kit::label(box, "途中でやめると、このセットのポイントと親密度はもらえません。チケットは戻りません。",
               theme::look::body, {.size = {780, 170}});
    kit::buttonRow(box,
                   {kit::secondary("続ける", dialog, &GameSuspendDialog::OnClickCancelButton).named("CancelButton"),
                    kit::primary("中断する", dialog, &GameSuspendDialog::OnClickOkButton).named("OkButton")},
                   {.size = {800, 130}});
    // The path relies on the name given to the button above and on the row having been made
    // already. Rename the button and this lookup misses it.
    dialog.okButton = box.child("ButtonRow/OkButton").object();
    made.hidden();
    return dialog;
}

CardGameResultController& resultPanel(Node canvas) {
    // The veil is thinner than the default 0.62, so more of the table shows behind the result.
    Node made = veil(canvas, "ResultPanel", 0.5f);
    auto& result = made.add<CardGameResultController>();
    result.resultPanel = made.object();
    auto& image = kit::place(made, "ResultImage", {720, 400}, Vec2{-20, 190}).add<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    result.resultImage = &image;
    // The slots stand for 0 win, 1 lose and 2 draw, and whatever picks a picture by outcome has to
    // use the same numbers.
    for (auto [slot, name] :
         {std::pair{0, "game_result_win"}, std::pair{1, "game_result_lose"}, std::pair{2, "game_result_draw"}})
        result.resultImages[static_cast<std::size_t>(slot)] = bundleSprite("CardGame", name);
    Node hint = kit::place(made, "Hint", {380, 64}, Vec2{-20, 40});
    hint.add<engine::Image>(pill(color::night.withAlpha(0.85f), {380, 64})).raycastTarget = false;
    words(hint, "Text", "タップして次へ", theme::look::caption, {360, 60}, Vec2{});
    made.hidden();
    return result;
}

SystemMessage& systemMessage(Node canvas) {
    Node base = kit::place(canvas, "SystemMessage", theme::size::canvas, Vec2{});
    // This layer covers the whole canvas, so its group must let touches through, or it could take
    // those meant for the cards and buttons below.
    base.add<engine::CanvasGroup>().blocksRaycasts = false;
    auto& message = base.add<SystemMessage>();
    Node banner = kit::banner(base, " ", {.at = Vec2{0, -240}, .size = {960, 130}});
    message.bgPanel = banner.object();
    message.messageText = banner.child("Text").get<engine::Text>();
    banner.hidden();
    Node boxes = kit::place(base, "CharacterMessages", theme::size::canvas, Vec2{});
    message.characterMessageBaseObj = boxes.object();
    // This is a recipe and not an object: the function sets up the root of each message made from
    // it. It captures nothing, so it can run long after this builder has returned.
    message.characterMessagePref = {
        "CharacterMessage", [](engine::Object& root) {
            Node made(root);
            // Wide enough for the longest call on one line: "ページワン宣言してないよ！！" and poker's hand names.
            made->transform.size = {780, 110};
            made.add<engine::Image>(kit::shapeSprite(engine::looks::lozenge(engine::looks::Tone::Navy), {780, 110}))
                .raycastTarget = false;
            auto& box = made.add<CharacterMessage>();
            // 700 of the mark's 780 leaves 40 free at either end for the lozenge's points.
            box.message = &words(made, "Text", "", theme::look::onNavy, {700, 100}, Vec2{});
        }};
    return message;
}

}  // namespace

// The order of the steps matters. Pieces placed on the canvas later lie over earlier ones, so
// moving a call changes what covers what. A piece must also exist before a controller can point to
// it, and the game builders come last because they need the finished TableParts.
void buildCardGameScene(engine::Scene& scene) {
    // The table is reached from the game room with the app's state in memory, which holds the spent ticket; a run
    // that opens straight at the table reads the state from the store first.
    if (!AppSetting::charList) {
        // charList belongs to the class and not to one object, so it tells across scenes whether
        // the state is already there.
        auto& state = kit::sceneRoot(scene).addChild("AppSetting").add<AppSetting>();
        state.jsonCharText = Resources::LoadText("Json/CharacterList");
        state.jsonProfileText = Resources::LoadText("Json/ProfileList");
        state.jsonProfileNameText = Resources::LoadText("Json/ProfileNameList");
    }
    Node canvas = kit::screen(scene, Backdrop::Felt);

    Node backgroundObject = kit::place(canvas, "Background", theme::size::canvas, Vec2{});
    // The image gets no sprite here and its object starts hidden; it is handed to
    // CardGameBgController below.
    auto& background = backgroundObject.add<engine::Image>();
    background.raycastTarget = false;
    backgroundObject.hidden();

    // The cards lie in the world of the table's camera, over the background and under everything else.
    Node world = kit::place(canvas, "Table", theme::size::canvas, Vec2{});
    world->setTag("MainCamera");
    // Overlapping children are ordered by depth and not by when they were added, which matters for
    // cards that move between piles.
    world->sortChildrenByDepth = true;
    auto& camera = world.add<engine::Camera>();
    // World positions such as kUserHand and kPartnerHand are chosen against this zoom. Changing it
    // shifts the hands and fields against the seats, which are laid out in canvas units.
    camera.orthographicSize = 4;
    world.add<TableCamera>().camera = &camera;
    Node deckObject = kit::place(world, "Deck", {}, Vec2{});
    deckObject.add<Deck>();
    auto& deckView = deckObject.add<DeckView>();
    // The cards' parent is the world and not the deck, as the depth sort applies to the world's
    // own children.
    deckView.cardParent = world.object();

    Node sceneRoot = kit::sceneRoot(scene);
    // The name comes from the class's own constant, so the object and any lookup through that
    // constant stay in step.
    Node sound = sceneRoot->addChild(std::string(CardGameSoundManager::kObjectName));
    // Music, effects and voices each have a source of their own, so they can sound together and be
    // controlled apart.
    auto& bgm = sound->addChild("Bgm").add<engine::AudioSource>();
    auto& se = sound->addChild("Se").add<engine::AudioSource>();
    auto& voice = sound->addChild("Voice").add<engine::AudioSource>();
    auto& sounds = sound.add<CardGameSoundManager>();
    sounds.bgmAudioSource = &bgm;
    sounds.seAudioSource = &se;
    sounds.voiceAudioSource = &voice;

    Node manager = sceneRoot->addChild("CardGameManager");
    // The controllers share one object and are made before the pieces they work with. Their links
    // are filled in step by step further down, so they are not ready for use until this function
    // has finished.
    auto& ui = manager.add<CardGameUiController>();
    auto& bg = manager.add<CardGameBgController>();
    bg.bgImage = &background;
    ui.bgController = &bg;
    auto& entry = manager.add<EntryPlayers>();
    ui.entryPlayers = &entry;
    auto& rewards = manager.add<GameRewardManager>();
    auto& difficulty = manager.add<CardGameDifficulty>();
    auto& reverse = manager.add<ReverseMode>();
    auto& talk = manager.add<CardGameTalkManager>();
    auto& controller = manager.add<GameContoller>();

    auto& partner = partnerSeat(canvas);
    auto& left = sideSeat(canvas, "LeftSubIkemenUi", -390);
    auto& right = sideSeat(canvas, "RightSubIkemenUi", 390);
    auto& user = userSeat(canvas);
    ui.ikemenUi = &partner;
    ui.leftSubIkemenUi = &left;
    ui.rightSubIkemenUi = &right;
    ui.userUi = &user;
    ui.targetScore = &targetScore(canvas);
    // The built-in card backs, else the same pictures from the bundle.
    auto back = [](const char* resource, const char* name) {
        // The resource is tried first, and an empty sprite counts as not found, which sends the
        // search on to the bundle under the second name.
        auto sprite = Resources::LoadSprite(resource);
        return sprite ? sprite : bundleSprite("CardGame", name);
    };
    ui.presidentHandCard = back("CardGame/7_President/game_trump_card_millionaire", "game_trump_card_millionaire_54");
    ui.pigtailHandCard = back("CardGame/6_Pigtail/game_trump_card_dull", "game_trump_card_dull_54");
    // These two marks hang on the canvas itself and not on a seat, so they do not vanish when a
    // seat is hidden.
    ui.revolutionIcon = mark(canvas, "RevolutionIcon", "革命中", Vec2{-380, 130}, engine::looks::Tone::Wine).object();
    ui.rockIcon = mark(canvas, "RockIcon", "縛り", Vec2{380, 130}, engine::looks::Tone::Wine).object();
    talk.ikemenUi = &partner;
    talk.soundManager = &sounds;

    auto& message = systemMessage(canvas);
    Node reversePanel = kit::place(canvas, "ReversePanel", theme::size::canvas, Vec2{});
    // The tint covers the canvas but lets touches pass, unlike the veils of the dialogs.
    reversePanel.add<engine::Image>(pill(engine::Color::rgb(0x2A0010, 0.55f), theme::size::canvas)).raycastTarget =
        false;
    kit::banner(reversePanel, "リバースモード", {.at = Vec2{0, 80}, .size = {820, 150}});
    reversePanel.hidden();
    // The rest of the links for the reverse mode follow below, once the talk panel it shares with
    // the result exists.
    reverse.uiController = &ui;
    reverse.reversePanel = reversePanel.object();
    reverse.talkManager = &talk;

    auto& result = resultPanel(canvas);
    result.soundManager = &sounds;
    result.talkManager = &talk;
    ui.resultController = &result;

    // The talk panel of the reverse announcement and the result: over both.
    auto& faceTalk = manager.add<CharaFaceTalk>();
    // One panel serves both the reverse announcement and the result, through the same
    // CharaFaceTalk.
    auto& talkPanel = kit::talkPanel(
        canvas, {.box = {.at = Vec2{0, -330}, .size = {920, 250}}, .tail = kit::BalloonLook::Tail::None});
    faceTalk.talkPanelPlayer = &talkPanel;
    reverse.charaFaceTalk = &faceTalk;
    result.charaFaceTalk = &faceTalk;

    // A game that is not on this table yet: a word and the way back to the game room.
    Node notice = kit::panel(canvas, {.box = {.at = Vec2{0, 40}, .size = {900, 460}}, .title = "お知らせ"});
    notice->setName("EmptyTable");
    kit::label(notice, "このゲームはただいま準備中です。", theme::look::panelHeading, {.size = {780, 100}});
    kit::label(notice, "ほかのゲームで遊んでみてね。", theme::look::body, {.size = {780, 80}});
    // The engine is looked up when the button is pressed, not while the scene is being built, and
    // the function holds on to nothing from this scene.
    kit::button(notice,
                kit::primary("ゲームルームに戻る", [] { engine::Engine::current().scenes().load("GameScene"); })
                    .named("BackToRoomButton"),
                {.size = theme::size::wideButton});
    notice.hidden();
    // The notice stays hidden here. The controller holds it for a game whose slot is empty.
    controller.emptyTable = notice.object();
    // Made after the result's veil, the header lies over it. The suspend dialog and the parent of
    // the rules dialogs come later still and so cover the header.
    header(canvas, ui);
    ui.suspendDialog = &suspendDialog(canvas);
    // Only the template is stored, together with the parent made for its dialogs; no rules dialog
    // exists yet.
    ui.howToDialog = gameHowToDialog();
    ui.howToParent = kit::place(canvas, "HowToDialogs", theme::size::canvas, Vec2{}).object();

    // This struct is a local. Builders may copy the pointers in it, as BlackJack does with the
    // table, but must not keep the address of the struct itself.
    TableParts parts{.table = {.deckView = &deckView,
                               .uiController = &ui,
                               .systemMessage = &message,
                               .reverseMode = &reverse,
                               .rewardManager = &rewards,
                               .gameDifficulty = &difficulty,
                               .entryPlayers = &entry,
                               .talkManager = &talk},
                     .games = &sceneRoot->addChild("Games"),
                     .world = &world.object(),
                     .difficulty = &difficulty,
                     .userUi = &user,
                     .mainUi = &partner,
                     .leftUi = &left,
                     .rightUi = &right};
    // The index is the game id, so the order of kGames must follow the ids. A null entry is
    // skipped and leaves the controller's slot as it was. Each builder returns a reference to an
    // object it made under "Games", and it is that object's address which is kept.
    for (int id = 0; id < kGameKinds; ++id)
        if (auto build = kGames[static_cast<std::size_t>(id)])
            controller.games[static_cast<std::size_t>(id)] = &build(parts);
    controller.uiController = &ui;
    controller.entryPlayers = &entry;
    controller.talkManager = &talk;
}
