/*
 * Builds the settings screen: a menu, four panels that open over it, and the links by which they
 * show and hide one another. The menu is built first because the panels need it as the place to
 * return to; only then can the menu's component be given the help, notification and backup panels.
 * The builders do not switch panels themselves but fill in nowStep, backStep and nextStep pointers
 * that the step components use on a press. The password panel holds a second, smaller chain of
 * three popups.
 */
#include <functional>
#include <string>

#include "core/media/CanvasFader.h"
#include "core/media/Resources.h"
#include "engine/motion/CutoutFade.h"
#include "engine/scene/Scene.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "home/settings/ControlMain.h"
#include "home/settings/ControlPanels.h"
#include "home/startup/StoryTextSteps.h"
#include "scenes/Kit.h"
#include "scenes/home/HomeTabs.h"
#include "scenes/home/MypageScenes.h"

using namespace kit;

namespace {

// Shared by the panels and the password popups, so that they fade at one pace.
constexpr float kPanelFade = 0.3f;

const theme::Look kControlKey{
    .size = 34, .color = theme::color::bodyText, .weight = 700, .align = engine::HAlign::Left};
const theme::Look kBig{.size = 52, .color = theme::color::headingText, .weight = 900};
const theme::Look kNote{.size = 30, .color = theme::color::bodyText, .weight = 600, .align = engine::HAlign::Left};
const theme::Look kControlError{.size = 32, .color = theme::color::wine, .weight = 800};

constexpr const char* kOpening =
    "ここは設定のお部屋ですにゃ。\nお知らせを読んだり、プッシュ通知を切り替えたり、機種変更にそなえてデータ引き継ぎの"
    "パスワードを決めたりできますにゃ。";

constexpr const char* kHelp =
    "【占いについて】\n今日の占いは一日に一度、パートナーが占います。占うとパートナーのハートポイントが1、"
    "あなたのポイントが40増えます。明日の占いは21時から23時59分まで受けられます。\n\n"
    "【レベルについて】\nハートポイントが貯まるとパートナーのレベルが上がり、プロフィールブックの項目や"
    "今日の占いの項目、ラウンジのボイスが解放されます。\n\n"
    "【ポイントについて】\nポイントは10000ptまで貯めるとシュプレムタロットの扉が開きます。\n\n"
    "【チケットについて】\nゲームで遊ぶにはチケットが1枚必要です。通常のチケットは次の日曜日の23時59分59秒まで、"
    "プレミアムチケットは受け取ってから3か月使えます。\n\n"
    "【データ引き継ぎについて】\n設定の「データ引き継ぎ設定」でパスワードを決めておくと、新しい端末のタイトル画面の"
    "「データ引き継ぎ」から、アカウントIDとパスワードでデータを移せます。";

// A panel over the menu: a veil, and its own fade each time it is shown.
Node overPanel(Node canvas, const char* name) {
    // The veil is the first child, so whatever a caller adds to the returned node lies on top of
    // it. Callers decide whether the panel starts hidden.
    Node at = place(canvas, name, theme::size::canvas, Vec2{});
    at.add<engine::CanvasGroup>();
    at.add<ShowFader>(kPanelFade);
    place(at, "Veil", theme::size::canvas, Vec2{}).add<engine::Image>().color = theme::color::night.withAlpha(0.88f);
    return at;
}

// A button that closes a panel: it fades the object of that name out and then shows `back`.
ButtonSpec closing(std::string words, Node now, const char* nowName, engine::Object* back, bool save = false) {
    ButtonSpec spec = secondary(std::move(words));
    // The setup callback outlives this call inside the returned spec, so it captures by value.
    // `back` and `nowName` are still plain pointers: the object has to exist already, and the name
    // has to be a literal or something as long-lived.
    spec.setup = [=](engine::Object& button) {
        auto& close = button.add<ControlBackButton>();
        close.nowStep = &now.object();
        close.backStep = back;
        // Has to match the name the panel was placed under, such as "HelpStep" or "Popup2", as the
        // object is also looked for by name.
        close.nowStepName = nowName;
        close.saveData = save;
        button.get<engine::Button>()->onClick.add(bind(close, &ControlBackButton::OnClick));
    };
    return spec;
}

// One row of the menu: the button's object name, its words, the note beneath it and the
// ControlStep1 method it calls.
struct Menu {
    const char* name;
    const char* words;
    const char* note;
    void (ControlStep1::*press)();
};

// Returns the menu's node and also passes its ControlStep1 out through `stepOut`, because the
// panels that the component opens do not exist yet and are filled in by the caller.
Node menu(Node canvas, ControlStep1*& stepOut, ControlMain& main) {
    Node at = step(canvas, "MenuStep");
    at.add<engine::CanvasGroup>();
    auto& self = at.add<ControlStep1>();
    stepOut = &self;
    // The menu fills the room between the title and the tabs, its two ways on just above the tabs.
    Node sheet = panel(at, {.box = {.at = Vec2{0, 140}, .size = {980, 1120}}, .title = "メニュー"});
    const Menu entries[] = {
        {"InfoButton", "お知らせ", "ブラウザで最新のお知らせを開きます", &ControlStep1::OnClickInfo},
        {"HelpButton", "ヘルプ", "遊び方と、よくある質問", &ControlStep1::OnClickHelp},
        {"NotifyButton", "プッシュ通知", "占いの時間をお知らせします", &ControlStep1::OnClickNotify},
        {"BackupButton", "データ引き継ぎ設定", "機種変更にそなえてパスワードを決めます", &ControlStep1::OnClickBackup},
    };
    // Rows step down by 235 from 345: 345, 110, -125 and -360. Each is 180 tall, which leaves 55
    // between them; a fifth row would be centred at -595, below the sheet's lower edge at -560.
    for (float y = 345; const auto& entry : entries) {
        Node row = place(sheet, std::string(entry.name) + "Row", {860, 180}, Vec2{0, y});
        y -= 235;
        // Inside the row the button covers 84 down to -36 and the note -46 down to -86, so the two
        // stay clear of each other.
        button(row, secondary(entry.words, self, entry.press).named(entry.name),
               {.at = Vec2{0, 24}, .size = {820, 120}});
        label(row, entry.note, {.size = 28, .color = theme::color::bodyText, .weight = 600},
              {.at = Vec2{0, -66}, .size = {820, 40}});
    }
    auto& replay = at.add<IntroReplay>();
    buttonRow(at,
              {secondary("オープニング", replay, &IntroReplay::Onclick).named("StoryButton"),
               primary("マイページ", main, &ControlMain::OnClickMypageButton).named("MypageButton")},
              {.at = Vec2{0, -590}, .size = {960, 124}});
    return at;
}

// Unlike the other three panels, this one is not hidden when built; it is handed to ControlMain as
// its opening panel.
Node opening(Node canvas, Node mainStep) {
    Node at = overPanel(canvas, "Opening");
    auto& hand = at.add<ControlBaseStep>();
    // The OK button needs no ControlBackButton: ControlBaseStep itself knows which panel to leave
    // and which to show.
    hand.nowStep = &at.object();
    hand.backStep = &mainStep.object();
    // The house's cat says it.
    if (engine::Sprite cat = Resources::LoadSprite("Cat/cat_talk_0"))
        image(at, cat, {.at = Vec2{-230, 590}, .size = {340, 340}})->setName("Cat");
    // The sheet's place does not depend on the cat above it, so a missing cat picture just leaves
    // that space empty.
    Node sheet = panel(at, {.box = {.at = Vec2{0, 100}, .size = {940, 620}}, .title = "案内猫"});
    label(sheet, kOpening, theme::look::body, {.at = Vec2{0, 60}, .size = {820, 300}});
    button(sheet, primary("OK", hand, &ControlBaseStep::OnClick).named("OpeningOkButton"),
           {.at = Vec2{0, -190}, .size = theme::size::button});
    return at;
}

Node help(Node canvas, Node mainStep) {
    // Hidden from the start; ControlStep1 gets its address as helpStep and the close button leads
    // back to the menu.
    Node at = overPanel(canvas, "HelpStep").hidden();
    auto& self = at.add<ControlBaseStep>();
    self.nowStep = &at.object();
    self.backStep = &mainStep.object();
    heading(at, "ヘルプ", {.at = Vec2{0, 760}});
    scrollingText(at, kHelp, {.at = Vec2{0, 0}, .size = {980, 1300}});
    buttonRow(at, {closing("閉じる", at, "HelpStep", &mainStep.object()).named("HelpCloseButton")},
              {.at = Vec2{0, -760}});
    return at;
}

Node notify(Node canvas, Node mainStep) {
    Node at = overPanel(canvas, "NotifyStep").hidden();
    auto& toggle = at.add<ControlNotifyButton>();
    Node sheet = panel(at, {.box = {.at = Vec2{0, 120}, .size = {940, 560}}, .title = "プッシュ通知"});
    label(sheet, "占いの時間などをお知らせします。", kNote, {.at = Vec2{0, 150}, .size = {820, 50}});
    Node row = place(sheet, "Switch", {820, 140}, Vec2{0, 20});
    label(row, "OFF", theme::look::panelHeading, {.at = Vec2{-300, 0}, .size = {140, 60}});
    label(row, "ON", theme::look::panelHeading, {.at = Vec2{300, 0}, .size = {140, 60}});
    Node knob = place(row, "NotifySlider", {360, 90}, Vec2{});
    auto& slider = knob.add<engine::Slider>(0.f, 1.f, 1.f);
    // With a range of 0 to 1, whole numbers leave just two positions, which makes the slider a
    // switch between the OFF label on its left and the ON label on its right.
    slider.wholeNumbers = true;
    // The listener holds a Ref and checks it, so a late change after the component is gone does
    // nothing. The new value is not passed on; the component has its own pointer to the slider.
    slider.onValueChanged.add([ref = engine::Ref<ControlNotifyButton>(&toggle)](float) {
        if (ref) ref->OnChange();
    });
    toggle.notifySlider = &slider;
    // The switch can be worked by the slider or by the button. The closing button passes true for
    // `save`, which the other closing buttons leave at false.
    buttonRow(sheet,
              {secondary("切り替える", toggle, &ControlNotifyButton::OnClick).named("NotifyToggleButton"),
               closing("閉じる", at, "NotifyStep", &mainStep.object(), true).named("NotifyCloseButton")},
              {.at = Vec2{0, -160}, .size = {820, 124}});
    return at;
}

Node backup(Node canvas, Node mainStep) {
    Node at = overPanel(canvas, "BackupStep").hidden();
    auto& self = at.add<ControlBackupStep>();
    self.nowStep = &at.object();
    self.backStep = &mainStep.object();
    heading(at, "データ引き継ぎ設定", {.at = Vec2{0, 700}});

    // Like overPanel but without a veil, since these popups are children of a panel that already
    // has one. Each gets its own group and fader, so they can change places while the veil stays.
    auto popup = [&](const char* name) {
        Node made = place(at, name, theme::size::canvas, Vec2{});
        made.add<engine::CanvasGroup>();
        made.add<ShowFader>(kPanelFade);
        return made;
    };

    // Popup1 is not hidden itself, so it is the first one seen when the hidden BackupStep around
    // it is shown.
    Node first = popup("Popup1");
    auto& show = first.add<ControlBackupPopup1>();
    Node card = panel(first, {.box = {.at = Vec2{0, 80}, .size = {960, 900}}, .title = "あなたのアカウント"});
    label(card, "アカウントID", kControlKey, {.size = {840, 50}});
    // The account and password texts start empty; ControlBackupPopup1 gets pointers to them so
    // that they can be filled at run time.
    Node account = label(card, "", kBig, {.size = {840, 80}}).named("AccountText");
    show.accountText = account.get<engine::Text>();
    label(card, "パスワード", kControlKey, {.size = {840, 50}});
    Node secret = label(card, "", kBig, {.size = {840, 80}}).named("PasswordText");
    show.passwordText = secret.get<engine::Text>();
    label(card,
          "機種変更のときは、新しい端末のタイトル画面で「データ引き継ぎ」を選び、このアカウントIDとパスワードを入力して"
          "ください。",
          kNote, {.size = {840, 170}});
    // The two buttons work on different levels: closing names the whole BackupStep and returns to
    // the menu, while the other moves on to Popup2 and keeps BackupStep open.
    buttonRow(card,
              {closing("閉じる", at, "BackupStep", &mainStep.object()).named("BackupCloseButton"),
               primary("パスワード設定", show, &ControlBackupPopup::OnClick).named("PasswordButton")},
              {.size = {860, 124}});

    Node second = popup("Popup2").hidden();
    auto& entry = second.add<ControlBackupPopup2>();
    Node form = panel(second, {.box = {.at = Vec2{0, 80}, .size = {960, 900}}, .title = "パスワード設定"});
    label(form, "8文字以上15文字以内で決めてください。", kNote, {.size = {840, 50}});
    label(form, "パスワード", kControlKey, {.size = {840, 50}});
    entry.passwordForm =
        &inputField(form, "パスワード", {.box = {.size = {840, 116}}, .password = true, .characterLimit = 32});
    entry.passwordForm->object().setName("PasswordForm");
    label(form, "確認のためもう一度", kControlKey, {.size = {840, 50}});
    entry.passwordConfirmForm =
        &inputField(form, "パスワード（確認）", {.box = {.size = {840, 116}}, .password = true, .characterLimit = 32});
    entry.passwordConfirmForm->object().setName("PasswordConfirmForm");
    // Placed even while there is no message, so the rows below do not depend on an error
    // appearing.
    Node error = label(form, "", kControlError, {.size = {840, 60}}).named("ErrorText");
    entry.errorText = error.get<engine::Text>();
    // Going back swaps Popup2 for Popup1 inside the panel. Confirming calls OnClickPasswordConfirm
    // and not the plain OnClick, so the move to Popup3 is left to that method.
    buttonRow(form,
              {closing("戻る", second, "Popup2", &first.object()).named("PasswordBackButton"),
               primary("設定する", entry, &ControlBackupPopup2::OnClickPasswordConfirm).named("PasswordOkButton")},
              {.size = {860, 124}});

    Node third = popup("Popup3").hidden();
    auto& done = third.add<ControlBackupPopup3>();
    Node note = panel(third, {.box = {.at = Vec2{0, 80}, .size = {900, 500}}, .title = "完了"});
    label(note, "パスワードを設定しました。", kBig, {.at = Vec2{0, 60}, .size = {800, 90}});
    button(note, primary("OK", done, &ControlBackupPopup::OnClick).named("PasswordDoneButton"),
           {.at = Vec2{0, -120}, .size = theme::size::button});

    // The links are set last because all three popups have to exist: Popup1 leads to Popup2,
    // Popup2 to Popup3, and Popup3 back to Popup1, where the account is displayed.
    show.nowStep = &first.object();
    show.nextStep = &second.object();
    entry.nowStep = &second.object();
    entry.nextStep = &third.object();
    done.nowStep = &third.object();
    done.nextStep = &first.object();
    // The outer step also knows all three popups, apart from the links between them.
    self.popup1 = &first.object();
    self.popup2 = &second.object();
    self.popup3 = &third.object();
    return at;
}

}  // namespace

void buildControlScene(engine::Scene& scene) {
    Node canvas = screen(scene, Backdrop::Hall);
    place(canvas, "Dim", theme::size::canvas, Vec2{}).add<engine::Image>().color = theme::color::dim;
    auto& main = screenMain<ControlMain>(scene);
    titleBar(canvas, "設定");

    // Filled in by menu() and used without a check below, so menu() has to run before the panels
    // are built.
    ControlStep1* menuStep = nullptr;
    Node mainStep = menu(canvas, menuStep, main);
    // Comes after the menu and before the panels, so the panels' full-size veils cover the tabs as
    // well.
    tabBar(canvas, scene);
    main.mainPanel = &mainStep.object();
    // The Node returned by each builder is a passing handle; what is kept is the address of the
    // object in the scene.
    main.openingPanel = &opening(canvas, mainStep).object();
    menuStep->helpStep = &help(canvas, mainStep).object();
    menuStep->notifyStep = &notify(canvas, mainStep).object();
    menuStep->backupStep = &backup(canvas, mainStep).object();
}
