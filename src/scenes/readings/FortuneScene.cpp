/*
 * Builds the daily and the tomorrow reading from one template, with a DayReading supplying the
 * words, resources and draw method that differ. A FortuneScript on the reading object is the
 * shared centre: the opening page binds its draw button to it, and the video page fills in its
 * player and picture. After the opening come the video, the turned card and the result page, most
 * of them built hidden. They are not built in that order, because the turned card needs the result
 * page and the header to exist.
 */
#include <cmath>
#include <memory>

#include "core/media/Resources.h"
#include "core/media/VideoHelpers.h"
#include "core/net/FortuneWebRequestUtil.h"
#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "core/ui/ScreenButtons.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/motion/CutoutFade.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "readings/daily/FortuneCardFlip.h"
#include "readings/daily/FortuneCardStep.h"
#include "readings/daily/FortuneMain.h"
#include "readings/daily/FortunePointChange.h"
#include "readings/daily/FortuneScript.h"
#include "readings/daily/PartnerNameTag.h"
#include "readings/result/BundleImage.h"
#include "readings/result/ResultWidgets.h"
#include "readings/tomorrow/FortuneTomorrowMain.h"
#include "scenes/home/CatGuide.h"
#include "scenes/readings/FortuneResultPage.h"
#include "scenes/readings/ReadingPieces.h"
#include "scenes/readings/ReadingScenes.h"

namespace {

using engine::Vec2;
using kit::Node;
namespace color = theme::color;

constexpr float kPortraitScale = 0.92f;

// What tells the daily screen from the tomorrow one.
struct DayReading {
    const char* title;
    const char* dayWord;      // in the result page's headings
    const char* roomBundle;   // of the room's picture "bg"
    const char* video;        // of the bundle "Video"
    const char* openingTalk;  // the opening talk table's resource
    // The method that the draw button calls, which decides whether today's or tomorrow's reading
    // is fetched.
    void (FortuneScript::*draw)();
};

constexpr DayReading kToday{
    "今日の占い", "今日", "Fortune", "fortune_today", "Json/FortuneTalkText", &FortuneScript::GetFortuneData};
constexpr DayReading kTomorrow{"明日の占い",
                               "明日",
                               "FortuneTomorrow",
                               "fortune_tomorrow",
                               "Json/FortuneTomorrowTalkText",
                               &FortuneScript::GetFortuneTomorrowData};

// Cards fanned out on the table, face down, waiting to be drawn.
void deck(Node parent) {
    Node table = kit::place(parent, "Deck", {900, 360}, Vec2{0, -540});
    kit::image(table, reading::haloSprite(), {.at = Vec2{0, 10}, .size = {760, 520}})->setName("Glow");
    constexpr int kCards = 7;
    for (int i = 0; i < kCards; ++i) {
        // Counts from the middle card: with seven cards t runs from -3 to 3. Card 0 lies at x
        // -276, 42 lower than the middle and turned by 21; the middle card lies straight at the
        // centre. Cards 170 wide and 92 apart overlap like a held fan.
        float t = static_cast<float>(i - kCards / 2);
        // The drawn back shows until the bundle's own arrives over it.
        Node card =
            kit::image(table, reading::cardBackSprite(), {.at = Vec2{t * 92, -std::abs(t) * 14}, .size = {170, 298}});
        card->setName("Card" + std::to_string(i));
        card->transform.rotation = -t * 7;
        reading::bundleImage(card, "Back", "FortuneCard", "Card_back", {.at = Vec2{}, .size = {170, 298}});
    }
}

// The header over every page: the way back, the title and the user's points.
Node header(engine::Scene& scene, const char* words) {
    // readingHeader returns the back button's component, so the bar itself is looked up by name
    // under the scene root.
    auto& leave = reading::readingHeader<BackButton>(scene, words);
    leave.sceneName = "TopMenuScene";
    return kit::Node(kit::sceneRoot(scene)).child("Header");
}

// The opening page: the partner greets the user, who draws a card.
Node openingPage(Node page, FortuneMain& main, FortuneScript& script, const DayReading& day) {
    Node opening = kit::place(page, "Opening", theme::size::canvas, Vec2{});
    opening.add<engine::CanvasGroup>();
    // Made before the talk panel, which takes it as an argument, and before the floor, which
    // shades its lower part.
    auto& portrait = reading::partnerPortrait(opening, {0, 380}, kPortraitScale);
    main.charImage = &portrait;

    Node floor = kit::place(opening, "Floor", {1080, 760}, Vec2{0, -580});
    engine::ShapeStyle shade{.kind = engine::ShapeKind::RoundedRect,
                             .fill = {color::night.withAlpha(0), color::night.withAlpha(0.7f), color::night}};
    floor.add<engine::Image>(kit::shapeSprite(shade, {1080, 760})).raycastTarget = false;

    // The tag's words are the partner's, once the save is read.
    auto& talk = kit::talkPanel(
        opening, {.box = {.at = Vec2{0, -215}, .size = {940, 260}}, .name = "　", .tail = kit::BalloonLook::Tail::None},
        &portrait);
    kit::Node(talk.object()).child("TalkBg/Name").add<PartnerNameTag>();
    main.talkPanel = &talk;
    deck(opening);
    // The press goes straight to the script through the day's member pointer; FortuneMain has no
    // part in it.
    kit::button(opening, kit::primary("カードを引く", script, day.draw).named("DrawButton"),
                {.at = Vec2{0, -800}, .size = theme::size::wideButton});
    kit::button(opening,
                kit::secondary("パートナー変更", main, &FortuneMain::OnClickCharChangeButton).named("ChangeButton"),
                {.at = Vec2{330, 735}, .size = {340, 96}});
    return opening;
}

// The video of the reading, and the card that it leaves on the table.
void videoAndCard(Node page, engine::Scene& scene, FortuneScript& script, const char* videoName) {
    Node video = kit::place(page, "VideoImage", theme::size::canvas, Vec2{});
    auto& picture = video.add<engine::RawImage>(InitVideoPlayer::RenderTexture());
    picture.raycastTarget = false;
    script.videoImage = &picture;
    // Only the picture is hidden. The player hangs from the scene root, so it stays active and the
    // script can prepare it while nothing of it shows.
    video.hidden();

    Node player = kit::sceneRoot(scene).addChild("Video Player");
    auto& videoPlayer = player.add<engine::VideoPlayer>();
    player.add<InitVideoPlayer>();
    script.videoPlayer = &videoPlayer;
    script.videoName = videoName;
    auto& check = video.add<VideoPlayCheck>();
    // The check watches the same player and picture that the script holds, so replacing either
    // means updating both.
    check.videoPlayer = &videoPlayer;
    check.renderImage = &picture;
    check.startFadeTime = 0.4f;

    Node panel = kit::place(page, "CardImagePanel_on", theme::size::canvas, Vec2{});
    kit::image(panel, reading::haloSprite(), {.at = Vec2{0, 60}, .size = {1000, 1000}})->setName("Glow");
    Node card = kit::image(panel, reading::cardBackSprite(), {.at = Vec2{0, 60}, .size = {460, 805}});
    card->setName("Card");
    card.add<BundleImage>("FortuneCard", "Card_back");
    kit::banner(panel, "あなたのカード", {.at = Vec2{0, -520}});
    kit::label(panel, "星があなたのために選んだカードです", theme::look::caption,
               {.at = Vec2{0, -620}, .size = {900, 56}});
    panel.hidden();
}

// Makes the clip that turns the card and the controller with its single state. The angle runs from
// 180 to 360, not from 0, so the card begins with its back to the user, stands edge-on at 270 and
// ends upright. Both tracks last kTurnTime, so the card reaches full size as the turn ends.
std::shared_ptr<const engine::AnimatorController> cardTurn() {
    auto turn = std::make_shared<engine::AnimationClip>("Turn");
    turn->custom("", {{0, 180, engine::Ease::InOut}, {FortuneCardStep::kTurnTime, 360}},
                 [](engine::Object& o, float v) {
                     // The clip is not tied to one kind of object, so the component is looked up
                     // and an object without it is left alone.
                     if (auto* flip = o.get<FortuneCardFlip>()) flip->turn = v;
                 });
    turn->scale("", {{0, {0.86f, 0.86f}, engine::Ease::Out}, {FortuneCardStep::kTurnTime, {1, 1}}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->state({.name = "Turn", .clip = turn});
    return controller;
}

// The card turned over, its name and its hearts, before the result page.
void turnedCard(Node reading, Node page3, Node bar) {
    Node page = kit::place(reading, "Canvas2", theme::size::canvas, Vec2{});
    // Stays a raycast target, unlike the card's face, so that the button on the whole page has a
    // surface to take the tap.
    kit::place(page, "Veil", theme::size::canvas, Vec2{}).add<engine::Image>(reading::veilSprite());
    kit::image(page, reading::haloSprite(), {.at = Vec2{0, 190}, .size = {1100, 1100}})->setName("Glow");
    Node card = kit::place(page, "Card", {460, 805}, Vec2{0, 190});
    auto& face = card.add<engine::Image>(reading::cardBackSprite());
    face.preserveAspect = true;
    face.raycastTarget = false;
    // The clip looks for FortuneCardFlip on the object that it animates, so this has to sit on the
    // same node as the animator.
    card.add<FortuneCardFlip>();
    card.add<engine::Animator>(cardTurn());

    theme::Look latin = theme::look::latin;
    latin.size = 34;
    kit::label(page, "", latin, {.at = Vec2{0, -290}, .size = {900, 56}}).add<SetFortuneTarotEngName>();
    theme::Look name{.size = 96, .color = color::lightText, .weight = 900};
    name.outline = {.color = color::wine, .width = 7};
    kit::label(page, "", name, {.at = Vec2{0, -400}, .size = {900, 140}}).add<SetFortuneTarotName>();
    reading::heartRow(page, {0, -530}, 84, 96);
    // Links to the result page at construction, which is why that page is built before this one.
    auto& step = page.add<FortuneCardStep>(Steps{.now = page, .next = page3});
    step.header = bar.object();
    Node hint =
        kit::label(page, "タップして結果を見る", theme::look::caption, {.at = Vec2{0, -680}, .size = {900, 56}});
    step.tapHint = hint.object();
    // The whole page takes the tap that goes on.
    page.add<engine::Button>().onClick.add(kit::bind(step, &FortuneCardStep::OnClick));
    page.hidden();
}

// The daily screen, or with the tomorrow screen's look and controller the tomorrow one: the same reading object,
// pages and result page.
template <class Main>
void buildDayReading(engine::Scene& scene, const DayReading& day) {
    reading::appState(scene);
    Node canvas = kit::screen(scene, Backdrop::Hall);
    reading::catForTheReward(scene);
    reading::bundleImage(canvas, "Room", day.roomBundle, "bg", {.at = Vec2{}, .size = theme::size::canvas});

    Node fade = kit::sceneRoot(scene).addChild("CanvasFade");
    fade->transform.size = theme::size::canvas;
    fade.add<engine::CanvasGroup>();
    kit::place(fade, "BlackPanel_on", theme::size::canvas, Vec2{}).hidden().add<engine::Image>(reading::veilSprite());

    Node reading = kit::sceneRoot(scene).addChild("FortuneObject");
    reading->transform.size = theme::size::canvas;
    // Made before the pages, which bind to the script or fill in its fields as they are built.
    auto& script = reading.add<FortuneScript>();
    reading.add<WebRequestUtil::FortuneWebRequestUtil>();
    script.audioSource = &reading.add<engine::AudioSource>();

    auto& main = kit::screenMain<Main>(scene);
    main.jsonData = Resources::LoadText(day.openingTalk);

    Node page = kit::place(reading, "Canvas", theme::size::canvas, Vec2{});
    Node opening = openingPage(page, main, script, day);
    videoAndCard(page, scene, script, day.video);

    // Both result tables are passed for either day; only the heading word differs.
    Node result =
        reading::resultPage(reading, {.todayWord = day.dayWord,
                                      .talkJson = Resources::LoadText("Json/FortuneResultTalkText"),
                                      .talkJsonTomorrow = Resources::LoadText("Json/FortuneTomorrowResultTalkText")});
    Node bar = header(scene, day.title);
    // Joins the reading object as its third child, after Canvas and Canvas3. Moving it to index 1
    // gives the order Canvas, Canvas2, Canvas3.
    turnedCard(reading, result, bar);
    // The turned card comes before the result page, as the steps go.
    reading.child("Canvas2")->setSiblingIndex(1);

    // The path depends on the node names that the shared header uses.
    script.backButton = bar.child("TitleBar/BackButton").object();
    // The script gets the opening page and the bar as one list. The bar was also given to the card
    // step as its header, so two components act on it.
    script.afterHidePanels = {opening.object(), bar.object()};
}

}  // namespace

void buildFortuneScene(engine::Scene& scene) {
    buildDayReading<FortuneMain>(scene, kToday);
}

// Differs from the daily screen in the controller type and the row of settings alone; a change in
// buildDayReading affects both.
void buildFortuneTomorrowScene(engine::Scene& scene) {
    buildDayReading<FortuneTomorrowMain>(scene, kTomorrow);
}
