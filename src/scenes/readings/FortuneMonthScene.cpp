/*
 * Builds the month reading's screen as a chain of full-canvas steps, and also the badge that marks
 * the month's entry. A step builder returns a node that carries its own step component; the ticket
 * step starts visible and the later ones are built hidden. buildFortuneMonthScene then joins them
 * through nextStep: ticket, advertisement, partner's line, film, result. The reading itself hangs
 * off the result, which receives it when it is constructed.
 */
#include "core/media/CanvasFader.h"
#include "core/media/Resources.h"
#include "core/media/VideoHelpers.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/motion/Animator.h"
#include "engine/motion/CutoutFade.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "home/hub/BundlePicture.h"
#include "readings/daily/PartnerNameTag.h"
#include "readings/month/FortuneMonthMain.h"
#include "readings/month/MonthSteps.h"
#include "readings/result/BundleImage.h"
#include "scenes/home/CatGuide.h"
#include "scenes/readings/ReadingPieces.h"
#include "scenes/readings/ReadingScenes.h"
#include "scenes/startup/OpeningLooks.h"

namespace {

using engine::Vec2;
using kit::Node;
namespace color = theme::color;

const theme::Look kMonthOnNight{
    .size = 38, .color = color::lightText, .weight = 600, .outline = {.color = color::night, .width = 3}};

Node monthStep(Node canvas, std::string name) {
    return kit::place(canvas, std::move(name), theme::size::canvas, Vec2{});
}

// The month's medallion in its light.
Node medallion(Node parent, Vec2 at, float side) {
    Node made = kit::place(parent, "Medallion", {side, side}, at);
    // The glow is 1.8 times the medallion's side: a side of 520 gives a halo of 936, which reaches
    // 208 past each edge. As the first child it lies beneath the icon.
    kit::image(made, reading::haloSprite(), {.at = Vec2{}, .size = {side * 1.8f, side * 1.8f}})->setName("Glow");
    Node picture = kit::place(made, "MonthIcon", {side, side}, Vec2{});
    picture.add<engine::Image>().raycastTarget = false;
    picture.add<BundleImage>();
    picture.add<MonthIconChange>();
    reading::popIn(picture).setEnabled(true);
    return made;
}

// The month's medallion while the ticket dialog asks.
Node ticketStep(Node canvas) {
    Node step = monthStep(canvas, "Step1");
    // The step knows only itself so far. Its successor does not exist yet, so
    // buildFortuneMonthScene sets nextStep once the steps are built.
    step.add<MonthStep1>(Steps{.now = step});
    medallion(step, {0, 260}, 520);
    kit::banner(step, "今月の占い", {.at = Vec2{0, -150}});
    kit::label(step, "今月のあなたの運勢を占います", kMonthOnNight, {.at = Vec2{0, -260}, .size = {960, 60}});
    return step;
}

// The advertisement's step: a word while it loads; after a failure, why and the way home.
Node adStep(Node canvas) {
    Node step = monthStep(canvas, "Step1_1").hidden();
    // Kept as a reference because the two buttons below bind to this component's methods, and it
    // also needs the loading text and the panel.
    auto& ad = step.add<MonthStep1_1>(Steps{.now = step});
    medallion(step, {0, 260}, 520);
    Node loading = kit::group(step, "LoadText", {.at = Vec2{0, -200}, .size = {900, 80}});
    kit::label(loading, "動画を読み込んでいます…", kMonthOnNight, {.at = Vec2{}, .size = {900, 80}});
    opening::breathe(loading, 0.45f);
    ad.loadText = &loading.object();

    Node header = kit::panel(step, {.box = {.at = Vec2{0, -400}, .size = {900, 420}}, .title = "今月の占い"});
    header->setName("HeaderPanel");
    kit::label(header, "動画を最後まで見ると、\n今月の占いを受けられます。", theme::look::body,
               {.at = Vec2{0, 50}, .size = {780, 130}});
    kit::buttonRow(header,
                   {kit::secondary("ホームへ戻る", ad, &MonthStep1_1::OnClickErrorDialogOk).named("HomeButton"),
                    kit::primary("もう一度見る", ad, &MonthStep1_1::OnClickRetry).named("RetryButton")},
                   {.at = Vec2{0, -100}, .size = {800, 124}});
    // hidden() returns the node, so the panel is switched off and handed to the step in one go.
    // The loading text stays on, which makes it the state in which the step opens.
    ad.headerPanel = &header.hidden().object();
    return step;
}

// The partner with his word for the month.
Node lineStep(Node canvas) {
    Node step = monthStep(canvas, "Step2").hidden();
    auto& line = step.add<MonthStep2>(Steps{.now = step});
    // The portrait has to come first: the talk panel below takes this image as an argument, and
    // the floor shade must lie over it.
    line.charImage = &reading::partnerPortrait(step, {0, 380}, 0.92f);
    Node floor = kit::place(step, "Floor", {1080, 760}, Vec2{0, -580});
    // The fill runs from clear through 0.7 to solid night. The floor covers y from -200 down to
    // -960, so the portrait's lower part sinks into the dark behind the talk panel and the watch
    // button.
    engine::ShapeStyle shade{.kind = engine::ShapeKind::RoundedRect,
                             .fill = {color::night.withAlpha(0), color::night.withAlpha(0.7f), color::night}};
    floor.add<engine::Image>(kit::shapeSprite(shade, {1080, 760})).raycastTarget = false;
    auto& talk = kit::talkPanel(
        step, {.box = {.at = Vec2{0, -215}, .size = {940, 260}}, .name = "　", .tail = kit::BalloonLook::Tail::None},
        line.charImage.get());
    // The panel was made with a blank full-width space for a name, and the tag is attached to that
    // label here. The path has to match the node names that kit::talkPanel creates.
    Node(talk.object()).child("TalkBg/Name").add<PartnerNameTag>();
    line.talkPanel = &talk;
    kit::button(step, kit::primary("今月の占いを見る", line, &MonthStep2::OnClick).named("WatchButton"),
                {.at = Vec2{0, -700}, .size = theme::size::wideButton});
    kit::button(step,
                kit::secondary("パートナー変更", line, &MonthStep2::OnClickCharChangeButton).named("ChangeButton"),
                {.at = Vec2{330, 735}, .size = {340, 96}});
    return step;
}

// The month's film, which a touch cuts short.
Node videoStep(Node canvas, engine::Scene& scene) {
    Node step = monthStep(canvas, "Step3").hidden();
    auto& film = step.add<MonthStep3>(Steps{.now = step});
    Node video = kit::place(step, "VideoImage", theme::size::canvas, Vec2{});
    // The picture shows the render texture shared through InitVideoPlayer; the player that belongs
    // to it is a separate object, made below.
    auto& picture = video.add<engine::RawImage>(InitVideoPlayer::RenderTexture());
    picture.raycastTarget = false;
    film.videoImage = &video.object();

    // The player hangs from the scene root and not from this hidden step, so hiding or showing the
    // step does not switch the player with it.
    Node player = kit::sceneRoot(scene).addChild("Video Player");
    auto& videoPlayer = player.add<engine::VideoPlayer>();
    player.add<InitVideoPlayer>();
    player.add<MonthMovieChange>().videoPlayer = &videoPlayer;
    film.videoPlayer = &videoPlayer;
    auto& check = video.add<VideoPlayCheck>();
    check.videoPlayer = &videoPlayer;
    check.renderImage = &picture;
    check.startFadeTime = 0.4f;
    kit::label(step, "タップでスキップ", theme::look::caption, {.at = Vec2{0, -880}, .size = {600, 50}});
    return step;
}

// The month's medallion and the partner who read it; then the month's reading itself.
Node resultStep(Node canvas, Node reading) {
    Node step = monthStep(canvas, "Step4").hidden();
    // Unlike the other steps, this one gets its successor at construction, so the reading must
    // have been built before the call.
    auto& result = step.add<MonthStep4>(Steps{.now = step, .next = reading});
    step.add<engine::CanvasGroup>();
    step.add<StartFader>()._duration = 0.6f;
    medallion(step, {0, 330}, 560);
    kit::banner(step, "今月のあなたへ", {.at = Vec2{0, -60}});

    // The partner who read it, with his word on ivory.
    Node plate = kit::panel(step, {.box = {.at = Vec2{0, -330}, .size = {900, 260}}, .sparkles = false});
    plate->setName("PartnerPlate");
    Node icon = kit::place(plate, "CharIcon", {200, 200}, Vec2{-300, 0});
    icon.add<engine::Image>(kit::shapeSprite(engine::looks::knob(kit::Tone::Navy), {200, 200})).raycastTarget = false;
    // A face of 176 centred on a knob of 200 leaves a rim of 12 all round.
    Node face = kit::place(icon, "Face", {176, 176}, Vec2{});
    auto& picture = face.add<engine::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    face.add<BundleImage>();
    face.add<MonthCharIconChange>();
    theme::Look words{.size = 38, .color = color::headingText, .weight = 700, .align = engine::HAlign::Left};
    // The box is 560 wide around x 110, so the left-aligned words start at -170, which is 30 clear
    // of the icon's right edge at -200.
    kit::label(plate, "パートナーが今月の運勢を\n読み解きました。", words, {.at = Vec2{110, 0}, .size = {560, 140}});
    kit::button(step, kit::primary("運勢を読む", result, &MonthStep4::OnClickNext).named("ReadButton"),
                {.at = Vec2{0, -640}, .size = theme::size::wideButton});
    return step;
}

// The last step. It uses MonthStep4 like the result step but without a next step, and its button
// calls OnClick where the result's calls OnClickNext.
Node readingStep(Node canvas) {
    Node step = monthStep(canvas, "Step4Reading").hidden();
    auto& result = step.add<MonthStep4>(Steps{.now = step});
    step.add<engine::CanvasGroup>();
    step.add<StartFader>()._duration = 0.6f;
    Node sheet = kit::place(step, "MonthReading", {960, 1336}, Vec2{0, 110});
    sheet.add<engine::Image>().raycastTarget = false;
    sheet.add<BundleImage>();
    sheet.add<MonthImageChange>();
    kit::button(step, kit::primary("ホームへ戻る", result, &MonthStep4::OnClick).named("HomeButton"),
                {.at = Vec2{0, -720}, .size = theme::size::wideButton});
    return step;
}

}  // namespace

void buildFortuneMonthScene(engine::Scene& scene) {
    reading::appState(scene);
    Node canvas = kit::screen(scene, Backdrop::Night);
    reading::catForTheReward(scene);
    // Placed before the steps so that the room's picture lies behind them.
    Node room = kit::place(canvas, "Room", theme::size::canvas, Vec2{});
    room.add<engine::Image>().raycastTarget = false;
    room.add<BundleImage>();
    room.add<MonthBgChange>();

    auto& main = kit::screenMain<FortuneMonthMain>(scene);
    main.jsonData = Resources::LoadText("Json/FortuneMonthTalkText");
    main.catPref = catGuideTemplate();

    Node tickets = ticketStep(canvas);
    Node ad = adStep(canvas);
    Node line = lineStep(canvas);
    Node film = videoStep(canvas, scene);
    // Built ahead of the result, against the order in which they are shown, because resultStep
    // takes the reading as its next step.
    Node reading = readingStep(canvas);
    Node result = resultStep(canvas, reading);
    // With the nodes in place the chain can be closed. A new step must be linked from its
    // predecessor here, and be built hidden like the others after the first.
    tickets.get<MonthStep1>()->nextStep = ad.object();
    ad.get<MonthStep1_1>()->nextStep = line.object();
    line.get<MonthStep2>()->nextStep = film.object();
    film.get<MonthStep3>()->nextStep = result.object();

    auto& back = reading::readingHeader<FortuneMonthBackButton>(scene, "今月の占い");
    back.sceneName = "TopMenuScene";
}

// The open badge lies over the closed picture, which it replaces while open.
void monthBadge(Node entry) {
    Vec2 size = entry->transform.size;
    // The badge copies the entry's size, so it covers the entry whatever size the caller gave it.
    Node open = kit::place(entry, "MonthOpen", size, Vec2{});
    // It takes the press for the entry while the closed picture is hidden.
    open.add<engine::Image>().preserveAspect = true;
    open.hidden();
    // MonthTime sits on the entry, not on the badge, since the badge starts hidden. The entry must
    // already have a child named Picture, which is looked up below.
    auto& badge = entry.add<MonthTime>();
    badge.monthOpenImage = &open.object();
    badge.closedImage = entry.child("Picture").object();
}
