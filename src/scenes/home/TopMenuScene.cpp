/*
 * Builds the hub: the hall, the partner, the strolling cat, the main step with its entries, the
 * passage and the opening. The builders hand their nodes to two shared controllers, TopMenuMain
 * and HubStatus, as plain pointers that last as long as the scene's objects. Most entries press
 * through a SceneEntry gate, which holds the target scene, the notice, the lock and the action to
 * run. Order matters in buildTopMenuScene: the controller's fields are set before helpers copy
 * them, the talk panel before the partner's buttons, and the passage before the readings.
 */
#include <string>

#include "core/media/Resources.h"
#include "core/media/Transision2.h"
#include "core/state/AppSetting.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Format.h"
#include "engine/motion/Animator.h"
#include "engine/motion/CutoutFade.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "home/hub/BundlePicture.h"
#include "home/hub/HubButtons.h"
#include "home/hub/HubStatus.h"
#include "home/hub/SceneEntry.h"
#include "home/hub/SupremePointCheck.h"
#include "home/hub/TopMenuAnimRenderCopy.h"
#include "home/hub/TopMenuMain.h"
#include "home/hub/TopMenuSteps.h"
#include "scenes/Kit.h"
#include "scenes/home/CatGuide.h"
#include "scenes/home/HomeBuilders.h"
#include "scenes/home/HomeTabs.h"
#include "scenes/home/HubArt.h"
#include "scenes/home/Opening.h"
#include "scenes/home/Passage.h"
#include "scenes/readings/ReadingScenes.h"

namespace {

using namespace kit;
using engine::Object;

// Where the partner's face lies: the standing picture's centre goes 700 below it.
constexpr Vec2 kFace{-190, 440};
// The notice given to the gates of the five reading entries and of the premium door.
constexpr const char* kReadingSoon = "この占いはまもなく公開いたします。\nもうしばらくお待ちください。";

engine::Sprite shape(engine::ShapeStyle style, Vec2 size = {100, 100}) {
    return shapeSprite(style, size);
}

// The sprite is made at the default 100 by 100, and the node that shows it gives the real size.
engine::Sprite gradient(std::vector<engine::Color> colors, float radius = 0) {
    return shape({.kind = engine::ShapeKind::RoundedRect, .radius = radius, .fill = std::move(colors)});
}

// A small tag of words on a lozenge.
Node tag(Node parent, std::string name, std::string words, Tone tone, Box box, float size = 26) {
    Node made = place(parent, std::move(name), box.size, box.at);
    // Takes no touches, so a tag laid over a button doesn't block the press.
    made.add<engine::Image>(shapeSprite(engine::looks::lozenge(tone), box.size)).raycastTarget = false;
    theme::Look look{
        .size = size, .color = tone == Tone::Gold ? theme::color::headingText : theme::color::lightText, .weight = 800};
    // The words keep clear of the pointed ends: a box of 128 by 48 leaves 128 - 38.4 = 89.6 for
    // them.
    label(made, std::move(words), look, {.at = Vec2{0, 1}, .size = {box.size.x - box.size.y * 0.8f, box.size.y}});
    return made;
}

// The lock over an entry whose screen is not there yet: a dusk over it and a lock at its corner.
Node lockOver(Node entry, Vec2 size) {
    // Dusk and knob hang under one node, so the gate can show or hide the whole lock through the
    // single object it is given.
    Node lock = place(entry, "Locked", size, Vec2{});
    engine::ShapeStyle dusk{
        .kind = engine::ShapeKind::Scooped, .radius = 22, .fill = {engine::Color::rgb(0x0B0A26, 0.42f)}};
    Node veil = place(lock, "Dusk", {size.x - 30, size.y - 30}, Vec2{});
    veil.add<engine::Image>(shapeSprite(dusk, {size.x - 30, size.y - 30})).raycastTarget = false;
    // Sits 46 in from the top right corner: on an entry of 515 by 218 its centre is at 211.5, 63.
    Node knob = place(lock, "LockKnob", {64, 64}, Vec2{size.x / 2 - 46, size.y / 2 - 46});
    knob.add<engine::Image>(shapeSprite(engine::looks::knob(Tone::Wine), {64, 64})).raycastTarget = false;
    image(knob, iconSprite(Icon::Lock), {.at = Vec2{0, 2}, .size = {34, 34}});
    return lock;
}

// One row of the table in readings(). The table is gone when that function returns, but its
// strings are literals and stay valid.
struct Reading {
    const char* name;
    const char* picture;  // of the bundle "TopMenu"
    Box box;
    const char* title;
    const char* latin;
    Tone tone;
    const char* scene;
    // A member pointer, bound in readingEntry to the one Transision2 that all the entries share.
    void (Transision2::*open)();
};

// A reading's entry: its picture from the content, drawn by the kit until the picture is there.
Node readingEntry(Node parent, const Reading& reading, Transision2& passage) {
    Vec2 size = reading.box.size;
    Node entry = place(parent, reading.name, size, reading.box.at);

    Node drawn = place(entry, "Drawn", size, Vec2{});
    drawn.add<engine::Image>(shapeSprite(engine::looks::panel(reading.tone), {size.x - 16, size.y - 16}))
        .raycastTarget = false;
    // Tells the two sizes apart: 515 puts the medal on the left with the words beside it, 340 puts
    // the medal above the words.
    bool wide = size.x > 400;
    Vec2 medal = wide ? Vec2{-size.x / 2 + 100, 0} : Vec2{0, 34};
    Node knob = place(drawn, "Medal", {112, 112}, medal);
    knob.add<engine::Image>(shapeSprite(engine::looks::knob(Tone::Navy), {112, 112})).raycastTarget = false;
    image(knob, iconSprite(Icon::Sparkle), {.at = Vec2{}, .size = {56, 56}});
    // In the wide form the title's box starts at -90 and the medal ends at -101.5, so there is
    // little room to enlarge either.
    Vec2 words = wide ? Vec2{70, 18} : Vec2{0, -52};
    label(drawn, reading.title, {.size = wide ? 52.f : 40.f, .color = theme::color::lightText, .weight = 800},
          {.at = words, .size = {wide ? 320.f : 300.f, 64}});
    label(drawn, reading.latin, theme::look::latin, {.at = words + Vec2{0, wide ? -54.f : -42.f}, .size = {300, 36}});

    Node picture = place(entry, "Picture", size, Vec2{});
    // The entry has no image of its own and the drawn shapes take no touches, so this image has to
    // keep its raycastTarget for the button to be pressed.
    auto& face = picture.add<engine::Image>();
    face.preserveAspect = true;
    auto& loader = picture.add<BundlePicture>();
    loader.bundle = "TopMenu";
    loader.name = reading.picture;
    loader.standIn = &drawn.object();

    auto& press = entry.add<engine::Button>();
    press.targetGraphic = &face;
    auto& gate = entry.add<SceneEntry>();
    gate.sceneName = reading.scene;
    gate.title = reading.title;
    gate.note = kReadingSoon;
    // Only the member pointer differs between the entries; the gate calls it on the shared
    // passage.
    gate.enter = bind(passage, reading.open);
    // Placed after the picture, so the lock covers both the picture and the drawing.
    gate.lockMark = &lockOver(entry, size).object();
    press.onClick.add(bind(gate, &SceneEntry::OnClick));
    return entry;
}

Node header(Node step, TopMenuMain& main, HubStatus& status) {
    Vec2 size{theme::size::canvas.x, 140};
    // Half the canvas height less half the bar's 140 puts the bar's top edge exactly on the
    // canvas's.
    Node bar = place(step, "Header", size, Vec2{0, theme::size::canvas.y / 2 - size.y / 2});
    bar.add<engine::Image>(gradient({theme::color::navy, theme::color::navyDeep, theme::color::night}));
    // The centre is 3 above the bar's lower edge, so the line of 6 lies wholly inside the bar.
    place(bar, "Edge", {size.x, 6}, Vec2{0, -size.y / 2 + 3})
        .add<engine::Image>(gradient({theme::color::goldLight, theme::color::gold, theme::color::goldDark}))
        .raycastTarget = false;

    // The partner's level on a medallion, which opens the profile page.
    Node badge = place(bar, "MypageButton", {118, 118}, Vec2{-466, -2});
    badge.add<engine::Image>(shapeSprite(engine::looks::knob(Tone::Navy), {118, 118}));
    auto& press = badge.add<engine::Button>();
    Node level =
        label(badge, "Lv.1", {.size = 32, .color = theme::color::goldLight, .weight = 800, .font = theme::font::latin},
              {.at = Vec2{0, -2}, .size = {104, 50}});
    // Both controllers write to this same text, so a change to its content or style shows up in
    // both.
    main.charLevelText = level.get<engine::Text>();
    status.levelText = main.charLevelText;
    // This gate gets no notice and no lock mark, unlike those of the readings.
    auto& gate = badge.add<SceneEntry>();
    gate.sceneName = "ProfileScene";
    gate.title = "マイページ";
    gate.enter = bind(main, &TopMenuMain::OnClickMypageButton);
    press.onClick.add(bind(gate, &SceneEntry::OnClick));

    // The partner's name and hearts towards the next level.
    Node name =
        label(bar, "", {.size = 36, .color = theme::color::lightText, .weight = 700, .align = engine::HAlign::Left},
              {.at = Vec2{-170, 26}, .size = {440, 50}});
    status.nameText = name.get<engine::Text>();
    image(bar, iconSprite(Icon::Heart), {.at = Vec2{-372, -28}, .size = {40, 40}});
    Node track = place(bar, "HeartBar", {270, 22}, Vec2{-212, -28});
    track.add<engine::Image>(shapeSprite(engine::looks::bar(Tone::Navy, 2), {270, 22})).raycastTarget = false;
    // Leaves a margin of 4 on each side of the track's 270 by 22.
    Node fill = place(track, "Fill", {262, 14}, Vec2{});
    auto& filled = fill.add<engine::Image>(shapeSprite(engine::looks::rounded(theme::color::wine, 7), {262, 14}));
    // As a Filled image the bar shows a share of itself, so its size stays at 262 while the hearts
    // grow.
    filled.type = engine::Image::Type::Filled;
    filled.raycastTarget = false;
    status.heartBar = &filled;
    Node hearts =
        label(bar, "", {.size = 30, .color = theme::color::goldLight, .weight = 700, .align = engine::HAlign::Left},
              {.at = Vec2{14, -28}, .size = {170, 40}});
    status.heartText = hearts.get<engine::Text>();

    Node points = pointsBadge(bar, 0, {.at = Vec2{365, -2}, .size = {300, 72}});
    // Looked up by the name that pointsBadge gives its text; the result is used at once, so that
    // name has to stay.
    status.pointsText = points.child("Points").get<engine::Text>();
    return bar;
}

void partnerButtons(Node step, TopMenuMain& main, TalkPanelPlayer& talk) {
    Node change = place(step, "CharChangeButton", {150, 150}, Vec2{452, 352});
    change.add<engine::Image>(shapeSprite(engine::looks::knob(Tone::Navy), {150, 150}));
    Node standIn = image(change, iconSprite(Icon::Heart), {.at = Vec2{0, 4}, .size = {64, 64}});
    Node icon = place(change, "CharIcon", {136, 136}, Vec2{});
    auto& face = icon.add<engine::Image>();
    face.preserveAspect = true;
    face.raycastTarget = false;
    icon.add<BundlePicture>().standIn = &standIn.object();
    // The loader gets no bundle or name here; the controller is given the image because the
    // picture depends on the partner.
    main.charIconImage = &face;
    tag(change, "Caption", "パートナー", Tone::Wine, {.at = Vec2{0, -84}, .size = {196, 46}}, 22);
    auto& press = change.add<engine::Button>();
    // The press is shown on the medallion, since the partner's picture above it takes no touches.
    press.targetGraphic = change.get<engine::Image>();
    auto& gate = change.add<SceneEntry>();
    gate.sceneName = "CharacterSelectScene";
    gate.title = "パートナー変更";
    gate.note = "パートナーの変更はまもなく公開いたします。\nもうしばらくお待ちください。";
    gate.enter = bind(main, &TopMenuMain::OnClickCharChangeButton);
    press.onClick.add(bind(gate, &SceneEntry::OnClick));

    // Shown only while the partner is at the top level.
    Node clothes = place(step, "ClothesButton", {118, 118}, Vec2{458, 168});
    clothes.add<engine::CanvasGroup>();
    clothes.add<engine::Image>(shapeSprite(engine::looks::knob(Tone::Wine), {118, 118}));
    image(clothes, iconSprite(Icon::Sparkle), {.at = Vec2{}, .size = {56, 56}});
    tag(clothes, "Caption", "衣装", Tone::Gold, {.at = Vec2{0, -70}, .size = {120, 42}}, 24);
    auto& costume = clothes.add<ChangeClothesButton>();
    // The talk panel must already exist, which is why buildTopMenuScene makes it before calling
    // this function.
    costume.talkPanelPlayer = &talk;
    clothes.add<engine::Button>().onClick.add(bind(costume, &ChangeClothesButton::OnClick));
}

// One leaf of the door: the content's picture, or the kit's drawing until it is there.
Node doorPicture(Node door, const char* name, bool open, Vec2 size) {
    Node made = place(door, name, size, Vec2{});
    // The drawing takes the upper 80 percent and leaves the rest for the plate. With a height of
    // 377 it is 301.6 high, and the shift of 37.7 below brings its top level with the door's.
    Node drawn = image(made, hubart::door(open), {.at = Vec2{}, .size = {size.x, size.y * 0.8f}});
    drawn->transform.position = {0, size.y * 0.1f};
    // The content's door carries its plate; the drawing gets one of the kit's.
    tag(drawn, "Plate", "プレミアム占い", Tone::Navy, {.at = Vec2{0, -size.y * 0.5f}, .size = {300, 70}}, 30);
    Node picture = place(made, "Picture", size, Vec2{});
    auto& face = picture.add<engine::Image>();
    face.preserveAspect = true;
    face.raycastTarget = false;
    auto& loader = picture.add<BundlePicture>();
    loader.bundle = "TopMenu";
    loader.name = open ? "premium_door_open" : "premium_door_closed";
    loader.standIn = &drawn.object();
    // The whole door takes the press.
    made.add<engine::Image>().color = engine::kClear;
    return made;
}

// Both leaves lie in the same place, and SupremePointCheck holds an object for each so that it can
// swap them. The closed one shows first.
void premiumDoor(Node step, TopMenuMain& main) {
    Vec2 size{260, 377};
    Node door = place(step, "SupremeDoor", size, Vec2{268, 24});
    auto& check = door.add<SupremePointCheck>();
    // Copied now, so main.catPref must be set before this function is called.
    check.catPref = main.catPref;

    Node closed = doorPicture(door, "DoorClose", false, size);
    // A press on the closed door goes to its note and never to the scene.
    auto& note = closed.add<SupremeDoorNote>();
    closed.add<engine::Button>().onClick.add(bind(note, &SupremeDoorNote::OnClick));
    check.closeDoorImage = &closed.object();

    Node open = doorPicture(door, "DoorOpen", true, size);
    auto& gate = open.add<SceneEntry>();
    gate.sceneName = "FortuneSupremeScene";
    gate.title = "シュプレムタロット";
    gate.note = kReadingSoon;
    // The action keeps a Ref and tests it, so a press does nothing once the controller is gone. It
    // fades out straight from the hub and doesn't use the passage of the other readings.
    engine::Ref<TopMenuMain> hub(&main);
    gate.enter = [hub] {
        if (hub) hub->TransitionFadeOut("FortuneSupremeScene");
    };
    open.add<engine::Button>().onClick.add(bind(gate, &SceneEntry::OnClick));
    open.hidden();
    check.openDoorImage = &open.object();
}

void readings(Node step, engine::Scene& scene) {
    // The canvas is the one passage() makes, and the result of find is used unchecked, so
    // passage() has to run first. The component is added here once and shared by the five entries.
    auto& passage = scene.root().find("TransitionCanvas_New")->add<Transision2>();
    // With centres at -265 and 265 the wide entries leave a gap of 15, as do the small ones at
    // -355, 0 and 355. The rows lie 16 apart, so larger sizes need new positions.
    constexpr Vec2 kWide{515, 218}, kSmall{340, 240};
    // The rows' y of -400 and -645 are also where the passage's cards start, so change them
    // together with the groups in passage().
    const Reading entries[] = {
        {"TodayButton",
         "uranai_today",
         {.at = Vec2{-265, -400}, .size = kWide},
         "今日の占い",
         "TODAY",
         Tone::Wine,
         "FortuneScene",
         &Transision2::OnClickToday},
        {"TomorrowButton",
         "uranai_tomorrow_0",
         {.at = Vec2{265, -400}, .size = kWide},
         "明日の占い",
         "TOMORROW",
         Tone::Navy,
         "FortuneTomorrowScene",
         &Transision2::OnClickTomorrow},
        {"MiniButton",
         "uranai_mini",
         {.at = Vec2{-355, -645}, .size = kSmall},
         "ミニ占い",
         "ONE CARD",
         Tone::Navy,
         "FortuneMiniScene",
         &Transision2::OnClickMini},
        {"GuestButton",
         "uranai_guest",
         {.at = Vec2{0, -645}, .size = kSmall},
         "ゲスト占い",
         "FOR A FRIEND",
         Tone::Navy,
         "FortuneGuestScene",
         &Transision2::OnClickGuest},
        {"MonthButton",
         "uranai_month_closed",
         {.at = Vec2{355, -645}, .size = kSmall},
         "今月の占い",
         "THIS MONTH",
         Tone::Navy,
         "FortuneMonthScene",
         &Transision2::OnClickMonth},
    };
    for (const auto& reading : entries) readingEntry(step, reading, passage);
    // These two find their entries by the names in the table, so they must come after the loop.
    tomorrowHours(step.child("TomorrowButton"));
    monthBadge(step.child("MonthButton"));
    // In its first days the month's badge says it is new; on the other days the plain entry opens it all the same.
    tag(step.child("MonthButton/MonthOpen"), "OpenTag", "OPEN", Tone::Gold, {.at = Vec2{-110, 100}, .size = {128, 48}},
        26);
    // Added last, so it lies over the entry's lock; its top stands 15 above the entry's edge.
    tag(step.child("TodayButton"), "Free", "無料", Tone::Gold, {.at = Vec2{-170, 100}, .size = {128, 48}}, 26);
}

}  // namespace

void buildTopMenuScene(engine::Scene& scene) {
    // The hub carries the app-wide state: each visit reads the records of the local store afresh.
    auto& setting = sceneRoot(scene).addChild("AppSetting").add<AppSetting>();
    // The setting gets its three texts before any other part of the hub is built.
    setting.jsonCharText = Resources::LoadText("Json/CharacterList");
    setting.jsonProfileText = Resources::LoadText("Json/ProfileList");
    setting.jsonProfileNameText = Resources::LoadText("Json/ProfileNameList");

    Node canvas = screen(scene, Backdrop::Hall);
    auto& main = screenMain<TopMenuMain>(scene);
    // Later steps copy these fields: the door and the opening take catPref, the main step takes
    // the music's source. Set them after those steps and the copies stay empty.
    main.jsonData = Resources::LoadText("Json/TopMenuTalkText");
    main.catPref = catGuideTemplate();
    // "Sound" is used unchecked, so it must be under the scene's root by now.
    main.audioSourceBGM = sceneRoot(scene).find("Sound")->get<engine::AudioSource>();
    auto& status = main.object().add<HubStatus>();

    // Lies over the Hall backdrop of the screen, which is what shows until the content's picture
    // arrives.
    Node hall = place(canvas, "HallImage", theme::size::canvas, Vec2{});
    hall.add<engine::Image>().raycastTarget = false;
    auto& hallPicture = hall.add<BundlePicture>();
    hallPicture.bundle = "TopMenu";
    hallPicture.name = "bg";

    // The partner, lifted so that every face lies where the layout wants it.
    Node lift = place(canvas, "CharLift", {}, Vec2{});
    lift.add<FaceLift>();
    // The centre is at 440 - 700 = -260, which puts a face 700 above it at 440.
    Node figure = place(lift, "Char", {1400, 2560}, Vec2{0, kFace.y - 700});
    figure.add<engine::CanvasGroup>();
    Node portrait = place(figure, "CharImage", {1400, 2560}, Vec2{kFace.x, 0});
    auto& picture = portrait.add<engine::Image>();
    picture.raycastTarget = false;
    portrait.add<BundlePicture>();
    // The talk panel is given this same image further down, so both work on one picture of the
    // partner.
    main.charImage = &picture;

    // A clear image makes the area pressable without drawing anything. It spans y from 80 to 680,
    // around the face at 440, and sits on the canvas, so it doesn't move with the lift.
    Node voice = place(canvas, "VoiceButton", {460, 600}, Vec2{kFace.x, kFace.y - 60});
    voice.add<engine::Image>().color = engine::kClear;
    auto& tapVoice = voice.add<TopMenuVoiceStopAndPlay>();
    // A source of its own, apart from the music's, so stopping the voice leaves the music alone.
    tapVoice.audioSource = &voice.add<engine::AudioSource>();
    auto& voicePress = voice.add<engine::Button>();
    voicePress.transition = engine::Button::Transition::None;
    voicePress.onClick.add(bind(tapVoice, &TopMenuVoiceStopAndPlay::OnStart));

    // The cat that strolls into the hall.
    Node stroll = place(canvas, "CatStroll", {}, Vec2{-170, -520});
    // Its place is relative to the stroll node: the cat starts at 880, -200 on the canvas, and the
    // scale brings its 300 down to 225.
    Node cat = place(stroll, "StrollCat", {300, 300}, Vec2{1050, 320});
    cat->transform.scale = {0.75f, 0.75f};
    auto& catPicture = cat.add<engine::Image>();
    catPicture.preserveAspect = true;
    catPicture.raycastTarget = false;
    cat.add<BundlePicture>();
    // The renderer is kept clear, so the cat the user sees is the one drawn by the Image on the
    // same node.
    cat.add<engine::SpriteRenderer>().setColor(engine::kClear);
    cat.add<engine::Animator>(strollingCatMotion());
    cat.add<TopMenuAnimRenderCopy>();

    // Made before the talk panel and the opening, so both are drawn over it.
    Node main2 = step(canvas, "Step2");
    auto& mainStep = main2.add<TopMenuStep2>();
    mainStep.nowStep = &main2.object();
    mainStep.audioSource = main.audioSourceBGM;
    main.step2Object = &main2.object();

    TalkPanelPlayer& talk =
        talkPanel(canvas, {.box = {.at = Vec2{292, 562}, .size = {480, 262}}, .name = "パートナー"}, &picture);
    main.talkPanel = &talk;
    // The tag and its text are found by path in the finished panel, so HubStatus depends on the
    // names "TalkBg/Name" and "Text".
    Node balloonTag = Node(talk.object()).child("TalkBg/Name");
    status.nameTag = &balloonTag.object();
    status.tagText = balloonTag.child("Text").get<engine::Text>();

    passage(scene);
    header(main2, main, status);
    partnerButtons(main2, main, talk);
    premiumDoor(main2, main);
    readings(main2, scene);
    tabBar(main2, scene);
    // Hidden only after everything is in it; the opening's controller and the hub's both hold this
    // step so that they can show it.
    main2.hidden();

    // Built last on the canvas, so its dim covers the hall and everything in it. Its nextStep
    // leads on to the main step.
    TopMenuStep1& intro = opening(canvas);
    intro.nextStep = &main2.object();
    intro.catPref = main.catPref;
    // opening() has already set nowStep to its own step, so the hub gets that object without
    // searching for it.
    main.step1Object = intro.nowStep;
}
