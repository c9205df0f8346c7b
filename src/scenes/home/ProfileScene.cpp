/*
 * Builds the profile page and its two side steps, the log of premium readings and the nickname
 * edit, of which only the page starts visible. Each builder makes its own nodes and step component
 * but leaves the links to other steps empty. buildProfileScene fills these in once all three
 * exist, finding some buttons by name, so those names are part of the wiring. The values on the
 * page start as empty labels, each with a component attached to write it.
 */
#include <memory>
#include <string>

#include "core/media/CanvasFader.h"
#include "engine/motion/CutoutFade.h"
#include "engine/scene/Scene.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "home/hub/SceneEntry.h"
#include "home/profile/ProfileMain.h"
#include "home/profile/ProfileSteps.h"
#include "home/profile/ProfileWidgets.h"
#include "scenes/Kit.h"
#include "scenes/home/MypageScenes.h"
#include "scenes/readings/PremiumScene.h"

using namespace kit;

namespace {

using LogType = ProfileLogTextChange::profileLogType;

// The shared looks of the facts: kKey for the names, kValue for the values and kNote for the small
// remarks.
const theme::Look kKey{.size = 32, .color = theme::color::bodyText, .weight = 700, .align = engine::HAlign::Left};
const theme::Look kValue{.size = 40, .color = theme::color::headingText, .weight = 800, .align = engine::HAlign::Left};
const theme::Look kNote{.size = 30, .color = theme::color::bodyText, .weight = 600, .align = engine::HAlign::Left};

// A step of the page that fades in when shown.
Node pageStep(Node canvas, const char* name) {
    Node made = step(canvas, name);
    made.add<engine::CanvasGroup>();
    made.add<ShowFader>(0.5f);
    return made;
}

// One fact of the user: its name on the left and, beside it, the value that `T` writes.
template <class T>
Node fact(Node parent, const char* key, float y, float valueWidth = 560) {
    // The value's left edge stays at -170, where the key's box ends, whatever the width: 560 puts
    // the centre at 110, and the box runs from -170 to 390.
    Node row = place(parent, std::string("Fact") + key, {860, 70}, Vec2{0, y});
    label(row, key, kKey, {.at = Vec2{-300, 0}, .size = {260, 60}});
    Node value = label(row, "", kValue, {.at = Vec2{-170 + valueWidth / 2, 0}, .size = {valueWidth, 64}});
    value.add<T>();
    return value;
}

void divider(Node parent, float y) {
    place(parent, "Rule", {860, 2}, Vec2{0, y}).add<engine::Image>().color = engine::Color::rgb(0xD9B45A, 0.5f);
}

// The page: who the user is, what the user holds, what the stars say of the user and when the user last read.
Node page(Node canvas, ProfileStep1*& stepOut, ProfileLogButton*& logOut) {
    // The step's component and the log button's go out through the two reference parameters,
    // because their targets don't exist yet. Both stay owned by their nodes.
    Node at = pageStep(canvas, "Step1");
    auto& self = at.add<ProfileStep1>(Steps{.now = at});
    stepOut = &self;

    Node card = panel(at, {.box = {.size = {980, 760}}, .title = "プロフィール"});
    card->setName("UserPanel");
    Node icon = place(card, "CharIcon", {170, 170}, Vec2{-360, 250});
    icon.add<engine::Image>(shapeSprite(engine::looks::knob(Tone::Navy), {170, 170})).raycastTarget = false;
    image(icon, iconSprite(Icon::Heart), {.at = Vec2{0, 4}, .size = {70, 70}});
    // Placed after the heart, so the face covers it; until the face has a picture the heart fills
    // the medallion.
    Node face = place(icon, "Face", {160, 160}, Vec2{});
    auto& picture = face.add<engine::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    face.add<ProfileCharIconChange>();

    Node name =
        label(card, "", {.size = 54, .color = theme::color::headingText, .weight = 900, .align = engine::HAlign::Left},
              {.at = Vec2{30, 280}, .size = {440, 80}});
    name->setName("NickName");
    oneLine(name);
    name.add<ProfileUserNameChange>();
    label(card, "ニックネーム", kNote, {.at = Vec2{30, 220}, .size = {440, 44}});

    // The rows go down in steps of 90, with a divider halfway: 120, 75, 30, -15, -60 and so on to
    // -240. A new row has to shift everything below it.
    fact<ProfileCharNameChange>(card, "パートナー", 120);
    divider(card, 75);
    fact<ProfilePointChange>(card, "ポイント", 30)->setName("Points");
    divider(card, -15);
    // Built by hand because fact() has room for one value, and this row holds an icon and two
    // counts.
    Node tickets = place(card, "Tickets", {860, 70}, Vec2{0, -60});
    label(tickets, "チケット", kKey, {.at = Vec2{-300, 0}, .size = {260, 60}});
    image(tickets, iconSprite(Icon::Ticket), {.at = Vec2{-140, 0}, .size = {52, 52}});
    label(tickets, "", kValue, {.at = Vec2{-20, 0}, .size = {180, 64}})
        .named("NormalTickets")
        .add<ProfileTicketChange>();
    label(tickets, "プレミアム", kNote, {.at = Vec2{175, 0}, .size = {170, 60}});
    label(tickets, "", kValue, {.at = Vec2{340, 0}, .size = {160, 64}})
        .named("PremiumTickets")
        .add<ProfilePremiumTicketChange>();
    divider(card, -105);
    theme::Look stars = kValue;
    stars.color = theme::color::amount;
    Node login = fact<ProfileLoginCount>(card, "ログイン", -150);
    // fact() has already styled the value with kValue, so the new colour is set afterwards on the
    // finished text.
    login.get<engine::Text>()->setStyle(theme::textStyle(stars));
    divider(card, -195);
    Node account = fact<ProfileUserIdChange>(card, "アカウントID", -240);
    account->setName("AccountId");
    label(card, "データ引き継ぎのときに使います", kNote, {.at = Vec2{130, -300}, .size = {600, 44}});

    Node type = panel(at, {.box = {.size = {980, 290}}, .title = "あなたのタイプ"});
    type->setName("TypePanel");
    Node words = label(type, "", theme::look::body, {.at = Vec2{0, -18}, .size = {860, 190}});
    words.add<ProfileSetFortuneText>();

    // Four lines with room above and below them, clear of the tab.
    Node history = panel(at, {.box = {.size = {980, 380}}, .title = "占いの記録"});
    history->setName("HistoryPanel");
    float y = 88;
    for (LogType type : {LogType::SUPREME, LogType::GUEST, LogType::MINI, LogType::MONTH}) {
        Node line = label(history, "", kValue, {.at = Vec2{-20, y}, .size = {860, 56}});
        // The name carries the number of the enum value, not the line's place, so renumbering
        // profileLogType renames these nodes.
        line->setName("Log" + std::to_string(static_cast<int>(type)));
        line.add<ProfileLogTextChange>().logType = type;
        y -= 64;
    }

    // The row is made empty and filled by hand: two buttons of 460 at -250 and 250 leave a gap of
    // 40 in the middle.
    Node row = buttonRow(at, {});
    row->setName("PageButtons");
    button(row, secondary("ゲスト診断").named("GuestButton"), {.at = Vec2{-250, 0}, .size = {460, 124}});
    Node log = button(row, secondary("シュプレム履歴").named("LogButton"), {.at = Vec2{250, 0}, .size = {460, 124}});
    // The component sits on the button it serves, so the button has to be made first and its press
    // bound afterwards.
    logOut = &log.add<ProfileLogButton>();
    log.get<engine::Button>()->onClick.add(bind(*logOut, &ProfileLogButton::OnClick));

    // The guest reading, behind the hub's gate until that screen is there.
    Node guest = row.child("GuestButton");
    auto& gate = guest.add<SceneEntry>();
    gate.sceneName = "FortuneGuestScene";
    gate.title = "ゲスト診断";
    gate.note = "この占いはまもなく公開いたします。\nもうしばらくお待ちください。";
    // The press goes to the gate's OnClick, and this is the action the gate is given for entering;
    // binding the button straight to it would go past the gate.
    gate.enter = bind(self, &ProfileStep1::OnClickFortuneGuest);
    Node lock = place(guest, "Lock", {52, 52}, Vec2{190, 40});
    lock.add<engine::Image>(shapeSprite(engine::looks::knob(Tone::Wine), {52, 52})).raycastTarget = false;
    image(lock, iconSprite(Icon::Lock), {.at = Vec2{0, 2}, .size = {28, 28}});
    gate.lockMark = &lock.object();
    guest.get<engine::Button>()->onClick.add(bind(gate, &SceneEntry::OnClick));
    return at;
}

// The log of premium readings, top down: the day of the last one, and that reading itself in the premium reading's
// own panel, which grows with its texts and scrolls.
Node premiumLog(Node canvas) {
    // Hidden from the start, as the page is the step shown first.
    Node at = pageStep(canvas, "Step2").hidden();
    at.add<ProfileStep2>(Steps{.now = at});
    heading(at, "シュプレムタロット履歴");
    Node day = place(at, "SupremeLogDay", {980, 70});
    label(day, "最後に受けた日", {.size = 30, .color = theme::color::goldLight, .weight = 600},
          {.at = Vec2{-360, 0}, .size = {240, 46}});
    label(day, "", {.size = 40, .color = theme::color::lightText, .weight = 800, .align = engine::HAlign::Left},
          {.at = Vec2{120, 0}, .size = {700, 60}})
        .add<ProfileLogTextChange>()
        .logType = LogType::SUPREME;
    Node viewport = place(at, "SupremeLogView", {1000, 1220});
    auto& scroll = viewport.add<engine::ScrollView>();
    scroll.horizontal = false;
    // The page's heading names it, so the panel goes without a tag, which the view would cut.
    Node log = premiumHistory(viewport, {.at = Vec2{0, 0}, .size = {960, 1220}}, "");
    // The view scrolls the object given here, so the panel must exist first.
    scroll.content = log.object();
    return at;
}

// The nickname edit.
Node nicknameEdit(Node canvas) {
    Node at = pageStep(canvas, "Step3").hidden();
    auto& edit = at.add<ProfileStep3>(Steps{.now = at});
    Node sheet = panel(at, {.box = {.at = Vec2{0, 300}, .size = {980, 560}}, .title = "ニックネーム変更"});
    label(sheet, "新しいニックネーム",
          {.size = 40, .color = theme::color::headingText, .weight = 800, .align = engine::HAlign::Left},
          {.at = Vec2{0, 150}, .size = {840, 60}});
    auto& field = inputField(sheet, "", {.box = {.at = Vec2{-50, 40}, .size = {740, 116}}, .characterLimit = 20});
    field.object().setName("NickNameInput");
    field.object().add<ProfileUserNamePlaceholderChange>();
    // The edit step reads the field through this pointer, and the field lives as long as the sheet
    // under the same step.
    edit.nickName = &field;
    // The field ends at 320 and this button begins at 328, so widening either one makes them
    // overlap.
    Node clear = iconButton(sheet, Icon::Close, bind(edit, &ProfileStep3::OnClickNicknameClear),
                            {.at = Vec2{376, 40}, .size = {96, 96}});
    clear->setName("ClearButton");
    label(sheet, "10文字以内で入力してください。", kNote, {.at = Vec2{0, -70}, .size = {840, 46}});

    Node row = buttonRow(sheet, {}, {.at = Vec2{0, -170}, .size = {860, 124}});
    Node back = button(row, secondary("戻る").named("EditBackButton"), {.at = Vec2{-220, 0}, .size = {380, 124}});
    // Its nextStep is still empty here; buildProfileScene finds this button by its name and sets
    // it.
    auto& backStep = back.add<ProfileStepBackButton>(Steps{.now = at});
    back.get<engine::Button>()->onClick.add(bind(backStep, &ProfileStepBackButton::OnClick));
    // The edit's component exists already, so the press can be bound as the button is made, unlike
    // the back button's.
    Node change = button(row, primary("変更する", edit, &ProfileStep3::OnClick).named("ChangeButton"),
                         {.at = Vec2{220, 0}, .size = {380, 124}});
    edit.changeButton = &change.object();
    return at;
}

}  // namespace

void buildProfileScene(engine::Scene& scene) {
    Node canvas = screen(scene, Backdrop::Hall);
    place(canvas, "Dim", theme::size::canvas, Vec2{}).add<engine::Image>().color = theme::color::dim;
    screenMain<ProfileMain>(scene);
    // Made ahead of the title bar, which needs the component for its return button.
    auto& close = canvas->addChild("CloseButton").add<ProfileCloseButton>();

    // Below the title bar, the steps.
    Node steps = place(canvas, "Steps", theme::size::canvas, Vec2{0, -40});
    // Both are filled by page() and must not be used before it.
    ProfileStep1* pageStep1 = nullptr;
    ProfileLogButton* logButton = nullptr;
    Node first = page(steps, pageStep1, logButton);
    Node log = premiumLog(steps);
    Node edit = nicknameEdit(steps);

    // The nickname opens the edit; each way out of a step leads back to the page.
    pageStep1->nextStep = &edit.object();
    logButton->nowStep = &first.object();
    logButton->nextStep = &log.object();
    // Found through the name page() gives the card. The button begins at 285 and the nickname's
    // box ends at 250, so they stay clear of each other.
    Node rename = button(first.child("UserPanel"), secondary("変更").named("NickNameChangeButton"),
                         {.at = Vec2{370, 280}, .size = {170, 80}});
    rename.get<engine::Button>()->onClick.add(bind(*pageStep1, &ProfileStep1::OnClick));
    edit.get<ProfileStep3>()->nextStep = &first.object();
    // Searched deep, as the button sits two levels down in the sheet's row; the result is used
    // unchecked, so renaming the button breaks the scene while it is built.
    edit->findDeep("EditBackButton")->get<ProfileStepBackButton>()->nextStep = &first.object();

    auto& logStep = *log.get<ProfileStep2>();
    logStep.nextStep = &first.object();
    // Added last, so the row follows the log's view among the step's children.
    buttonRow(log, {secondary("戻る", logStep, &ProfileStep2::OnClick).named("LogBackButton")});

    // Created after the steps, so the bar is drawn over them.
    titleBar(canvas, "マイページ", bind(close, &ProfileCloseButton::OnClickReturnScene));
}
