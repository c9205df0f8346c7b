/*
 * Builds the data transfer as four panels on one holder: an introduction, the form for account and
 * password, the welcome back and a closing note. The first is left showing and the others start
 * hidden. Each panel carries its own step component, which knows its panel as `now`, and the first
 * three are linked by `nextStep` once all the panels are there. The first two can also be left for
 * the title scene, while the last two lead only forward and end there.
 */
#include <string>

#include "core/media/CanvasFader.h"
#include "engine/motion/CutoutFade.h"
#include "engine/scene/Scene.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "home/backup/BackupSteps.h"
#include "home/profile/ProfileWidgets.h"
#include "scenes/Kit.h"
#include "scenes/home/MypageScenes.h"

using namespace kit;

namespace {

constexpr const char* kTitle = "TitleScene";

const theme::Look kKey{.size = 36, .color = theme::color::headingText, .weight = 800, .align = engine::HAlign::Left};
const theme::Look kCentred{.size = 40, .color = theme::color::bodyText, .weight = 600};
const theme::Look kError{.size = 32, .color = theme::color::wine, .weight = 800};

// The CanvasGroup is added before the ShowFader, so that the group is already on the object when
// the fader comes.
Node panelStep(Node canvas, const char* name) {
    Node made = step(canvas, name);
    made.add<engine::CanvasGroup>();
    made.add<ShowFader>(0.5f);
    return made;
}

// Gives back a spec and not a button: the lambda runs later, on the button made from it, and puts
// a BackupBackButton of its own there. kTitle is a constant of the file, so it needs no capture.
ButtonSpec leaving(std::string words, std::string name) {
    return secondary(std::move(words)).named(std::move(name)).with([](engine::Object& button) {
        auto& back = button.add<BackupBackButton>();
        back.sceneName = kTitle;
        button.get<engine::Button>()->onClick.add(bind(back, &BackupBackButton::OnClick));
    });
}

}  // namespace

void buildBackupScene(engine::Scene& scene) {
    Node canvas = screen(scene, Backdrop::Night);
    screenMain<BackupMain>(scene);
    titleBar(canvas, "データ引き継ぎ");
    // Holds the steps 160 lower than the canvas, which moves them together away from the title
    // bar.
    Node steps = place(canvas, "Steps", theme::size::canvas, Vec2{0, -160});

    Node intro = panelStep(steps, "Step1");
    auto& first = intro.add<BackupStep1>(Steps{.now = intro});
    // The panel holds its words with its own padding round them, and no more.
    const std::string aboutText =
        "以前の端末で遊んでいたデータを、この端末に引き継ぎます。\n\n以前の端末の「設定」→「データ引き継ぎ設定」"
        "に表示されているアカウントIDと、そこで決めたパスワードをご用意ください。\n\n引き継ぐと、この端末のデータは"
        "以前の端末のデータに置き換わります。";
    // The width of 840 has to match the label's below, or the words would break into other lines
    // than those measured. If they measure 400, the label's box gets 408 and the panel 448 plus
    // its padding twice.
    const float aboutHeight = engine::TextLayout::measure(aboutText, theme::textStyle(theme::look::body), 840).y;
    Node about =
        panel(intro, {.box = {.size = {960, aboutHeight + 2 * theme::size::panelPadding + 48}}, .title = "はじめに"});
    label(about, aboutText, theme::look::body, {.size = {840, aboutHeight + 8}});
    buttonRow(intro, {leaving("戻る", "IntroBackButton"),
                      primary("次へ", first, &BackupStep1::OnClick).named("IntroNextButton")});

    Node form = panelStep(steps, "Step2").hidden();
    auto& entry = form.add<BackupStep2>(Steps{.now = form});
    Node sheet = panel(form, {.box = {.size = {960, 760}}, .title = "アカウント入力"});
    label(sheet, "アカウントID", kKey, {.size = {840, 56}});
    // The limit of 40 is wider than the 14 characters of the hint, so the field itself does not
    // hold the user to that form.
    entry.id = &inputField(sheet, "XXXX-XXXX-XXXX", {.box = {.size = {840, 116}}, .characterLimit = 40});
    entry.id->object().setName("AccountInput");
    label(sheet, "パスワード", kKey, {.size = {840, 56}});
    entry.pw = &inputField(sheet, "8〜15文字", {.box = {.size = {840, 116}}, .password = true, .characterLimit = 32});
    entry.pw->object().setName("PasswordInput");
    // The step is handed the whole object and not its text, as the words are fixed here.
    entry.errorText = &label(sheet, "アカウントIDとパスワードを正しく入力してください。", kError, {.size = {840, 110}})
                           .named("ErrorText")
                           .object();
    Node row = buttonRow(form, {leaving("戻る", "FormBackButton"),
                                primary("引き継ぐ", entry, &BackupStep2::CheckBackupData).named("OkButton")});
    // Looked up by the name given in the row above, so the two have to change together.
    entry.okButton = &row.child("OkButton").object();

    Node done = panelStep(steps, "Step3").hidden();
    auto& restored = done.add<BackupStep3>(Steps{.now = done});
    Node news = panel(done, {.box = {.size = {960, 560}}, .title = "引き継ぎ完了"});
    label(news, "データを引き継ぎました。", {.size = 52, .color = theme::color::headingText, .weight = 900},
          {.size = {840, 90}});
    label(news, "おかえりなさい、", kCentred, {.size = {840, 60}});
    // The greeting is split into three labels because a label has one look, and the name in the
    // middle is larger. ProfileUserNameChange sits on that middle label.
    label(news, "", {.size = 56, .color = theme::color::headingText, .weight = 900}, {.size = {840, 90}})
        .named("RestoredName")
        .add<ProfileUserNameChange>();
    label(news, "さん", kCentred, {.size = {840, 60}});
    buttonRow(done, {primary("次へ", restored, &BackupStep3::OnClick).named("DoneNextButton")});

    Node last = panelStep(steps, "Step4").hidden();
    auto& closing = last.add<BackupStep4>(Steps{.now = last});
    // The closing step has no `nextStep`: it leaves by this scene name.
    closing.returnSceneName = kTitle;
    Node note = panel(last, {.box = {.size = {960, 480}}, .title = "ご案内"});
    // Hidden on its own, apart from its panel, so showing the panel does not show these words; the
    // step holds the object for that.
    closing.detailMessage = &label(note,
                                   "タイトル画面に戻ります。\nタイトル画面をタップすると、引き継いだデータで"
                                   "はじまります。",
                                   theme::look::body, {.size = {840, 300}})
                                 .named("DetailMessage")
                                 .hidden()
                                 .object();
    buttonRow(last, {primary("タイトルへ", closing, &BackupStep4::OnClick).named("ToTitleButton")});

    // Done at the end because each step points to a panel that is built after it.
    first.nextStep = &form.object();
    entry.nextStep = &done.object();
    restored.nextStep = &last.object();
}
