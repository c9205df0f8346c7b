/*
 * Builds the whole registration up front as a pile of hidden full-screen steps on one canvas, then
 * links them. Each builder returns its step's node, and three of them also hand out the step
 * component through a reference, because the next step does not exist yet while they run. Control
 * passes from film to welcome, greeting, profile, request, result and partner, each step holding a
 * pointer to the one after it. Later steps are added later and so lie over earlier ones, which
 * lets a new step fade in on top of the old. Object names and class numbers do not match: "Step1"
 * carries StartStep2 and "Step2" carries StartStep1.
 */
#include <memory>

#include "characters/CharacterAssets.h"
#include "core/content/AssetBundleLoaders.h"
#include "core/media/CanvasFader.h"
#include "core/media/SpriteMirrors.h"
#include "core/media/VideoHelpers.h"
#include "core/net/FortuneWebRequestUtil.h"
#include "engine/motion/Animator.h"
#include "engine/motion/CutoutFade.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "engine/text/TextReveal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WheelPicker.h"
#include "engine/video/VideoPlayer.h"
#include "engine/world/SpriteRenderer.h"
#include "home/startup/DatePickers.h"
#include "home/startup/StartMain.h"
#include "home/startup/StartStep3.h"
#include "home/startup/StartStep4.h"
#include "home/startup/StartStep5.h"
#include "home/startup/StoryTextSteps.h"
#include "scenes/Kit.h"
#include "scenes/startup/CatMotion.h"
#include "scenes/startup/OpeningLooks.h"
#include "scenes/startup/StartupScenes.h"

using namespace kit;

namespace {

const theme::Look kWelcome{.size = 72,
                           .color = theme::color::goldLight,
                           .weight = 800,
                           .letterSpacing = 6,
                           .outline = {.color = theme::color::night, .width = 4}};
const theme::Look kOnNight{
    .size = 38, .color = theme::color::lightText, .weight = 600, .outline = {.color = theme::color::night, .width = 3}};
const theme::Look kFieldName{
    .size = 40, .color = theme::color::headingText, .weight = 800, .align = engine::HAlign::Left};
const theme::Look kNote{.size = 30, .color = theme::color::bodyText, .weight = 600, .align = engine::HAlign::Left};
const theme::Look kUnit{.size = 40, .color = theme::color::headingText, .weight = 800};
const theme::Look kTypeTitle{
    .size = 64, .color = theme::color::goldLight, .weight = 800, .outline = {.color = theme::color::night, .width = 4}};

// A step of the registration: its own night and the bundle's picture behind it, so that it covers the step before it
// as it fades in.
Node registrationStep(Node canvas, const char* name) {
    // Hidden from the start; a step shows only once something activates it.
    Node at = step(canvas, name).hidden();
    at.add<engine::CanvasGroup>();
    at.add<StartFader>()._duration = 0.6f;
    // Opaque from the first frame, while the bundle's picture stays hidden until it is loaded, so
    // the step before does not shine through in between.
    place(at, "Night", theme::size::canvas, Vec2{}).add<engine::Image>(backdropSprite(Backdrop::Night));
    opening::bundleBackdrop(at, "Start", "bg");
    return at;
}

// The welcome film; a touch ends it.
Node film(Node canvas) {
    Node at = registrationStep(canvas, "Step1");
    auto& intro = at.add<StartStep2>(Steps{.now = at});
    // The player has no size and shows nothing itself. The film reaches the screen through the
    // render texture of InitVideoPlayer, which the image below displays.
    Node player = place(at, "VideoPlayer", {});
    intro.videoPlayer = &player.add<engine::VideoPlayer>();
    player.add<InitVideoPlayer>();
    auto& clip = player.add<BundleUtil::AssetBundleLoadVideoClip>();
    clip.bundleName = "Video";
    clip.assetFileName = "start_intro";
    // Starts hidden, and the step gets a pointer to it, so that the image can be held back until
    // there is a film to see.
    Node image = place(at, "VideoImage", theme::size::canvas, Vec2{}).hidden();
    image.add<engine::RawImage>(InitVideoPlayer::RenderTexture()).raycastTarget = false;
    intro.videoImage = &image.object();
    // Added after the film's image, so that the hint stays readable on top of it.
    Node hint = group(at, "Hint", {.at = Vec2{0, -860}, .size = {600, 60}});
    label(hint, "タップでスキップ", {.size = 30, .color = theme::color::lightText, .weight = 600},
          {.at = Vec2{}, .size = {600, 60}});
    opening::breathe(hint, 0.4f);
    return at;
}

// Carries no step component yet: it needs the greeting's node, which is built later, so
// buildStartScene adds it.
Node welcome(Node canvas) {
    Node at = registrationStep(canvas, "Step1Title");
    opening::logo(at, {.at = Vec2{0, 420}, .size = {800, 368}});
    label(at, "ようこそ、ミラノワへ", kWelcome, {.at = Vec2{0, 0}, .size = {1000, 120}});
    opening::subtitle(at, "WELCOME  TO  THE  HOUSE", {.at = Vec2{0, -90}});
    return at;
}

Node greeting(Node canvas, StartStep1*& stepOut) {
    Node at = registrationStep(canvas, "Step2");
    auto& greet = at.add<StartStep1>(Steps{.now = at});
    // Lets buildStartScene set nextStep once the profile step has been built.
    stepOut = &greet;
    Node cat = place(at, "Cat", {460, 460}, Vec2{-250, -260});
    cat.add<engine::Image>().raycastTarget = false;
    cat.add<HideIfBlank>();
    // The world sprite only carries the animation; the image shows it.
    cat.add<engine::SpriteRenderer>().setColor(engine::kClear);
    // The clips of catMotion address the animator's own object, so the animator has to sit on the
    // cat itself, beside the renderer.
    cat.add<engine::Animator>(catMotion("talk"));
    cat.add<SpriteRenderCopy>();
    Node talk = balloon(
        at, {.box = {.at = Vec2{60, 230}, .size = {860, 420}}, .name = "案内猫", .tail = BalloonLook::Tail::None});
    // Relies on the balloon naming its text child "TalkText". The words are set before the reveal
    // is added to that child.
    auto* words = talk.child("TalkText").get<engine::Text>();
    words->setText(
        "はじめまして、お客さま。\nわたしはこの館の案内猫ですにゃ。\nまずは、お客さまのことを\n教えてくださいにゃ。");
    talk.child("TalkText").add<RevealOnShow>();
    button(at, primary("はじめる", greet, &StartStep1::OnClick).named("NextButton"),
           {.at = Vec2{0, -700}, .size = theme::size::wideButton});
    return at;
}

// With rows of 96, a height of 480 shows five at once: the chosen one and two on either side. `x`
// is the centre of the wheel within the row.
engine::WheelPicker& wheel(Node row, const char* name, float x, float width) {
    Node made = place(row, name, {width, 480}, Vec2{x, 0});
    auto& picker = made.add<engine::WheelPicker>();
    picker.rowHeight = 96;
    return picker;
}

void unit(Node row, const char* text, float x) {
    label(row, text, kUnit, {.at = Vec2{x, 0}, .size = {60, 80}});
}

Node profile(Node canvas, StartStep3*& stepOut) {
    Node at = registrationStep(canvas, "Step3");
    auto& entry = at.add<StartStep3>(Steps{.now = at});
    stepOut = &entry;
    heading(at, "プロフィール登録");

    Node sheet = panel(at, {.box = {.size = {960, 1100}}});
    label(sheet, "ニックネーム", kFieldName, {.size = {840, 60}});
    auto& name = inputField(sheet, "10文字以内で入力", {.box = {.size = {840, 116}}, .characterLimit = 20});
    name.object().setName("NickName");
    entry.nickName = &name;
    label(sheet, "占いの結果などで、このお名前でお呼びします。", kNote, {.size = {840, 46}});

    label(sheet, "生年月日", kFieldName, {.size = {840, 60}});
    Node row = group(sheet, "Birthday", {.size = {840, 480}});
    // Positions are centres. The year wheel spans -380 to -120 and its unit -115 to -55; the month
    // begins at -40 and the day at 210, so a change of one width moves all that follows it.
    auto& year = wheel(row, "PickerYear", -250, 260);
    unit(row, "年", -85);
    auto& month = wheel(row, "PickerMonth", 45, 170);
    unit(row, "月", 165);
    auto& day = wheel(row, "PickerDay", 295, 170);
    unit(row, "日", 410);
    // Each picker component sits on the wheel it works with and also needs the pointer to it; the
    // step gets the same wheels below.
    year.object().add<PickerYear>().pickerYear = &year;
    month.object().add<PickerMonth>().pickerMonth = &month;
    day.object().add<PickerDay>().pickerDay = &day;
    entry.pickerYear = &year;
    entry.pickerMonth = &month;
    entry.pickerDay = &day;
    // The day wheel goes into two fields of the step, and both must name the same wheel if it is
    // ever replaced.
    entry.pickerDayScrollRect = &day;
    label(sheet, "生年月日から、あなたのタイプを占います。", kNote, {.size = {840, 46}});

    Node next = button(at, primary("次へ", entry, &StartStep3::OnClick).named("NextButton"),
                       {.at = Vec2{0, -640}, .size = theme::size::wideButton});
    // The button starts hidden, and the step holds the pointer with which it can be shown.
    entry.nextButton = &next.hidden().object();
    return at;
}

Node asking(Node canvas) {
    Node at = registrationStep(canvas, "Step4Init");
    auto& request = at.add<StartStep4_init>(Steps{.now = at});
    // Sits on the same object as the step, so the request component belongs to the step and is
    // inactive with it until the step is shown.
    at->add<WebRequestUtil::FortuneWebRequestUtil>();
    heading(at, "タイプ診断");
    Node mark = place(at, "Sparkle", {160, 160}, Vec2{0, 120});
    mark.add<engine::Image>(iconSprite(Icon::Sparkle)).raycastTarget = false;
    auto clip = std::make_shared<engine::AnimationClip>("Turn", 3.f);
    // A full turn ends at the angle it began with, and the scale below returns to 1 at 3 s too, so
    // the loop closes without a jerk.
    clip->rotation("", {{0, 0}, {3, -360}});
    clip->scale("", {{0, {1, 1}, engine::Ease::InOut}, {1.5f, {0.8f, 0.8f}, engine::Ease::InOut}, {3, {1, 1}}});
    mark.add<engine::Animator>(engine::AnimatorController::single(clip, true));
    Node waiting = group(at, "Waiting", {.at = Vec2{0, -120}, .size = {900, 80}});
    label(waiting, "あなたのタイプを占っています…", kOnNight, {.at = Vec2{}, .size = {900, 80}});
    opening::breathe(waiting, 0.45f);

    // Without a type the registration cannot go on: the user begins again from the title.
    Node failed = panel(at, {.box = {.at = Vec2{0, -160}, .size = {860, 400}}}).named("TypeFailed").hidden();
    label(failed, "タイプを受け取れませんでした。\nタイトルからもう一度はじめてください。",
          {.size = 36, .color = theme::color::bodyText, .weight = 600}, {.size = {780, 130}});
    button(failed, primary("タイトルへ", request, &StartStep4_init::OnClickDialogOk).named("TypeFailedButton"),
           {.size = theme::size::wideButton});
    request.failedPanel = &failed.object();
    return at;
}

Node typeResult(Node canvas, StartStep4*& stepOut) {
    Node at = registrationStep(canvas, "Step4");
    auto& shown = at.add<StartStep4>(Steps{.now = at});
    stepOut = &shown;
    heading(at, "あなたのタイプ");

    Node frame = place(at, "CardFrame", {440, 720}, Vec2{0, 360});
    auto glow = engine::looks::rounded(theme::color::goldLight.withAlpha(0.16f), 36);
    frame.add<engine::Image>(shapeSprite(glow, {440, 720})).raycastTarget = false;
    // The card's back, drawn here, until its face arrives from the content.
    Node back = place(frame, "CardBack", {396, 660}, Vec2{});
    back.add<engine::Image>(shapeSprite(engine::looks::panel(Tone::Navy), {396, 660})).raycastTarget = false;
    image(back, iconSprite(Icon::Sparkle), {.at = Vec2{}, .size = {150, 150}});
    Node card = image(frame, {}, {.at = Vec2{}, .size = {396, 660}}).named("Card");
    card.add<HideIfBlank>();
    card.add<StartSetFortuneCard>();

    // The item's emblem and the type's name, centred together however long the name is.
    Node title = place(at, "TypeTitle", {960, 110}, Vec2{0, -70});
    // The layout places the children, so their own positions of 0 do not matter. At its full width
    // the name takes 800, and with the emblem's 110 and the gap of 20 that makes 930, inside the
    // 960 of the row.
    auto& row = title.add<engine::StackLayout>(engine::StackLayout::Direction::Horizontal, 20.f);
    row.alignment = engine::Alignment::MiddleCenter;
    Node icon = image(title, {}, {.at = Vec2{}, .size = {110, 110}}).named("Item");
    icon.add<HideIfBlank>();
    icon.add<StartSetFortuneItem>();
    // Empty at first; StartSetFortuneTitleText on the same node is there for the name, and
    // FitToText makes the width follow it.
    Node words = label(title, "", kTypeTitle, {.at = Vec2{}, .size = {800, 110}}).named("TypeName");
    words.add<FitToText>(800.f);
    words.add<StartSetFortuneTitleText>();

    Node about = panel(at, {.box = {.at = Vec2{0, -390}, .size = {960, 460}}});
    // The description's length is not known here, so it wraps at words and shrinks if it would
    // outgrow its 850 x 420 box.
    engine::TextStyle body =
        theme::textStyle({.size = 36, .color = theme::color::bodyText, .weight = 600, .align = engine::HAlign::Left});
    body.breakAtWords = true;
    body.lineSpacing = 1.3f;
    body.overflow = engine::Overflow::Shrink;
    Node description = place(about, "Description", {850, 420}, Vec2{0, 0});
    description.add<engine::Text>("", body);
    description.add<StartSetFortuneText>();

    button(at, primary("次へ", shown, &StartStep4::OnClick).named("NextButton"),
           {.at = Vec2{0, -820}, .size = theme::size::wideButton});
    return at;
}

// The last step: its Steps names no successor, and buildStartScene links nothing after it.
Node partner(Node canvas) {
    Node at = registrationStep(canvas, "Step5");
    at.add<StartStep5>(Steps{.now = at});
    heading(at, "パートナー選び");
    label(at, "あなたの占い師を、ひとり選んでください。", kOnNight, {.size = {960, 80}});
    return at;
}

}  // namespace

// The registration: a film and a welcome, the cat's greeting, nickname and birthday, the fortune type, and the partner.
void buildStartScene(engine::Scene& scene) {
    Node canvas = screen(scene, Backdrop::Night);
    // Hides the whole canvas, whichever step is active, so nothing shows until this alpha is
    // raised.
    canvas.get<engine::CanvasGroup>()->alpha = 0;
    screenMain<StartMain>(scene);

    // Filled in by the builders below; they must not be used before those calls have run.
    StartStep1* greet = nullptr;
    StartStep3* entry = nullptr;
    StartStep4* shown = nullptr;
    // The order of these calls is also the drawing order. Moving one would let a step fade in
    // beneath the step it should cover.
    Node intro = film(canvas);
    Node first = welcome(canvas);
    Node second = greeting(canvas, greet);
    Node third = profile(canvas, entry);
    Node asked = asking(canvas);
    Node fourth = typeResult(canvas, shown);
    Node fifth = partner(canvas);

    // The order of the steps: the code needs only the birthday before the type, and the partner last.
    intro.get<StartStep2>()->nextStep = &first.object();
    // Gets its successor at construction, as the greeting exists by now; the other links are set
    // on components that were made earlier.
    auto& title = first.add<StartStep2_TitleOnly>(Steps{.now = first, .next = second});
    // Added last to the welcome step, so it lies over the logo and the words and a tap anywhere
    // reaches it.
    opening::tapArea(first, bind(title, &StartStep2_TitleOnly::OnClick));
    greet->nextStep = &third.object();
    entry->nextStep = &asked.object();
    asked.get<StartStep4_init>()->nextStep = &fourth.object();
    shown->nextStep = &fifth.object();
    // Done only after every link is set, so the film cannot end while its successor is still
    // missing. The other steps stay hidden.
    intro->setActive(true);
}
