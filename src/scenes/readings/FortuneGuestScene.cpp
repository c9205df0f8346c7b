/*
 * Builds the guest reading as four canvas-sized pages: the form, the wait for the service, the
 * type's card and the type's description. Only the form starts active; the other three are built
 * hidden, each with a fader. The builder makes the pages in the order they are met, so that a
 * later one lies over an earlier one, and then joins them through nextStep, since a page cannot
 * point to one that does not exist yet. The result's labels and pictures start empty and are left
 * to the components attached to them.
 */
#include "core/media/CanvasFader.h"
#include "core/net/FortuneWebRequestUtil.h"
#include "engine/motion/Animator.h"
#include "engine/motion/CutoutFade.h"
#include "engine/scene/Scene.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WheelPicker.h"
#include "home/startup/DatePickers.h"
#include "readings/guest/FortuneGuestMain.h"
#include "readings/guest/FortuneGuestSteps.h"
#include "readings/result/BundleImage.h"
#include "scenes/home/CatGuide.h"
#include "scenes/readings/ReadingPieces.h"
#include "scenes/readings/ReadingScenes.h"
#include "scenes/startup/OpeningLooks.h"

namespace {

using engine::Vec2;
using kit::Node;
namespace color = theme::color;

const theme::Look kFieldName{.size = 40, .color = color::headingText, .weight = 800, .align = engine::HAlign::Left};
const theme::Look kNote{.size = 30, .color = color::bodyText, .weight = 600, .align = engine::HAlign::Left};
const theme::Look kUnit{.size = 40, .color = color::headingText, .weight = 800};
const theme::Look kPanelWords{.size = 40, .color = color::headingText, .weight = 800};
const theme::Look kPanelNote{.size = 32, .color = color::bodyText, .weight = 600};
const theme::Look kOnNight{
    .size = 38, .color = color::lightText, .weight = 600, .outline = {.color = color::night, .width = 3}};

// A page of the reading, under the header, with its own night and room behind it, so that it covers the page
// before it as it fades in.
Node page(Node canvas, const char* name) {
    // Hidden from the start: a caller that wants its page on screen at once, as entry does, must
    // activate it again. The pictures go in from back to front, night, room, veil, and what the
    // caller adds lies above them.
    Node at = kit::step(canvas, name).hidden();
    at.add<engine::CanvasGroup>();
    at.add<StartFader>()._duration = 0.6f;
    kit::place(at, "Night", theme::size::canvas, Vec2{}).add<engine::Image>(backdropSprite(Backdrop::Night));
    reading::bundleImage(at, "Room", "Start", "bg", {.at = Vec2{}, .size = theme::size::canvas});
    kit::place(at, "Veil", theme::size::canvas, Vec2{}).add<engine::Image>(reading::veilSprite()).raycastTarget = false;
    return at;
}

engine::WheelPicker& wheel(Node row, const char* name, float x, float width) {
    // x is the wheel's centre within the row. With rows of 96 in a window of 480, five rows show
    // at a time.
    Node made = kit::place(row, name, {width, 480}, Vec2{x, 0});
    auto& picker = made.add<engine::WheelPicker>();
    picker.rowHeight = 96;
    return picker;
}

// The guest's nickname and birthday.
Node entry(Node canvas, FortuneGuestStep1*& stepOut) {
    Node at = page(canvas, "Step1");
    // The first page has no page to fade in over, so its fader is taken off before the page is
    // switched on.
    at.get<StartFader>()->destroy();
    at->setActive(true);
    auto& step = at.add<FortuneGuestStep1>(Steps{.now = at});
    stepOut = &step;
    kit::label(at, "大切な人の生まれた日から、\nその人のタイプを占います。", kOnNight, {.size = {960, 130}});

    Node sheet = kit::panel(at, {.box = {.size = {960, 930}}});
    kit::label(sheet, "お相手のニックネーム", kFieldName, {.size = {840, 60}});
    auto& name = kit::inputField(sheet, "10文字以内で入力", {.box = {.size = {840, 116}}, .characterLimit = 20});
    name.object().setName("NickName");
    step.nickName = &name;
    kit::label(sheet, "お相手の生年月日", kFieldName, {.size = {840, 60}});
    Node row = kit::group(sheet, "Birthday", {.size = {840, 480}});
    // The wheels and unit signs are spaced by hand. The year wheel covers -380 to -120 and its
    // sign -115 to -55; the month wheel then starts at 45 - 85 = -40. Widening one means moving
    // everything to its right.
    auto& year = wheel(row, "PickerYear", -250, 260);
    kit::label(row, "年", kUnit, {.at = Vec2{-85, 0}, .size = {60, 80}});
    auto& month = wheel(row, "PickerMonth", 45, 170);
    kit::label(row, "月", kUnit, {.at = Vec2{165, 0}, .size = {60, 80}});
    auto& day = wheel(row, "PickerDay", 295, 170);
    kit::label(row, "日", kUnit, {.at = Vec2{410, 0}, .size = {60, 80}});
    year.object().add<PickerYear>().pickerYear = &year;
    month.object().add<PickerMonth>().pickerMonth = &month;
    day.object().add<PickerDay>().pickerDay = &day;
    step.pickerYear = &year;
    step.pickerMonth = &month;
    step.pickerDay = &day;
    // The same wheel as pickerDay, under a second field; if the day wheel is replaced, both
    // pointers must follow.
    step.pickerDayScrollRect = &day;
    kit::label(sheet, "入力した内容は保存されません。", kNote, {.size = {840, 46}});

    Node next = kit::button(at, kit::primary("占う", step, &FortuneGuestStep1::OnClick).named("NextButton"),
                            {.at = Vec2{0, -600}, .size = theme::size::wideButton});
    step.nextButton = &next.hidden().object();
    return at;
}

// While the service answers: a turning star; after a failure, the way to ask again.
Node asking(Node canvas) {
    Node at = page(canvas, "Step2Init");
    auto& step = at.add<FortuneGuestStep2_init>(Steps{.now = at});
    at.add<WebRequestUtil::FortuneWebRequestUtil>();
    Node mark = kit::place(at, "Sparkle", {180, 180}, Vec2{0, 160});
    mark.add<engine::Image>(iconSprite(Icon::Sparkle)).raycastTarget = false;
    // The last keys give the pose of the first: -360 degrees looks the same as 0 and the scale is
    // back at 1. The three-second turn can therefore repeat without a jump. The star is smallest,
    // 0.8, halfway at 1.5 seconds.
    auto clip = std::make_shared<engine::AnimationClip>("Turn", 3.f);
    clip->rotation("", {{0, 0}, {3, -360}});
    clip->scale("", {{0, {1, 1}, engine::Ease::InOut}, {1.5f, {0.8f, 0.8f}, engine::Ease::InOut}, {3, {1, 1}}});
    mark.add<engine::Animator>(engine::AnimatorController::single(clip, true));
    // These words and the retry group are alternatives. The words reach down to -120 while the
    // retry panel reaches up to -330 + 90 + 150 = -90, so showing both would lay one over the
    // other.
    Node waiting = kit::group(at, "Waiting", {.at = Vec2{0, -80}, .size = {900, 80}});
    kit::label(waiting, "お相手のタイプを占っています…", kOnNight, {.at = Vec2{}, .size = {900, 80}});
    opening::breathe(waiting, 0.45f);
    // After a failure the words sit on ivory, under the star, with the one way on beneath them.
    Node retry = kit::group(at, "Retry", {.at = Vec2{0, -330}, .size = {960, 560}});
    Node note = kit::panel(retry, {.box = {.at = Vec2{0, 90}, .size = {900, 300}}, .title = "お知らせ"});
    kit::label(note, "お相手のタイプを占えませんでした。", kPanelWords, {.size = {800, 64}});
    kit::label(note, "通信状態のよい場所で、\nもう一度お試しください。", kPanelNote, {.size = {800, 100}});
    kit::button(retry, kit::primary("もう一度占う", step, &FortuneGuestStep2_init::OnClickRetry).named("RetryButton"),
                {.at = Vec2{0, -190}, .size = theme::size::wideButton});
    // The field takes the whole group, not just the button, so the notice and the button appear
    // and vanish together.
    step.retryButton = &retry.hidden().object();
    step.waitingText = &waiting.object();
    return at;
}

// The guest's nickname, as typed, over the result's pages.
void guestName(Node at) {
    theme::Look look{
        .size = 56, .color = color::lightText, .weight = 800, .outline = {.color = color::wine, .width = 5}};
    // Empty here; the text is left to the component below. Both result pages use this same place,
    // so the nickname does not shift when one page gives way to the other.
    Node name = kit::label(at, "", look, {.at = Vec2{0, 700}, .size = {960, 100}});
    name->setName("GuestName");
    name.add<FortuneGuestSetName>();
}

// The guest's card, the type's emblem and name; then its description and the way home.
Node typeCard(Node canvas, engine::Template cat) {
    Node at = page(canvas, "Step2");
    auto& step = at.add<FortuneGuestStep2>(Steps{.now = at});
    // The parameter is already a copy of the main component's template, so moving from it leaves
    // main.catPref as it was.
    step.catPref = std::move(cat);
    guestName(at);

    Node frame = kit::place(at, "CardFrame", {440, 720}, Vec2{0, 200});
    kit::image(frame, reading::haloSprite(), {.at = Vec2{}, .size = {900, 900}})->setName("Glow");
    // The drawn back and the card share one place and size, 396 by 693. The back is made first so
    // that it lies beneath and shows until the card's picture covers it.
    Node back = kit::image(frame, reading::cardBackSprite(), {.at = Vec2{}, .size = {396, 693}});
    back->setName("CardBack");
    Node card = kit::place(frame, "Card", {396, 693}, Vec2{});
    card.add<engine::Image>().raycastTarget = false;
    card.add<BundleImage>();
    card.add<FortuneGuestSetFortuneCard>();

    // The layout places the icon and the words side by side, so their own positions are left at
    // zero. At the widest they take 110 + 20 + 800 = 930, within the row's 960.
    Node title = kit::place(at, "TypeTitle", {960, 110}, Vec2{0, -300});
    auto& row = title.add<engine::StackLayout>(engine::StackLayout::Direction::Horizontal, 20.f);
    row.alignment = engine::Alignment::MiddleCenter;
    Node icon = kit::image(title, {}, {.at = Vec2{}, .size = {110, 110}}).named("Item");
    icon.add<FortuneGuestSetFortuneItem>();
    theme::Look big{
        .size = 64, .color = color::goldLight, .weight = 800, .outline = {.color = color::night, .width = 4}};
    Node words = kit::label(title, "", big, {.at = Vec2{}, .size = {800, 110}}).named("TypeName");
    words.add<kit::FitToText>(800.f);
    words.add<FortuneGuestSetFortuneTitleText>();

    kit::buttonRow(at,
                   {kit::secondary("ホームへ", step, &FortuneGuestStep2::OnClick).named("CloseButton"),
                    kit::primary("タイプの説明", step, &FortuneGuestStep2::OnClickNext).named("NextButton")},
                   {.at = Vec2{0, -640}, .size = {960, 124}});
    return at;
}

Node typeText(Node canvas) {
    Node at = page(canvas, "Step2Detail");
    // A second FortuneGuestStep2, separate from the one on the card page. Only OnClick is bound
    // here; this one is given no nextStep, so OnClickNext would have no page to open.
    auto& step = at.add<FortuneGuestStep2>(Steps{.now = at});
    guestName(at);
    Node about = kit::panel(at, {.box = {.at = Vec2{0, 60}, .size = {960, 1080}}, .title = "タイプの特徴"});
    engine::TextStyle body =
        theme::textStyle({.size = 38, .color = color::bodyText, .weight = 600, .align = engine::HAlign::Left});
    body.breakAtWords = true;
    body.lineSpacing = 1.45f;
    body.verticalAlign = engine::VAlign::Top;
    // The description's length is not known here, so text too long for the box is made smaller
    // instead of running over its edge.
    body.overflow = engine::Overflow::Shrink;
    Node description = kit::place(about, "Description", {850, 900}, Vec2{0, -30});
    auto& text = description.add<engine::Text>("", body);
    description.add<FortuneGuestSetFortuneText>().hjTypeText = &text;
    kit::button(at, kit::primary("ホームへ戻る", step, &FortuneGuestStep2::OnClick).named("HomeButton"),
                {.at = Vec2{0, -640}, .size = theme::size::wideButton});
    return at;
}

}  // namespace

void buildFortuneGuestScene(engine::Scene& scene) {
    reading::appState(scene);
    Node canvas = kit::screen(scene, Backdrop::Night);

    auto& main = kit::screenMain<FortuneGuestMain>(scene);
    // Set before the pages are built, because typeCard is given its copy from here.
    main.catPref = catGuideTemplate();

    FortuneGuestStep1* first = nullptr;
    entry(canvas, first);
    Node wait = asking(canvas);
    Node result = typeCard(canvas, main.catPref);
    Node detail = typeText(canvas);
    // Form to wait, wait to card, card to description. The later steps are fetched from the page
    // nodes they were added to, so moving one onto a child means changing its lookup here as well.
    first->nextStep = wait.object();
    wait.get<FortuneGuestStep2_init>()->nextStep = result.object();
    result.get<FortuneGuestStep2>()->nextStep = detail.object();

    auto& back = reading::readingHeader<FortuneGuestBackButton>(scene, "ゲスト占い");
    back.sceneName = "TopMenuScene";
}
