/*
 * Builds the game room as two hidden panels, an opening and a main panel, which GameMain holds;
 * the opening's step also keeps the main panel as the one that follows it. The games' panels lie
 * on one spot and pass their presses to a single GameSceneUiController, which also holds the title
 * text and the partner button's entry. The partner and my-page buttons go through a SceneEntry,
 * whose `enter` calls what changes the scene. GameMain's cat template has to be set before the
 * opening is built, as the opening's step takes it over.
 */
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "cardgame/room/GameMain.h"
#include "cardgame/room/GameRoom.h"
#include "cardgame/room/GameSceneUiController.h"
#include "cardgame/room/GameSteps.h"
#include "cardgame/room/GameWidgets.h"
#include "engine/motion/Animator.h"
#include "engine/motion/CutoutFade.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "home/hub/SceneEntry.h"
#include "scenes/cardgame/HowToDialog.h"
#include "scenes/gameroom/GameRoomPieces.h"
#include "scenes/gameroom/GameRoomScenes.h"
#include "scenes/home/CatGuide.h"
#include "scenes/home/HomeTabs.h"
#include "scenes/readings/ReadingPieces.h"

namespace {

using engine::Ease;
using kit::groupAlpha;
using kit::Node;
using kit::Vec2;
namespace color = theme::color;

struct Game {
    int games;  // in one set
    int players;
};

// Indexed by game id: id 5 is a set of one game for three players. An entry left out would be
// filled with zeros without an error, and its panel would speak of 0 games.
constexpr std::array<Game, GameRoom::kGameCount> kGames{{{1, 2}, {5, 2}, {2, 2}, {5, 2}, {2, 2}, {1, 3}, {2, 4}}};

constexpr Vec2 kTitlePanel{900, 560};
// The clip's length and the time of its last keys. A change moves the end of the slow zoom and of
// the closing fade but no other key; it has to stay above 3.6, where that fade begins.
constexpr float kOpeningLength = 4.2f;

// The tracks find their targets by the children's names, so opening() has to use the same names
// and give a CanvasGroup to what is faded here.
std::shared_ptr<const engine::AnimatorController> openingMotion() {
    auto clip = std::make_shared<engine::AnimationClip>("Opening", kOpeningLength);
    clip->custom("Cards", {{0, 0, Ease::Out}, {0.8f, 1}}, groupAlpha);
    // Grows to full size by 1.2 s, then drifts on to 1.05 until the end, so that the cards do not
    // stand still while the words come in.
    clip->scale("Cards", {{0, {0.6f, 0.6f}, Ease::Out}, {1.2f, {1, 1}}, {kOpeningLength, {1.05f, 1.05f}}});
    clip->rotation("Cards", {{0, -12, Ease::Out}, {1.4f, 0}});
    // The words follow one another, the title from 0.9 s and the Latin line from 1.5 s. Their
    // groups start at alpha 0 in opening(), which keeps them out of sight before that.
    clip->custom("Title", {{0.9f, 0, Ease::Out}, {1.7f, 1}}, groupAlpha);
    // Rises by 30 and ends at y -300, the place that opening() gives the title.
    clip->position("Title", {{0.9f, {0, -330}, Ease::Out}, {1.7f, {0, -300}}});
    clip->custom("Latin", {{1.5f, 0, Ease::Out}, {2.2f, 1}}, groupAlpha);
    clip->custom("", {{3.6f, 1, Ease::In}, {kOpeningLength, 0}}, groupAlpha);
    return engine::AnimatorController::single(clip);
}

// The first visit: cards fan out of the dark and the room is named. A tap skips it.
Node opening(Node canvas, GameMain& main) {
    Node step = kit::place(canvas, "OpeningPanel", theme::size::canvas, Vec2{});
    step.add<engine::CanvasGroup>();
    auto& animator = step.add<engine::Animator>(openingMotion());
    // The veil spans the canvas and carries the button, so that a tap need not hit a small target
    // to skip.
    Node veil = kit::place(step, "Veil", theme::size::canvas, Vec2{});
    veil.add<engine::Image>(reading::veilSprite());
    auto& skip = veil.add<engine::Button>();
    skip.transition = engine::Button::Transition::None;

    Node cards = kit::place(step, "Cards", {900, 700}, Vec2{0, 200});
    cards.add<engine::CanvasGroup>(0.f);
    kit::image(cards, reading::haloSprite(), {.at = Vec2{0, 0}, .size = {900, 900}})->setName("Glow");
    for (int i = 0; i < 5; ++i) {
        // Counts from the middle card, -2 to 2, and sets place and tilt from that. Card 0 goes to
        // x -240, y -52 with a rotation of 22, card 2 stays upright at the centre, and card 4
        // mirrors card 0.
        float t = static_cast<float>(i - 2);
        Node card =
            kit::image(cards, reading::cardBackSprite(), {.at = Vec2{t * 120, -std::abs(t) * 26}, .size = {230, 402}});
        card->setName("Card" + std::to_string(i));
        card->transform.rotation = -t * 11;
    }
    Node title = kit::place(step, "Title", {960, 150}, Vec2{0, -300});
    title.add<engine::CanvasGroup>(0.f);
    theme::Look big{.size = 66, .color = color::goldLight, .weight = 800};
    kit::label(title, "ゲームルームへ ようこそ", big, {.at = Vec2{}, .size = {960, 110}});
    Node latin = kit::place(step, "Latin", {960, 60}, Vec2{0, -400});
    latin.add<engine::CanvasGroup>(0.f);
    kit::label(latin, "WELCOME TO THE GAME ROOM", theme::look::latin, {.at = Vec2{}, .size = {960, 60}});

    auto& controller = step.add<GameOpenStep1>(Steps{.now = step});
    controller.animator = &animator;
    // Taken from GameMain at this moment, so a template set there later would not reach this step.
    controller.catPref = main.catPref;
    skip.onClick.add(kit::bind(controller, &GameOpenStep1::OnClick));
    step.hidden();
    return step;
}

// One game's panel: its title plate, what a set is, where it stands among the seven. A press steps on.
void titlePanel(Node titles, GameSceneUiController& ui, int id) {
    // The panels share one place and cover one another; nothing here picks the one that shows.
    Node panel = kit::place(titles, "Game" + std::to_string(id), kTitlePanel, Vec2{});
    Node face = kit::panel(panel, {.box = {.at = Vec2{}, .size = kTitlePanel}});
    // Turned on so that the face catches the press: the button sits on the panel around it, which
    // has no Image of its own. For the same reason the face is the button's targetGraphic.
    face.get<engine::Image>()->raycastTarget = true;
    // The pictures are numbered from 1 and the ids from 0, so id 0 shows game_title_small_1.
    Node plate = reading::bundleImage(face, "Plate", "CardGame", "game_title_small_" + std::to_string(id + 1),
                                      {.at = Vec2{0, 150}, .size = {640, 200}});
    plate.get<engine::Image>()->preserveAspect = true;

    const Game& game = kGames[id];
    theme::Look facts{.size = 38, .color = color::bodyText, .weight = 700};
    std::string set = "全" + std::to_string(game.games) + "ゲーム　・　" + std::to_string(game.players) + "人で対戦";
    kit::label(face, set, facts, {.at = Vec2{0, -10}, .size = {800, 60}});
    // Asked once, as the panel is built, so the badge does not change while the scene stands. Its
    // middle lies 10 under the panel's top edge, at y 270, and with a height of 56 it sticks out
    // to 298 over the edge at 280.
    if (!GameRoom::TablePlays(id)) {
        Node soon = kit::place(face, "Soon", {200, 56}, Vec2{kTitlePanel.x / 2 - 140, kTitlePanel.y / 2 - 10});
        soon.add<engine::Image>(kit::shapeSprite(engine::looks::lozenge(kit::Tone::Wine), {200, 56})).raycastTarget =
            false;
        kit::label(soon, "準備中", {.size = 28, .color = color::lightText, .weight = 800},
                   {.at = Vec2{0, 1}, .size = {150, 56}});
    }

    // Where this game stands among the seven.
    Node dots = kit::place(face, "Dots", {7 * 40, 30}, Vec2{0, -110});
    // Seven dots 40 apart run from x -120 to 120, which centres the row. The start and the width
    // of Dots are made for seven games and have to follow if the count changes.
    for (int i = 0; i < GameRoom::kGameCount; ++i) {
        engine::Color tint = i == id ? color::wine : engine::Color::rgb(0xD9B45A, 0.45f);
        kit::place(dots, "Dot" + std::to_string(i), {20, 20}, Vec2{-120.f + 40 * i, 0})
            .add<engine::Image>(kit::shapeSprite(engine::looks::rounded(tint, 10), {20, 20}))
            .raycastTarget = false;
    }
    theme::Look hint{.size = 30, .color = color::headingText, .weight = 700};
    kit::label(face, "タップで次のゲームへ　▶", hint, {.at = Vec2{0, -190}, .size = {800, 50}});

    // Carries the id, so that one handler can serve the presses of the different panels.
    auto& select = panel.add<GameSelectButton>();
    select.uiCtrl = &ui;
    select.gameNumber = id;
    auto& press = panel.add<engine::Button>();
    press.targetGraphic = face.get<engine::Image>();
    press.onClick.add(kit::bind(select, &GameSelectButton::OnClick));
}

Node mainPanel(Node canvas, engine::Scene& scene, GameMain& main, GameSceneUiController& ui) {
    Node step = kit::place(canvas, "MainPanel", theme::size::canvas, Vec2{});
    step.add<engine::CanvasGroup>();
    step.add<GameStep1>();

    auto& back = step.add<GameBackButton>();
    back.backSceneName = "TopMenuScene";
    gameroom::header(step, "ゲームルーム", kit::bind(back, &GameBackButton::OnClick));
    gameroom::ticketCounters(step, {0, 740});

    kit::banner(step, "ゲームを選ぶ", {.at = Vec2{0, 615}, .size = {560, 100}});
    Node titles = kit::place(step, "GameTitlePanel", kTitlePanel, Vec2{0, 270});
    for (int id = 0; id < GameRoom::kGameCount; ++id) titlePanel(titles, ui, id);

    theme::Look name{.size = 80, .color = color::lightText, .weight = 900};
    // These words have no plate behind them, so the outline sets them off from the salon's
    // picture.
    name.outline = {.color = color::night, .width = 8};
    Node title = kit::label(step, "", name, {.at = Vec2{0, -90}, .size = {1000, 130}});
    title->setName("GameTitleText");
    ui.gameTitleText = title.get<engine::Text>();

    auto& next = step.add<GameNextButton>();
    next.nextSceneName = "GameCharacterSelectScene";
    kit::ButtonSpec play = kit::primary("パートナーを選ぶ").named("PartnerButton");
    // Runs with the button's own object, since the SceneEntry has to sit there. The references it
    // captures lead to components in the scene and not to locals of this function, so they hold
    // after it returns.
    play.setup = [&ui, &next](engine::Object& button) {
        auto& entry = button.add<SceneEntry>();
        entry.sceneName = "GameCharacterSelectScene";
        // Reads the stored id when it is asked and not when the scene is built, as the choice can
        // change in between. As kOnTheTable stands, id 1 is ready and id 0 is not.
        entry.ready = [] { return GameRoom::TablePlays(GameRoom::StoredGameId()); };
        entry.note = "このゲームはまもなく公開いたします。\nもうしばらくお待ちください。";
        entry.enter = kit::bind(next, &GameNextButton::OnClick);
        button.get<engine::Button>()->onClick.add(kit::bind(entry, &SceneEntry::OnClick));
        // Gives the controller a way to the entry, which exists only from this point on.
        ui.playEntry = &entry;
    };
    kit::buttonRow(step,
                   {kit::secondary("遊び方", ui, &GameSceneUiController::OnClickHowToButton).named("HowToButton"),
                    std::move(play)},
                   {.at = Vec2{0, -300}, .size = {940, 130}});

    // Sets a title but, unlike the partner button, no `ready` and no `note`, as this way does not
    // depend on the chosen game.
    kit::ButtonSpec mypage = kit::secondary("マイページ").named("MypageButton");
    mypage.setup = [&main](engine::Object& button) {
        auto& entry = button.add<SceneEntry>();
        entry.sceneName = "ProfileScene";
        entry.title = "マイページ";
        entry.enter = kit::bind(main, &GameMain::OnClickMypageButton);
        button.get<engine::Button>()->onClick.add(kit::bind(entry, &SceneEntry::OnClick));
    };
    kit::button(step, std::move(mypage), {.at = Vec2{0, -480}, .size = {400, 100}});

    tabBar(step, scene);
    step.hidden();
    return step;
}

}  // namespace

void buildGameScene(engine::Scene& scene) {
    gameroom::appState(scene);
    Node canvas = kit::screen(scene, Backdrop::Hall);
    gameroom::salon(canvas);
    auto& main = kit::screenMain<GameMain>(scene);
    main.catPref = catGuideTemplate();
    auto& ui = canvas.add<GameSceneUiController>();
    ui.howToDialog = gameHowToDialog();

    // Made before the opening, so that the opening lies over it.
    main.mainPanel = &mainPanel(canvas, scene, main, ui).object();
    Node intro = opening(canvas, main);
    main.openingPanel = &intro.object();
    // Linked at the end, when both panels exist; opening() itself knows nothing of the main panel.
    intro.get<GameOpenStep1>()->nextStep = main.mainPanel.get();
}
