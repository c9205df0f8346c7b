/*
 * Builds the object trees of the app's dialogs and registers their builders by name. A builder
 * gets a root object, has window() put the dim, panel and banner on it, adds lines of text and
 * emblems from top to bottom, and ends with what closes the dialog. Text objects are named because
 * the content replaces them by those names, so a renamed line would no longer be filled. closes()
 * makes the setup functions that put a closing component on a button. The kLayouts table ties
 * names to builders, and both public functions read from it.
 */
#include "scenes/DialogLayouts.h"

#include <algorithm>
#include <string>
#include <utility>

#include "characters/rooms/Lounge.h"
#include "characters/rooms/Museum.h"
#include "core/media/Resources.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/DialogMain.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "scenes/Kit.h"

namespace {

using namespace kit;
using engine::Object;

constexpr float kWidth = 900;

const theme::Look kBody{.size = 36, .color = theme::color::bodyText, .weight = 600};
const theme::Look kNote{.size = 32, .color = theme::color::bodyText, .weight = 600};
const theme::Look kLevel{.size = 36, .color = theme::color::headingText, .weight = 700};

// Every dialog: a dim over the screen that takes the touches, the group its close buttons fade, and an ivory window
// under a wine banner.
struct Window {
    Node body;
    engine::CanvasGroup& group;
    float height;
};

// The titleKey becomes the name of the banner's text object, so a dialog whose content replaces
// the title passes the key that the content uses, such as "Text1".
Window window(Object& root, float height, std::string title, const char* titleKey = "Title") {
    root.transform.size = theme::size::canvas;
    auto& group = root.add<engine::CanvasGroup>();
    place(root, "Dim", theme::size::canvas, Vec2{}).add<engine::Image>().color = theme::color::dim;
    Node body = panel(root, {.box = {.at = Vec2{0, 0}, .size = {kWidth, height}}});
    body->setName("Window");
    // Positions count from the window's centre with y upwards: for a height of 620 the banner's
    // centre is at 314, 4 above the upper edge, and the lines start at 200.
    Node ribbon = banner(body, std::move(title), {.at = Vec2{0, height / 2 + 4}, .size = {620, 108}});
    // A title that the screen gives may be longer than the layout's: it stays on one line, smaller.
    Node words = ribbon.child("Text");
    oneLine(words);
    words->setName(titleKey);
    body.get<Flow>()->top = height / 2 - 110;
    return {body, group, height};
}

// Puts a close component on a button: it fades the dialog's group and its press starts the closing.
template <typename Closer, typename... Args>
std::function<void(Object&)> closes(engine::CanvasGroup& group, Args... args) {
    // The group is captured by reference and the arguments by copy, so the setup can be used on
    // several buttons but has to run while the group is alive. The button needs its engine::Button
    // beforehand, since the press is hooked onto it here.
    return [&group, args...](Object& button) {
        auto& closer = button.add<Closer>(args...);
        closer.dialog = &group;
        button.get<engine::Button>()->onClick.add(bind(closer, &Closer::OnClick));
    };
}

// Words that the dialog's content may replace, under the name of their key.
Node words(Node body, const char* key, std::string shown, const theme::Look& look = kBody, float height = 0) {
    // A copy, so that centring does not touch the shared looks.
    theme::Look centred = look;
    centred.align = engine::HAlign::Centre;
    Node made = label(body, std::move(shown), centred, {.size = {kWidth - 80, height}});
    made->setName(key);
    return made;
}

// An emblem with its words beside it, centred together however long the content's words are.
Node iconLine(Node body, Icon icon, const char* key, std::string shown, const char* unit = nullptr) {
    // The row takes the key with "Line" added, which leaves the plain key to the text inside: the
    // row "Text1Line" holds the label "Text1".
    Node row = group(body, std::string(key) + "Line", {.size = {kWidth - 160, 92}});
    auto& stack = row.add<engine::StackLayout>(engine::StackLayout::Direction::Horizontal, 18.f);
    stack.alignment = engine::Alignment::MiddleCenter;
    image(row, iconSprite(icon), {.size = {84, 84}});
    theme::Look look{.size = 50, .color = theme::color::headingText, .weight = 800, .align = engine::HAlign::Left};
    Node amount = label(row, std::move(shown), look, {.at = Vec2{}, .size = {560, 92}});
    amount->setName(key);
    amount.add<FitToText>(560.f);
    if (unit) {
        theme::Look small{.size = 34, .color = theme::color::bodyText, .weight = 700, .align = engine::HAlign::Left};
        label(row, unit, small, {.at = Vec2{}, .size = {60, 60}}).add<FitToText>(100.f);
    }
    return row;
}

// Where the buttons go: a row of two across the window, or one alone a little narrower.
Box bottom(const Window& w, bool single = false) {
    // For a window of 620 the centre is at -200, so buttons 116 tall end at -258, 52 above the
    // lower edge.
    return {.at = Vec2{0, -w.height / 2 + 110}, .size = {single ? 560.f : kWidth - 120, 116}};
}

// The corner button that closes a dialog shown at once.
void closeCorner(const Window& w, std::function<void(Object&)> setup) {
    // Centred 30 inside the corner and 84 wide, the button reaches 42 - 30 = 12 past both edges.
    Node corner =
        iconButton(w.body, Icon::Close, {}, {.at = Vec2{kWidth / 2 - 30, w.height / 2 - 30}, .size = {84, 84}});
    corner->setName("CloseButton");
    setup(corner);
}

// ----- Queued dialogs

void webError(Object& root) {
    Window w = window(root, 620, "ネットワークエラー", "Text1");
    words(w.body, "Text2", "ネットワークアクセスでエラーが発生しました。\nネットワーク状態をご確認ください。");
    auto toTitle = [](Object& button) {
        auto* leave = button.get<DialogWebErrorButtonCancel>();
        button.get<engine::Button>()->onClick.add(bind(*leave, &DialogWebErrorButtonCancel::OnClick2Title));
    };
    auto cancel = closes<DialogWebErrorButtonCancel>(w.group);
    buttonRow(w.body,
              {secondary("タイトルへ").named("CancelButton").with([cancel, toTitle](Object& b) {
                   // This order matters: cancel adds the DialogWebErrorButtonCancel component that
                   // toTitle then looks up on the same button.
                   cancel(b);
                   toTitle(b);
               }),
               primary("OK").named("OkButton").with(closes<DialogWebErrorButtonOk>(w.group))},
              bottom(w));
}

void info(Object& root) {
    // The title sits on ivory: screens colour it red for errors, which the wine banner would swallow.
    Window w = window(root, 600, "お知らせ");
    // The heights given here set aside room for texts that start empty.
    words(w.body, "Text1", "", {.size = 44, .color = theme::color::headingText, .weight = 800}, 64);
    words(w.body, "Text2", "", kBody, 150);
    button(w.body, primary("OK").named("OkButton").with(closes<DialogButtonOk>(w.group)), bottom(w, true));
}

void nameConfirm(Object& root) {
    // Serves two names in kLayouts, so a change here shows in both dialogs.
    Window w = window(root, 680, "確認");
    words(w.body, "Text0", "この内容でよろしいですか？", kLevel);
    words(w.body, "Text2", "", kBody, 220);
    buttonRow(w.body,
              {secondary("修正する").named("CancelButton").with(closes<DialogButtonCancel>(w.group)),
               primary("決定").named("OkButton").with(closes<DialogButtonOk>(w.group))},
              bottom(w));
}

void getPoint(Object& root) {
    Window w = window(root, 800, "報酬獲得");
    words(w.body, "Text0", "パートナーの親密度", kNote, 44);
    iconLine(w.body, Icon::Heart, "Text1", "");
    words(w.body, "Text2", "", kLevel, 50);
    words(w.body, "Text4", "ポイント", kNote, 44);
    iconLine(w.body, Icon::Coin, "Text3", "", "pt");
    words(w.body, "Text5", "", kNote, 50);
    button(w.body, primary("OK").named("OkButton").with(closes<DialogButtonOk>(w.group)), bottom(w, true));
}

void login(Object& root) {
    Window w = window(root, 960, "【ログインボーナス】");
    // Wide enough for the seven-day title.
    Node ribbon = w.body.child("Banner");
    // These figures repeat the 620 by 108 banner of window() and have to change with it. The title
    // gets 780 - 172.8 = 607.2, and the sparkles move outwards by 323.04 / 243.04, about 1.33.
    ribbon->transform.size.x = 780;
    ribbon.child("Title")->transform.size.x = 780 - 108 * 1.6f;
    for (auto& part : ribbon->children())
        if (part->name() == "Sparkle") part->transform.position.x *= (780 / 2 - 108 * 0.62f) / (620 / 2 - 108 * 0.62f);
    words(w.body, "Debug-Dialog", "", {.size = 44, .color = theme::color::amount, .weight = 800}, 56);
    iconLine(w.body, Icon::Heart, "Text1", "");
    words(w.body, "Text2", "", kLevel, 50);
    iconLine(w.body, Icon::Coin, "Text3", "", "pt");
    iconLine(w.body, Icon::Ticket, "Text6", "");
    words(w.body, "Text5", "", kNote, 50);
    button(w.body, primary("OK").named("OkButton").with(closes<DialogButtonOk>(w.group)), bottom(w, true));
}

void loginStart(Object& root) {
    Window w = window(root, 860, "【スタートダッシュ！】");
    words(w.body, "Text0", "はじめてのログインボーナス", kNote, 44);
    iconLine(w.body, Icon::Heart, "Text1", "");
    words(w.body, "Text2", "", kLevel, 50);
    iconLine(w.body, Icon::Coin, "Text3", "", "pt");
    words(w.body, "Text5", "", kNote, 50);
    button(w.body, primary("OK").named("OkButton").with(closes<DialogButtonOk>(w.group)), bottom(w, true));
}

void monthGetPoint(Object& root) {
    Window w = window(root, 640, "チケット獲得");
    iconLine(w.body, Icon::Ticket, "Text1", "");
    words(w.body, "Text2", "", kLevel, 60);
    button(w.body, primary("OK").named("OkButton").with(closes<DialogButtonOk>(w.group)), bottom(w, true));
}

void museumGetPoint(Object& root) {
    Window w = window(root, 540, "ポイント獲得");
    iconLine(w.body, Icon::Coin, "Text1", "", "pt");
    words(w.body, "Text3", "", kNote, 60);
    button(w.body, primary("OK").named("OkButton").with(closes<DialogButtonOk>(w.group)), bottom(w, true));
}

void lounge(Object& root) {
    Window w = window(root, 560, "ラウンジ");
    // Text1 stands first because the next line goes on from it: Text0 opens with the particle と
    // and reads as the rest of the sentence.
    words(w.body, "Text1", "", {.size = 48, .color = theme::color::headingText, .weight = 800}, 70);
    words(w.body, "Text0", "との親密度が最大になりました。\nラウンジで特別なひとときを。", kNote, 110);
    button(w.body, primary("OK").named("OkButton").with(closes<DialogLoungeButtonOk>(w.group)), bottom(w, true));
}

void loungeOpenLevel(Object& root) {
    Window w = window(root, 700, "まだ読めません");
    words(w.body, "Text0", "この項目が解放される親密度レベル", kNote, 48);
    Node level = group(w.body, "LevelLine", {.size = {kWidth - 160, 90}});
    // The right-aligned "Lv." ends at -70 + 60 = -10 and the left-aligned number starts at 70 - 80
    // = -10, so they meet there however many digits the number has.
    label(level, "Lv.", {.size = 40, .color = theme::color::headingText, .weight = 700, .align = engine::HAlign::Right},
          {.at = Vec2{-70, -4}, .size = {120, 80}});
    label(level, "", {.size = 60, .color = theme::color::headingText, .weight = 800, .align = engine::HAlign::Left},
          {.at = Vec2{70, 0}, .size = {160, 90}})
        ->setName("Text2");
    iconLine(w.body, Icon::Heart, "Text4", "");
    words(w.body, "Text5", "ハートを集めると解放されます", kNote, 48);
    button(w.body, primary("OK").named("OkButton").with(closes<DialogButtonOk>(w.group)), bottom(w, true));
}

// Keeps a window as tall as the words that its content gives it (up to the height it was made for), with its banner
// on its upper edge and the note under the words.
class FitWindowToWords : public engine::Component {
public:
    FitWindowToWords(Object& words, Object& note, Object& ribbon) : _words(&words), _note(&note), _ribbon(&ribbon) {}

protected:
    // Lays out only when the text differs from the one last measured. _laidOut covers the first
    // pass, since an empty text would equal the initial _shown and the window would keep its full
    // height. A change of style or width alone is not noticed.
    void Update() override {
        auto* text = _words ? _words->get<engine::Text>() : nullptr;
        if (!text || !_note || !_ribbon || (_laidOut && text->text() == _shown)) return;
        _laidOut = true;
        _shown = text->text();
        constexpr float kTop = 110, kGap = 24, kBottom = 64, kMost = 380, kLeast = 120;
        // A reference, so that setting words.y below resizes the text object itself.
        Vec2& words = _words->transform.size;
        float height = engine::TextLayout::measure(_shown, text->style(), words.x).y + 12;
        words.y = std::clamp(height, kLeast, kMost);
        // With text measured at 188, words.y is 200 and a note of 44 gives 110 + 200 + 24 + 44 +
        // 64 = 442. The banner goes to 225, the words to 11 and the note to -135. They count from
        // the window's centre, so all three have to move when the height changes.
        float window = kTop + words.y + kGap + _note->transform.size.y + kBottom;
        object().transform.size.y = window;
        _ribbon->transform.position.y = window / 2 + 4;
        _words->transform.position.y = window / 2 - kTop - words.y / 2;
        _note->transform.position.y = window / 2 - kTop - words.y - kGap - _note->transform.size.y / 2;
    }

private:
    engine::Ref<Object> _words, _note, _ribbon;
    std::string _shown;
    bool _laidOut = false;
};

void baseNoButton(Object& root) {
    Window w = window(root, 700, "", "Text1");
    // 380 is also kMost in FitWindowToWords, so the text box never outgrows the room given here.
    Node answer = words(w.body, "Text2", "", kBody, 380);
    Node note = words(w.body, "Text0", "画面をタップして閉じる", kNote, 44);
    w.body.add<FitWindowToWords>(answer.object(), note.object(), w.body.child("Banner").object());
    // A tap anywhere closes it.
    Node anywhere = place(root, "CloseButton", theme::size::canvas, Vec2{});
    anywhere.add<engine::Image>().color = engine::kClear;
    // Has to be added before closes() below, which hooks onto this button. Without a transition a
    // press leaves the screen unchanged.
    anywhere.add<engine::Button>().transition = engine::Button::Transition::None;
    closes<CloseDialog>(w.group)(anywhere);
}

// ----- Dialogs shown at once

void baseLoad(Object& root) {
    Window w = window(root, 680, "データダウンロード", "Text1");
    words(w.body, "Text2", "", kBody, 260);
    // Both buttons and the corner carry the same component, so only their names and looks tell
    // them apart here.
    buttonRow(w.body,
              {secondary("キャンセル").named("CancelButton").with(closes<CloseDialogLoad>(w.group)),
               primary("ダウンロード").named("OkButton").with(closes<CloseDialogLoad>(w.group))},
              bottom(w));
    closeCorner(w, closes<CloseDialogLoad>(w.group));
}

// A dialog shown at once whose buttons close it by its layout's name.
template <typename... Lines>
void choice(Object& root, const char* layout, float height, const char* title, const char* ok, const char* cancel,
            Lines... lines) {
    // The first letter of a key picks the look: "Text1" gets kBody, "Note1" gets kNote. The fold
    // runs left to right, so the lines are added in argument order.
    Window w = window(root, height, title);
    (words(w.body, lines.first, lines.second, lines.first[0] == 'T' ? kBody : kNote), ...);
    // Has to match the name in kLayouts, as the dialog is closed by it. The arguments give ok
    // before cancel, while the row puts cancel first.
    std::string name = layout;
    buttonRow(w.body,
              {secondary(cancel)
                   .named("CancelButton")
                   .labelNamed("CancelButtonText")
                   .with(closes<CloseLayoutDialog>(w.group, name)),
               primary(ok).named("OkButton").labelNamed("OkButtonText").with(closes<CloseLayoutDialog>(w.group, name))},
              bottom(w));
    closeCorner(w, closes<CloseLayoutDialog>(w.group, name));
}

using Line = std::pair<const char*, const char*>;

void fortuneMonth(Object& root) {
    // Written out rather than passed to choice(), which takes lines of words only and has no place
    // for the ticket row.
    Window w = window(root, 760, "今月の占い");
    words(w.body, "Note1", "動画を見てプレミアムチケットを獲得し、\n今月の占いを受けましょう。", kNote, 110);
    words(w.body, "Note2", "所持しているプレミアムチケット", kNote, 50);
    iconLine(w.body, Icon::Ticket, "Text4", "");
    std::string name = "DialogFortuneMonth";
    buttonRow(w.body,
              {secondary("やめる").named("CancelButton").with(closes<CloseLayoutDialog>(w.group, name)),
               primary("動画を見る").named("OkButton").with(closes<CloseLayoutDialog>(w.group, name))},
              bottom(w));
    closeCorner(w, closes<CloseLayoutDialog>(w.group, name));
}

void supreme(Object& root) {
    choice(root, "DialogSupreme", 760, "シュプレムタロット", "占う", "やめる",
           Line{"Note1", "10000ptで、十のテーマからひとつを選び\n彼にじっくり占ってもらえます。"},
           Line{"Note2", "占いを始めると500ptが戻ってきます。"});
}

void supremeConfirm(Object& root) {
    choice(root, "DialogSupremeConfirm", 600, "確認", "お願いする", "やめる", Line{"Text1", ""});
}

void museumAd(Object& root) {
    Window w = window(root, 460, "ミュージアム");
    words(w.body, "Note1", "動画を見てポイントを獲得しますか？", kNote);
    buttonRow(
        w.body,
        {secondary("やめる")
             .named("CancelButton")
             .labelNamed("CancelButtonText")
             .with(closes<DialogMuseumButtonCancel>(w.group)),
         primary("見る").named("OkButton").labelNamed("OkButtonText").with(closes<DialogMuseumButtonOk>(w.group))},
        bottom(w));
    // The corner counts as a refusal: it gets the cancel component, not the OK one.
    closeCorner(w, closes<DialogMuseumButtonCancel>(w.group));
}

void gamePlay(Object& root) {
    choice(root, "DialogGamePlay", 680, "ゲーム", "はじめる", "やめる", Line{"Text1", ""}, Line{"Text2", ""});
}

void gameGetPoint(Object& root) {
    // Here ok stands for playing again and cancel for going back, as the labels say.
    choice(root, "DialogGameGetPoint", 600, "ゲーム終了", "もう一度", "もどる",
           Line{"Note1", "おつかれさま。結果はいかがでしたか？"});
}

void gameAd(Object& root) {
    choice(root, "DialogGameAd", 640, "チケットがありません", "動画を見る", "やめる",
           Line{"Note1", "動画を見てプレイチケットを\n１枚獲得しますか？"});
}

struct Layout {
    // Views a string literal from kLayouts, which lives as long as the program.
    std::string_view name;
    // A plain function pointer, so choice(), with its extra arguments, needs a small function
    // around it for each dialog.
    void (*build)(Object&);
};

// A builder has to be listed here to be registered. For choice() and fortuneMonth() the name is
// repeated in the builder, so the two have to be changed together.
const Layout kLayouts[] = {
    {"DialogWebError", webError},
    {"DialogInfo", info},
    {"DialogNameConfirm", nameConfirm},
    {"DialogGuestNameConfirm", nameConfirm},
    {"DialogGetPoint", getPoint},
    {"DialogLogin", login},
    {"DialogLoginStart", loginStart},
    {"DialogMonthGetPoint", monthGetPoint},
    {"DialogMuseumGetPoint", museumGetPoint},
    {"DialogLounge", lounge},
    {"DialogLoungeOpenLevel", loungeOpenLevel},
    {"DialogBaseNoButton", baseNoButton},
    {"DialogBaseLoad", baseLoad},
    {"DialogFortuneMonth", fortuneMonth},
    {"DialogSupreme", supreme},
    {"DialogSupremeConfirm", supremeConfirm},
    {"DialogMuseumAd", museumAd},
    {"DialogGamePlay", gamePlay},
    {"DialogGameGetPoint", gameGetPoint},
    {"DialogGameAd", gameAd},
};

}  // namespace

void registerDialogLayouts() {
    // Only the builder's address is handed over; no dialog is built here. The key is
    // DialogMain::kLayouts with the name appended, and the bare name goes along with the builder.
    for (const auto& layout : kLayouts)
        Resources::AddTemplate(std::string(DialogMain::kLayouts) + std::string(layout.name),
                               {std::string(layout.name), layout.build});
}

const std::vector<std::string_view>& dialogLayoutNames() {
    // Filled on the first call, in the table's order; the reference and the views in it stay valid
    // afterwards.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const auto& layout : kLayouts) all.push_back(layout.name);
        return all;
    }();
    return names;
}
