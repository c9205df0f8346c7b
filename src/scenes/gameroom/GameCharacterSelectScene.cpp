/*
 * Builds the partner screen: a portrait with its talk panel, the chosen game's plate, ticket
 * counters and two buttons, with four hidden ticket dialogs over them. The helpers make one window
 * apiece, put the dialog's component on its root and hand it the widgets it works with; the scene
 * builder then gives three of the dialogs to the controller behind the start button. The screen's
 * own pieces hang on one panel that begins at alpha 0, while the dialogs hang beside it on the
 * canvas, outside its fade. The reward dialog has to exist before the offer that points to it.
 */
#include <string>

#include "cardgame/room/GameCharSelectMain.h"
#include "cardgame/room/GameWidgets.h"
#include "cardgame/room/NoTicketShowAdDialog.h"
#include "cardgame/room/TicketDialogs.h"
#include "characters/CharacterChangeButton.h"
#include "core/media/Resources.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "readings/daily/PartnerNameTag.h"
#include "readings/result/BundleImage.h"
#include "scenes/gameroom/GameRoomPieces.h"
#include "scenes/gameroom/GameRoomScenes.h"
#include "scenes/readings/ReadingPieces.h"

namespace {

using gameroom::Window;
using kit::Node;
using kit::Vec2;
namespace color = theme::color;

const theme::Look kWords{.size = 36, .color = color::bodyText, .weight = 600};
// Left-aligned like kLimit: their boxes in a row share a centre at x -30 and a width of 400, so
// both lines start at x -230.
const theme::Look kCount{.size = 40, .color = color::headingText, .weight = 800, .align = engine::HAlign::Left};
const theme::Look kLimit{.size = 30, .color = color::bodyText, .weight = 700, .align = engine::HAlign::Left};

// The widgets that a row hands back for its dialog to keep. They are plain pointers to components
// that belong to the row's objects in the scene.
struct TicketRow {
    engine::Button* use;
    engine::Text* count;
    engine::Text* limit;
};

// One kind of ticket in the use dialog: its emblem, its count and days left, and its use button.
TicketRow ticketRow(Node body, const std::string& name, kit::Tone tone, std::function<void()> use) {
    // The flow gives the row its place in the window, and the inner pieces measure from its
    // half-width: with 800 the emblem's middle lands at x -320 and the button's at 270.
    Vec2 size{800, 170};
    Node row = kit::place(body, name, size, body.get<kit::Flow>()->place(size));
    // Takes the tone's bar shape but swaps the fill for ivory, so that both kinds have the same
    // ground for their words; the knob carries the tone.
    auto plate = engine::looks::bar(tone, 3);
    plate.fill = {color::ivory, color::ivoryDeep};
    // Decoration lets touches through, so that it cannot stand in the way of the use button.
    row.add<engine::Image>(kit::shapeSprite(plate, size)).raycastTarget = false;
    Node knob = kit::place(row, "Emblem", {110, 110}, Vec2{-size.x / 2 + 80, 0});
    knob.add<engine::Image>(kit::shapeSprite(engine::looks::knob(tone), {110, 110})).raycastTarget = false;
    kit::image(knob, iconSprite(Icon::Ticket), {.at = Vec2{}, .size = {64, 64}});
    Node count = kit::label(row, "", kCount, {.at = Vec2{-30, 30}, .size = {400, 60}});
    count->setName("NumText");
    // A count of many tickets keeps to one line.
    kit::oneLine(count);
    Node limit = kit::label(row, "", kLimit, {.at = Vec2{-30, -34}, .size = {400, 50}});
    limit->setName("LimitText");
    Node button = kit::button(row, kit::primary("使う", std::move(use)).named(name + "UseButton"),
                              {.at = Vec2{size.x / 2 - 130, 0}, .size = {220, 100}});
    // The order follows TicketRow's fields. Count and limit have the same type, so swapping them
    // would still compile and put each text in the other's place.
    return {button.get<engine::Button>(), count.get<engine::Text>(), limit.get<engine::Text>()};
}

// Fills the window from the top: the note, the normal row, then the premium row take their places
// in the flow in the order of the calls. The dialog's component is made before the rows because
// their buttons bind to it.
UseTicketDialog& useTicketPanel(Node canvas) {
    Window w = gameroom::window(canvas, "UseTicketDialog", "プレイチケット", 860);
    auto& dialog = w.root.add<UseTicketDialog>();
    // This is the group that window() puts on the root.
    dialog.dialog = w.root.get<engine::CanvasGroup>();
    gameroom::windowWords(w.body, "Note", "チケットを1枚使って、\nゲームをはじめます。", kWords, 110);
    auto normal =
        ticketRow(w.body, "Normal", kit::Tone::Navy, kit::bind(dialog, &UseTicketDialog::OnClickNormalTicketUseButton));
    auto premium = ticketRow(w.body, "Premium", kit::Tone::Wine,
                             kit::bind(dialog, &UseTicketDialog::OnClickPremiumTicketUseButton));
    dialog.normalTicketUseButton = normal.use;
    dialog.normalTicketNumText = normal.count;
    dialog.normalTicketLimitText = normal.limit;
    dialog.premiumTicketUseButton = premium.use;
    dialog.premiumTicketNumText = premium.count;
    dialog.premiumTicketLimitText = premium.limit;
    kit::button(w.body, kit::secondary("やめる", dialog, &UseTicketDialog::OnClickCancelButton).named("CancelButton"),
                gameroom::windowButtons(w, true));
    return dialog;
}

GetTicketDialog& getTicketPanel(Node canvas) {
    Window w = gameroom::window(canvas, "GetTicketDialog", "チケット獲得", 700);
    auto& dialog = w.root.add<GetTicketDialog>();
    dialog.dialog = w.root.get<engine::CanvasGroup>();
    gameroom::windowWords(w.body, "Note", "プレイチケットを獲得しました！", kWords, 60);
    // One place in the flow holds the picture and the words side by side: the picture ends at x
    // -45 and the words' box begins at -40.
    Node line = kit::place(w.body, "TicketLine", {600, 140}, w.body.get<kit::Flow>()->place({600, 140}));
    Node ticket = kit::image(line, iconSprite(Icon::Ticket), {.at = Vec2{-110, 0}, .size = {130, 130}});
    ticket->setName("TicketImage");
    dialog.ticketImage = ticket.get<engine::Image>();
    theme::Look amount{.size = 56, .color = color::headingText, .weight = 800};
    Node count = kit::label(line, "<color=#754622>x1</color>獲得", amount, {.at = Vec2{90, 0}, .size = {260, 100}});
    count->setName("GetTicketNumText");
    dialog.getTicketNumText = count.get<engine::Text>();
    theme::Look note{.size = 30, .color = color::bodyText, .weight = 600};
    gameroom::windowWords(w.body, "Limit", "使用期限は今週の日曜日 23:59 までです。", note, 50);
    kit::button(w.body, kit::primary("OK", dialog, &GetTicketDialog::OnClickCloseButton).named("CloseButton"),
                gameroom::windowButtons(w, true));
    return dialog;
}

// Keeps the address of `reward`, so that dialog has to be built first and has to live as long as
// this one.
NoTicketShowAdDialog& adOfferPanel(Node canvas, GetTicketDialog& reward) {
    Window w = gameroom::window(canvas, "NoTicketShowAdDialog", "チケットがありません", 580);
    auto& dialog = w.root.add<NoTicketShowAdDialog>();
    dialog.dialog = w.root.get<engine::CanvasGroup>();
    dialog.getTicketDialog = &reward;
    gameroom::windowWords(w.body, "Note", "プレイチケットがありません。\n動画を見てチケットを\n1枚獲得しますか？",
                          kWords, 190);
    Node row = kit::buttonRow(
        w.body,
        {kit::secondary("やめる", dialog, &NoTicketShowAdDialog::OnClickCancelButton).named("CancelButton"),
         kit::primary("動画を見る", dialog, &NoTicketShowAdDialog::OnClickOkButton).named("OkButton")},
        gameroom::windowButtons(w));
    // Found by the name that the row above gives it; the two have to change together.
    dialog.okButton = row.child("OkButton").get<engine::Button>();
    return dialog;
}

GameAdViewMaxDialog& adLimitPanel(Node canvas) {
    Window w = gameroom::window(canvas, "GameAdViewMaxDialog", "お知らせ", 520);
    auto& dialog = w.root.add<GameAdViewMaxDialog>();
    dialog.dialog = w.root.get<engine::CanvasGroup>();
    gameroom::windowWords(w.body, "Note", "本日の動画はすべて見終わりました。\nまた明日お越しください。", kWords, 120);
    theme::Look note{.size = 30, .color = color::bodyText, .weight = 600};
    gameroom::windowWords(w.body, "Login", "プレイチケットは毎日のログインボーナスでも\n受け取れます。", note, 90);
    kit::button(w.body, kit::primary("OK", dialog, &GameAdViewMaxDialog::OnClickCloseButton).named("CloseButton"),
                gameroom::windowButtons(w, true));
    return dialog;
}

// The chosen game on an ivory plate.
void gamePlate(Node panel) {
    Node plate = kit::panel(panel, {.box = {.at = Vec2{0, -430}, .size = {900, 250}}});
    plate->setName("GamePlate");
    Node icon = kit::place(plate, "GameTitleIcon", {600, 188}, Vec2{0, 6});
    auto& image = icon.add<engine::Image>();
    // A picture whose proportions differ from the 600 by 188 box is fitted inside it and not
    // stretched.
    image.preserveAspect = true;
    image.raycastTarget = false;
    icon.add<BundleImage>();
    icon.add<GameTitleIconChange>();
}

}  // namespace

// Places the pieces from back to front, since a later one is drawn over an earlier one: the salon,
// the portrait, the floor's shade, then the header, words and buttons, and the dialogs at the end.
void buildGameCharacterSelectScene(engine::Scene& scene) {
    // Comes before the components below, which may look at the app's state as soon as they are
    // made.
    gameroom::appState(scene);
    Node canvas = kit::screen(scene, Backdrop::Hall);
    gameroom::salon(canvas);
    auto& main = kit::sceneRoot(scene).addChild("Main").add<GameCharSelectMain>();
    main.jsonData = Resources::LoadText("Json/GameTalkText");

    // Clear to begin with: nothing placed under this panel can be seen until its group's alpha is
    // raised.
    Node panel = kit::place(canvas, "CanvasPanel", theme::size::canvas, Vec2{});
    panel.add<engine::CanvasGroup>(0.f);
    auto& portrait = reading::partnerPortrait(panel, {-170, 430}, 0.86f);
    auto& picture = Node(portrait.object()).add<GameCharaAnimChange>();
    picture.animImage = &portrait;

    // Shades the lower part of the portrait behind the plate and the buttons: 900 high about y
    // -510, it covers -960 to -60. The fill's first stop is clear, so that the shade has no hard
    // edge on that side.
    Node floor = kit::place(panel, "Floor", {1080, 900}, Vec2{0, -510});
    engine::ShapeStyle shade{.kind = engine::ShapeKind::RoundedRect,
                             .fill = {color::night.withAlpha(0), color::night.withAlpha(0.75f), color::night}};
    floor.add<engine::Image>(kit::shapeSprite(shade, {1080, 900})).raycastTarget = false;

    auto& back = panel.add<GameBackButton>();
    back.backSceneName = "GameScene";
    gameroom::header(panel, "パートナー選択", kit::bind(back, &GameBackButton::OnClick));
    gameroom::ticketCounters(panel, {0, 740});

    // The tag's words are the partner's, once the save is read.
    auto& talk = kit::talkPanel(panel, {.box = {.at = Vec2{250, 470}, .size = {540, 250}}, .name = "　"}, &portrait);
    // The path leads to the name inside the talk panel as the kit builds it; if that layout
    // changes, this lookup has to follow.
    Node(talk.object()).child("TalkBg/Name").add<PartnerNameTag>();
    main.talkPanel = &talk;
    gamePlate(panel);

    // The components behind the two buttons are made before the row, as its specs bind to them.
    auto& change = panel.add<CharacterChangeButton>();
    change.talkPanel = &talk;
    auto& start = panel.add<GameCharacterSelectController>();
    kit::buttonRow(panel,
                   {kit::secondary("パートナー変更", change, &CharacterChangeButton::OnClickGame).named("ChangeButton"),
                    kit::primary("ゲームスタート", start, &GameCharacterSelectController::OnClickStartButton)
                        .named("StartButton")},
                   {.at = Vec2{0, -690}, .size = {960, 136}});

    // Built first because the offer below needs a reference to it, though that order alone would
    // leave it under the other dialogs.
    auto& reward = getTicketPanel(canvas);
    start.useTicketDialog = &useTicketPanel(canvas);
    start.noTicketShowAdDialog = &adOfferPanel(canvas, reward);
    start.gameAdViewMaxDialog = &adLimitPanel(canvas);
    // The reward's note comes over the offer that led to it.
    reward.object().setAsLastSibling();
}
