/*
 * Builds the lounge as an opening panel and six canvas-sized steps, of which one is meant to show
 * at a time. Each builder leaves its step hidden and returns the step's component;
 * buildLoungeScene then links them, since the links form loops and need all the steps to exist.
 * The main step leads through the event video, the certificate and the talk back to itself, and on
 * a second branch to Love1, which leads to Love2 and back. Three of the steps share one mask
 * Animator. LoungeMain receives the opening panel and the main step.
 */
#include <memory>
#include <string>

#include "characters/CharaSelectScrollView.h"
#include "characters/CharacterAssets.h"
#include "characters/FaceAlign.h"
#include "characters/rooms/Lounge.h"
#include "characters/rooms/LoungeLove.h"
#include "core/media/Resources.h"
#include "core/media/VideoHelpers.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/CutoutFade.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/video/VideoPlayer.h"
#include "readings/daily/PartnerNameTag.h"
#include "scenes/Kit.h"
#include "scenes/characters/OverlayParts.h"
#include "scenes/home/CatGuide.h"
#include "scenes/home/HomeTabs.h"
#include "scenes/rooms/RoomPieces.h"
#include "scenes/rooms/RoomScenes.h"

namespace {

using kit::Node;
using kit::Vec2;
namespace color = theme::color;

// Where the partner's face lands, and his scale. The main step and the event talk both use it, so
// he keeps his place between them, and the main step's press area is derived from it.
constexpr overlay::Stand kPartner{{0, 470}, 0.92f};
constexpr Vec2 kLists{1010, 620};
// Centre of the list panel: at a height of 620 it covers -780 to -160, below the partner's face at
// 470.
constexpr float kListsY = -470;

// With no radius the picture is a plain colour ramp that can be stretched, so full-screen
// backgrounds keep the 100 by 100 default. Rounded shapes are given their real size, as stretching
// would distort the corners.
engine::Sprite fill(std::vector<engine::Color> colors, Vec2 size = {100, 100}, float radius = 0) {
    return kit::shapeSprite({.kind = engine::ShapeKind::RoundedRect, .radius = radius, .fill = std::move(colors)},
                            size);
}

// A transparent area that takes a press.
engine::Button& pressArea(Node parent, std::string name, Vec2 size, Vec2 at) {
    Node made = kit::place(parent, std::move(name), size, at);
    // Clear, but still a raycast target, unlike the decorative images here which turn that off. It
    // is what the finger hits.
    made.add<engine::Image>().color = engine::kClear;
    auto& press = made.add<engine::Button>();
    press.transition = engine::Button::Transition::None;
    return press;
}

// A step of the lounge: the canvas's size, its own group.
Node loungeStep(Node canvas, std::string name) {
    Node made = kit::step(canvas, std::move(name));
    // The group lets a step fade as a whole; the main step's stepFade Animator is set on the same
    // node.
    made.add<engine::CanvasGroup>();
    return made;
}

// A full-screen video picture of the step, hidden until its video plays.
Node videoPicture(Node step, engine::Scene& scene, std::string playerName, engine::VideoPlayer** player) {
    // Returns the picture and hands the player back through the pointer argument, because the two
    // live in different parts of the scene tree. Callers must read the player after this call.
    Node video = kit::place(step, "VideoImage", theme::size::canvas, Vec2{});
    video.add<engine::RawImage>(InitVideoPlayer::RenderTexture()).raycastTarget = false;
    video.hidden();
    // The player hangs on the scene root, not on the step, so hiding the step does not deactivate
    // it.
    Node holder = kit::sceneRoot(scene).addChild(std::move(playerName));
    *player = &holder.add<engine::VideoPlayer>();
    holder.add<InitVideoPlayer>();
    return video;
}

// Squash, stretch and settle, played once. The clip's name comes from LoungeSdChar, so both sides
// keep using the same one. Both tracks end at rest, which leaves the figure upright and at scale 1
// for the next press.
std::shared_ptr<const engine::AnimatorController> hop() {
    auto clip = std::make_shared<engine::AnimationClip>(LoungeSdChar::kHop, 0.6f);
    // On the 240 by 320 figure, the squash at 0.15 s measures about 259 by 288, and the stretch at
    // 0.35 s about 226 by 346.
    clip->scale("", {{0, {1, 1}, engine::Ease::Out},
                     {0.15f, {1.08f, 0.9f}, engine::Ease::Out},
                     {0.35f, {0.94f, 1.08f}, engine::Ease::InOut},
                     {0.6f, {1, 1}}});
    clip->rotation("", {{0, 0}, {0.2f, -6, engine::Ease::InOut}, {0.45f, 5}, {0.6f, 0}});
    return engine::AnimatorController::single(clip);
}

// The sheet fades in over 0.8 s and reaches full size at 1 s, then the name plate follows until
// 1.6 s. The remaining two seconds hold still, so the clip's length also gives time to read.
std::shared_ptr<const engine::AnimatorController> certificateMotion() {
    auto clip = std::make_shared<engine::AnimationClip>("certificate", 3.6f);
    room::fadeGroup(*clip, "", {{0, 0, engine::Ease::Out}, {0.8f, 1}});
    clip->scale("", {{0, {0.86f, 0.86f}, engine::Ease::Out}, {1.0f, {1, 1}}});
    // Two equal keys hold the plate at 0.6 for the first second. Without the second one it would
    // start growing at once, along with the sheet. The path must match the child's name in
    // certificate().
    clip->scale("Plate", {{0, {0.6f, 0.6f}}, {1.0f, {0.6f, 0.6f}, engine::Ease::Out}, {1.6f, {1, 1}}});
    room::fadeGroup(*clip, "Plate", {{0, 0}, {1.0f, 0, engine::Ease::Out}, {1.6f, 1}});
    return engine::AnimatorController::single(clip);
}

// Loops, so the first and last keys are equal to avoid a jump at the seam.
std::shared_ptr<const engine::AnimatorController> pulse() {
    auto clip = std::make_shared<engine::AnimationClip>("pulse", 1.2f);
    clip->scale("", {{0, {1, 1}, engine::Ease::InOut}, {0.6f, {1.08f, 1.08f}, engine::Ease::InOut}, {1.2f, {1, 1}}});
    return engine::AnimatorController::single(clip, true);
}

// A wine lozenge of words.
Node tag(Node parent, std::string name, std::string words, Vec2 at, Vec2 size, kit::Tone tone = kit::Tone::Wine,
         float fontSize = 32) {
    Node made = kit::place(parent, std::move(name), size, at);
    made.add<engine::Image>(kit::shapeSprite(engine::looks::lozenge(tone), size)).raycastTarget = false;
    // Gold is a light ground and takes the dark heading colour; the other tones take light text.
    theme::Look look{
        .size = fontSize, .color = tone == kit::Tone::Gold ? color::headingText : color::lightText, .weight = 800};
    // The label is narrower than the lozenge by 0.8 of its height, which keeps words off the
    // pointed ends: a 300 by 84 tag leaves 232.8 for text.
    kit::label(made, std::move(words), look, {.at = Vec2{0, 1}, .size = {size.x - size.y * 0.8f, size.y}});
    return made;
}

// One comment row of the book tab.
engine::Template commentRow() {
    // A recipe that runs on a given root object. It captures nothing, so it can outlive this call,
    // and the filler's pointers lead to that row's own children, so rows do not write into each
    // other.
    return {
        "CommentRow", [](engine::Object& root) {
            Node row = root;
            // Keep equal to the size of the background sprite below; the stack in lists() places
            // the rows one under another.
            root.transform.size = {920, 150};
            auto& filler = root.add<LoungeCommentRow>();
            root.add<engine::Image>(fill({engine::Color::rgb(0xFFFCF3), engine::Color::rgb(0xF7ECD4)}, {920, 150}, 14))
                .raycastTarget = false;
            Node icon = kit::place(row, "Icon", {104, 104}, Vec2{-390, 0});
            auto& picture = icon.add<engine::Image>();
            picture.preserveAspect = true;
            picture.raycastTarget = false;
            icon.add<HideIfBlank>();
            filler.icon = &picture;
            theme::Look name{.size = 30, .color = color::headingText, .weight = 800, .align = engine::HAlign::Left};
            filler.name = &kit::label(row, "", name, {.at = Vec2{60, 46}, .size = {760, 44}}).named("Name").object();
            theme::Look words{.size = 28, .color = color::bodyText, .weight = 600, .align = engine::HAlign::Left};
            filler.comment =
                &kit::label(row, "", words, {.at = Vec2{60, -22}, .size = {760, 90}}).named("Comment").object();
            // Lies on the same spot as the comment text, so a row reads properly with just one of
            // the two showing. The filler holds both pointers for that choice.
            Node lock = kit::place(row, "Lock", {260, 44}, Vec2{60, -22});
            kit::image(lock, iconSprite(Icon::Lock), {.at = Vec2{-108, 0}, .size = {40, 40}});
            theme::Look locked{.size = 26, .color = color::bodyText, .weight = 700, .align = engine::HAlign::Left};
            kit::label(lock, "まだ読めません", locked, {.at = Vec2{26, 0}, .size = {210, 44}});
            filler.lock = &lock.object();
            // Centred at 370 and 140 wide, it ends at 440, flush with the right edge of the name
            // and comment labels.
            filler.newMark = &tag(row, "New", "NEW", {370, 46}, {140, 46}, kit::Tone::Gold, 26).object();
        }};
}

// The two tabs under the partner: the members and his comments.
void lists(Node step, engine::Scene& scene) {
    // Both tabs fill the same panel and lie on top of each other; switching means hiding one and
    // showing the other. The canvas group covers the panel with everything in it.
    Node panel = kit::place(step, "ListPanel", kLists, Vec2{0, kListsY});
    panel.add<engine::CanvasGroup>();
    auto style = engine::looks::panel(kit::Tone::Navy);
    style.fill = {engine::Color::rgb(0x1D2766, 0.9f), engine::Color::rgb(0x0E1238, 0.94f)};
    panel.add<engine::Image>(kit::shapeSprite(style, kLists));

    Node members = kit::place(panel, "MemberTab", kLists, Vec2{});
    Node book = kit::place(panel, "BookTab", kLists, Vec2{});
    // Each tab names the other as its next step, so both nodes have to exist before either
    // component is added.
    auto& profileTab = members.add<LoungeProfileTab>(Steps{.now = members, .next = book});
    auto& bookTab = book.add<LoungeBookTab>(Steps{.now = book, .next = members});

    // Leaves room for the tab row. Placed at -50, the 470 high view spans 185 to -285, while the
    // tab buttons reach down to 206 and the panel ends at -310.
    Vec2 view{kLists.x - 40, kLists.y - 150};
    // Each page has its own row: a gold tag for the tab being shown and a button for the other.
    // The members stay on the left at -300 and the comments at 20 on both pages, so the words do
    // not move when the page changes.
    auto tabs = [&](Node page, bool first, RoomStep& tab) {
        Node row = kit::place(page, "Tabs", {kLists.x - 60, 90}, Vec2{-60, kLists.y / 2 - 62});
        Vec2 size{300, 84};
        tag(row, "Shown", first ? "メンバー" : "ひとこと", {first ? -300.f : 20.f, 0}, size, kit::Tone::Gold, 42);
        Node other = kit::button(row,
                                 kit::secondary(first ? "ひとこと" : "メンバー", tab, &RoomStep::OnClick)
                                     .named(first ? "BookTabButton" : "MemberTabButton"),
                                 {.at = Vec2{first ? 20.f : -300.f, 0}, .size = size});
        (void)other;
    };
    tabs(members, true, profileTab);
    tabs(book, false, bookTab);

    // Whose words the tab holds: the viewed man, close up in a gold frame beside the tabs.
    Vec2 frame{100, 100};
    Node who = kit::place(book, "Viewed", frame, Vec2{250, kLists.y / 2 - 62});
    who.add<engine::Image>(fill({color::goldLight, color::gold, color::goldDark}, frame, 16)).raycastTarget = false;
    // Ten smaller than the frame, which shows as a gold rim of 5 on each side.
    Node window = kit::place(who, "Window", frame - Vec2{10, 10}, Vec2{});
    window
        .add<engine::Image>(
            fill({engine::Color::rgb(0x2B3480), engine::Color::rgb(0x0E1238)}, frame - Vec2{10, 10}, 12))
        .raycastTarget = false;
    // Cuts the picture to the window; the man is far taller than this opening even at a quarter of
    // his size.
    window.add<engine::RectMask>();
    // Takes the viewed man, not the partner: the comments belong to whoever is being looked at,
    // who can differ from the man standing above.
    overlay::alignedPicture(window, "ViewedChar", {{0, -4}, 0.25f}, CharacterSource::Viewed)
        .object()
        .add<LoungeCharaChange>();

    Node scroll = kit::place(members, "ScrollView", view, Vec2{0, -50});
    scroll.add<engine::ScrollView>().horizontal = false;
    Node tiles = kit::place(scroll, "Tiles", view, Vec2{});
    // Four tiles to a row, with 20 between them.
    auto& grid = tiles.add<engine::GridLayout>(overlay::kTileSize, 4, Vec2{20, 20});
    grid.padding = {.top = 10, .bottom = 30};
    grid.alignment = engine::Alignment::UpperCenter;
    // Lets the node grow past the view as tiles are added, which gives the scroll view something
    // to scroll. The comment rows rely on the same setting.
    grid.sizeToContent = true;
    auto& list = members.add<CharaSelectScrollView>();
    list.listItem = overlay::tile(overlay::TileAction::Lounge);
    // The tiles must go under the node that carries the grid, or they would not be laid out.
    list.parent = &tiles.object();

    Node comments = kit::place(book, "ScrollView", view, Vec2{0, -50});
    comments.add<engine::ScrollView>().horizontal = false;
    Node rows = kit::place(comments, "Rows", view, Vec2{});
    auto& stack = rows.add<engine::StackLayout>(engine::StackLayout::Direction::Vertical, 14.f);
    stack.padding = {.top = 10, .bottom = 30};
    stack.sizeToContent = true;
    bookTab.jsonText = Resources::LoadText("Json/ProfileCommentData");
    bookTab.listItem = commentRow();
    bookTab.parent = &rows.object();
    // The members show first. The book tab is hidden only after its contents are in place.
    book.hidden();

    // The panel folds away, so that the partner shows whole, and opens again.
    Node reopen = kit::button(step, kit::secondary("メンバー").named("OpenListButton"),
                              {.at = Vec2{330, -720}, .size = {300, 100}});
    // Two mirrored steps: folding goes from the panel to the reopen button, unfolding goes the
    // other way. Each component sits on the node that it leaves.
    auto& fold = panel.add<LoungeBackButton>(Steps{.now = panel, .next = reopen});
    auto& unfold = reopen.add<LoungeBackButton>(Steps{.now = reopen, .next = panel});
    reopen.add<engine::CanvasGroup>();
    // Bound afterwards because the component that handles the press lives on the button's own
    // node, which has to be made first.
    reopen.get<engine::Button>()->onClick.add(kit::bind(unfold, &LoungeBackButton::OnClick));
    Node close = kit::iconButton(panel, Icon::Close, kit::bind(fold, &LoungeBackButton::OnClick),
                                 {.at = Vec2{kLists.x / 2 - 56, kLists.y / 2 - 62}, .size = {84, 84}});
    close->setName("FoldButton");
    // The panel starts open, so its counterpart starts hidden.
    reopen.hidden();
    (void)scene;
}

// The lounge's main step.
LoungeStep1& mainStep(Node canvas, engine::Scene& scene, LoungeMain& main, engine::Animator& mask) {
    Node step = loungeStep(canvas, "Step1");
    // Only its own node is known here; the next and love steps are filled in by buildLoungeScene.
    auto& top = step.add<LoungeStep1>(Steps{.now = step});
    step.add<engine::Animator>(room::stepFade());
    top.maskPanel = &mask;
    top.catPref = catGuideTemplate();

    engine::Image& partner =
        overlay::alignedPicture(step, "CharImage", kPartner, CharacterSource::Partner, FaceAlign::Costume::Current);
    partner.object().add<LoungeLoveCharaChange>();
    // Centred 200 below the face, so it moves along when kPartner changes. With the face at 470 it
    // covers -110 to 650 in height and 260 to either side.
    pressArea(step, "CharButton", {520, 760}, {kPartner.face.x, kPartner.face.y - 200})
        .onClick.add(kit::bind(top, &LoungeStep1::OnClickCharImage));
    kit::label(step, "彼にふれてみよう", theme::look::caption, {.at = Vec2{300, 700}, .size = {360, 48}});

    Node small = kit::place(step, "SdChar", {240, 320}, Vec2{-380, -60});
    auto& figure = small.add<engine::Image>();
    // raycastTarget is left on here, unlike the other pictures, because this figure takes the
    // press itself.
    figure.preserveAspect = true;
    small.add<HideIfBlank>();
    auto& sd = small.add<LoungeSdChar>();
    auto& press = small.add<engine::Button>();
    press.transition = engine::Button::Transition::None;
    press.onClick.add(kit::bind(sd, &LoungeSdChar::OnClick));
    // The hop's keys rest at scale 1, so this node must not be given another scale; the clip would
    // overwrite it.
    small.add<engine::Animator>(hop());

    room::header(step, main, "ラウンジ");
    // Made after both figures so that the list panel is drawn over their lower parts.
    lists(step, scene);
    tabBar(step, scene);

    // Made last, so it lies over the header, the lists and the tab bar. Its image remains a
    // raycast target, so while it shows, presses do not reach what is beneath.
    Node black = kit::place(step, "BlackPanel", theme::size::canvas, Vec2{});
    black.add<engine::Image>().color = engine::Color::rgb(0x05041A);
    black.add<engine::CanvasGroup>();
    black.hidden();
    top.blackPanel = &black.object();
    step.hidden();
    return top;
}

LoungeStep1_1& eventVideo(Node canvas, engine::Scene& scene) {
    Node step = loungeStep(canvas, "Step1_1");
    // A dark ground behind the video picture, which is hidden at first; without it the step would
    // show whatever lies behind.
    step.add<engine::Image>().color = engine::Color::rgb(0x07061C);
    auto& video = step.add<LoungeStep1_1>(Steps{.now = step});
    // Filled by videoPicture in the next statement, so the assignment to videoPlayer has to come
    // after it.
    engine::VideoPlayer* player = nullptr;
    video.videoImage = &videoPicture(step, scene, "EventVideo", &player).object();
    video.videoPlayer = player;
    // Made after the video picture so that it stays visible and pressable while the video runs.
    kit::button(step, kit::secondary("スキップ", video, &RoomStep::OnClick).named("SkipButton"),
                {.at = Vec2{360, -820}, .size = {280, 100}});
    step.hidden();
    return video;
}

LoungeStep2& certificate(Node canvas, engine::Animator& mask) {
    Node step = loungeStep(canvas, "Step2");
    // Covers the whole canvas in an opaque colour, since the sheet itself starts out transparent.
    step.add<engine::Image>(fill({engine::Color::rgb(0xFFFCF3), engine::Color::rgb(0xF7ECD4)}));
    auto& cert = step.add<LoungeStep2>(Steps{.now = step});
    cert.maskPanel = &mask;

    Node sheet = kit::panel(step, {.box = {.at = Vec2{0, 60}, .size = {940, 1280}}, .title = "認定証"});
    sheet->setName("Certificate");
    // The fade in certificateMotion acts on this group, at the sheet's own empty path.
    sheet.add<engine::CanvasGroup>();
    cert.mainAnimPanel = &sheet.add<engine::Animator>(certificateMotion());
    kit::image(sheet, iconSprite(Icon::Heart), {.at = Vec2{0, 420}, .size = {180, 180}});
    theme::Look latin = theme::look::latin;
    latin.color = color::amount;
    latin.size = 40;
    kit::label(sheet, "CERTIFICATE OF BOND", latin, {.at = Vec2{0, 260}, .size = {820, 60}});
    kit::label(sheet, "親密度 最大", {.size = 64, .color = color::headingText, .weight = 900},
               {.at = Vec2{0, 170}, .size = {820, 90}});
    // certificateMotion finds this node by its name and animates it apart from the sheet. A new
    // name here needs the same change in both of the clip's Plate tracks.
    Node plate = kit::group(sheet, "Plate", {.at = Vec2{0, -10}, .size = {720, 160}});
    auto& name = kit::place(plate, "CertName", {720, 160}, Vec2{}).add<engine::Image>();
    // Names can differ in width, so the picture is fitted inside 720 by 160 without being
    // stretched. It has no sprite yet and stays out of sight until one is set.
    name.preserveAspect = true;
    name.raycastTarget = false;
    name.object().add<HideIfBlank>();
    cert.certName = &name;
    kit::label(sheet, "あなたとの絆が、いちばん深いところまで\n届いたことをここに証します。",
               {.size = 34, .color = color::bodyText, .weight = 700}, {.at = Vec2{0, -220}, .size = {820, 140}});
    kit::label(sheet, "ミラノワ", {.size = 40, .color = color::headingText, .weight = 800},
               {.at = Vec2{250, -420}, .size = {300, 60}});
    // Uses the back link, not the next one: buildLoungeScene points it at the main step, while the
    // next link leads on to the talk.
    Node back = kit::button(step, kit::secondary("もどる", cert, &RoomStep::OnClickBack).named("BackButton"),
                            {.at = Vec2{0, -760}, .size = {360, 110}});
    (void)back;
    step.hidden();
    return cert;
}

LoungeStep3& eventTalk(Node canvas) {
    Node step = loungeStep(canvas, "Step3");
    room::picture(step, "lounge_bg");
    auto& talk = step.add<LoungeStep3>(Steps{.now = step});
    // An extra parent for the picture, so that LoungeMaxCharaChange can move him without touching
    // the place and scale set on the picture itself.
    Node lift = kit::place(step, "MaxCharLift", theme::size::canvas, Vec2{});
    engine::Image& partner = overlay::standingPicture(lift, "MaxChar", kPartner);
    auto& costume = partner.object().add<LoungeMaxCharaChange>();
    costume.lift = &lift.object();
    costume.scale = kPartner.scale;
    // The name starts as a single full-width space; the name label is then handed to
    // PartnerNameTag below.
    talk.talkPanel = &kit::talkPanel(
        step, {.box = {.at = Vec2{0, -420}, .size = {960, 280}}, .name = "　", .tail = kit::BalloonLook::Tail::None},
        &partner);
    // Looked up by path, so it depends on the node names that kit::talkPanel gives its parts.
    Node(talk.talkPanel->object()).child("TalkBg/Name").add<PartnerNameTag>();
    // The second button goes through the back link to the main step; the first has a handler of
    // its own in LoungeStep3.
    kit::buttonRow(step,
                   {kit::secondary("プロフィール", talk, &LoungeStep3::OnClickProfile).named("ProfileButton"),
                    kit::primary("ラウンジへ", talk, &RoomStep::OnClickBack).named("LoungeButton")},
                   {.at = Vec2{0, -760}, .size = {960, 124}});
    step.hidden();
    return talk;
}

LoungeLove1& love1(Node canvas, engine::Animator& mask) {
    Node step = loungeStep(canvas, "Love1");
    auto& love = step.add<LoungeLove1>(Steps{.now = step});
    love.maskPanel = &mask;
    love.catPref = catGuideTemplate();
    // Two components share this node: LoungeLove1 holds the links to other steps, and
    // LoungeLove1_Touch receives the presses on the man. Both are given pointers to parts of the
    // same step.
    auto& touch = step.add<LoungeLove1_Touch>();

    Node bg = kit::place(step, "Bg", theme::size::canvas, Vec2{});
    // The background takes no press, so the touch area remains the one large target in the middle
    // of the step.
    bg.add<engine::Image>().raycastTarget = false;
    bg.add<HideIfBlank>();
    bg.add<LoungeLoveBgChange>();
    touch.bgImage = &bg.object();
    // Nearer than in the main step: full scale instead of 0.92, with the face at 330 instead of
    // 470.
    engine::Image& partner = overlay::alignedPicture(step, "LoveChar", {{0, 330}, 1.0f}, CharacterSource::Partner,
                                                     FaceAlign::Costume::Current);
    partner.object().add<LoungeLoveCharaChange>();
    touch.charImage = &partner.object();
    // Covers -490 to 610 in height, wide enough for the whole figure and clear of the back button
    // at 800.
    pressArea(step, "TouchArea", {640, 1100}, {0, 60}).onClick.add(kit::bind(touch, &LoungeLove1_Touch::TouchChar));

    room::veil(step, {900, 110}, {0, 800}, 0.6f);
    kit::label(step, "彼に10回ふれてみよう", theme::look::onNavy, {.at = Vec2{0, 800}, .size = {860, 80}});
    Node fresh = tag(step, "NewVoice", "NEW ボイス", {330, 680}, {300, 80}, kit::Tone::Gold);
    fresh.hidden();
    love.newVoiceImage = &fresh.object();
    Node hint = tag(step, "TouchMe", "タッチしてね", {0, -500}, {380, 100});
    // The pulse sits on the hint's own node, so the lozenge and its words grow together. The node
    // stays hidden until the touch component shows it.
    hint.add<engine::Animator>(pulse());
    hint.hidden();
    touch.touchmeImage = &hint.object();
    // Made after the touch area and outside it, so a press here does not also count as a touch.
    Node back = kit::iconButton(step, Icon::Back, kit::bind(love, &LoungeLove1::OnClickBack),
                                {.at = Vec2{-460, 800}, .size = {96, 96}});
    back->setName("LoveBackButton");
    step.hidden();
    return love;
}

LoungeLove2& love2(Node canvas) {
    Node step = loungeStep(canvas, "Love2");
    auto& love = step.add<LoungeLove2>(Steps{.now = step});
    Node bg = kit::place(step, "Bg", theme::size::canvas, Vec2{});
    bg.add<engine::Image>().raycastTarget = false;
    bg.add<HideIfBlank>();
    bg.add<LoungeLoveBgChange>();
    love.bgImage = &bg.object();

    // Close up, every face lands 800 above the picture's place once its offset is taken out.
    Node align = kit::place(step, "LoveZoomAlign", theme::size::canvas, Vec2{0, -500});
    // Sits on the parent, so the correction for each man's face stays apart from the zoomed
    // picture. Its source and costume must agree with the picture shown, or the face would be
    // shifted by another picture's offset.
    auto& shift = align.add<FaceAlign>();
    shift.source = CharacterSource::Partner;
    shift.costume = FaceAlign::Costume::Current;
    // Much larger than the standing figures, as this step shows his face close up; the parts
    // beyond the canvas are simply out of view.
    Node picture = kit::place(align, "LoveZoom", {1400, 2560}, Vec2{});
    auto& image = picture.add<engine::Image>();
    image.raycastTarget = false;
    picture.add<HideIfBlank>();
    picture.add<LoungeLoveCharaChange>();
    love.charImage = &picture.object();

    // Needs the partner's image as its speaker, so it is made after the picture, and therefore
    // also drawn over it.
    love.talkPanel = &kit::talkPanel(
        step, {.box = {.at = Vec2{0, -600}, .size = {960, 280}}, .name = "　", .tail = kit::BalloonLook::Tail::None},
        &image);
    Node(love.talkPanel->object()).child("TalkBg/Name").add<PartnerNameTag>();
    Node back = kit::iconButton(step, Icon::Back, kit::bind(love, &LoungeLove2::OnClickBack),
                                {.at = Vec2{-460, 800}, .size = {96, 96}});
    back->setName("LoveBackButton");
    step.hidden();
    return love;
}

// Small hearts where a finger lands, over every step.
void touchHearts(Node canvas) {
    Node effect = kit::place(canvas, "TouchEffect", {10, 10}, Vec2{});
    effect.add<LoungeTouchEffect>();
    Node burst = kit::place(effect, "Hearts", {10, 10}, Vec2{});
    auto& hearts = burst.add<engine::ParticleSystem>();
    // A single burst that waits to be started: it neither loops nor plays when enabled, so no
    // hearts appear before the first touch.
    hearts.looping = false;
    hearts.playOnEnable = false;
    hearts.duration = 0.2f;
    // No steady stream; the seven hearts of the burst at time 0 are all that one play gives.
    hearts.rateOverTime = 0;
    hearts.bursts = {{.time = 0, .count = 7}};
    hearts.startLifetime = {0.5f, 0.9f};
    hearts.startSpeed = {260, 480};
    hearts.startSize = {40, 70};
    hearts.startRotation = {-20, 20};
    hearts.gravity = {0, -240};
    hearts.drag = 0.8f;
    // Hearts in flight keep their place in the world, so moving the node to the next touch does
    // not drag the earlier ones along.
    hearts.simulationSpace = engine::ParticleSystem::Space::World;
    hearts.sprite = iconSprite(Icon::Heart);
    // Times here are shares of a heart's life and values are factors. A heart of size 70 appears
    // at 42, is full at 30% of its life and shrinks to 14.
    hearts.sizeOverLifetime = {{0, 0.6f, engine::Ease::Out}, {0.3f, 1}, {1, 0.2f}};
}

// Layers are stacked in the order they are made: ground, room picture, veil, words, video, skip
// button. The video can thus cover the words while the button stays on top.
LoungeOpenStep1& opening(Node canvas, engine::Scene& scene, engine::Object& next) {
    Node panel = kit::place(canvas, "OpeningPanel", theme::size::canvas, Vec2{});
    panel.add<engine::Image>(fill({engine::Color::rgb(0x0B0A26), engine::Color::rgb(0x1D2766)}));
    auto& open = panel.add<LoungeOpenStep1>(Steps{.now = panel, .next = &next});
    room::picture(panel, "lounge_bg");
    // Darker towards one end, from 0.55 to 0.92 opacity, so the light words stand out while the
    // room still shows through.
    kit::place(panel, "Veil", theme::size::canvas, Vec2{})
        .add<engine::Image>(fill({engine::Color::rgb(0x0B0A26, 0.55f), engine::Color::rgb(0x0E1238, 0.92f)}))
        .raycastTarget = false;
    room::openingWords(panel, hubart::Tab::Lounge, "ラウンジ",
                       "パートナーとふたりきりで過ごせる\n特別なお部屋へようこそ。", Vec2{0, 60});
    engine::VideoPlayer* player = nullptr;
    open.videoImage = &videoPicture(panel, scene, "OpeningVideo", &player).object();
    open.videoPlayer = player;
    kit::button(panel, kit::secondary("スキップ", open, &RoomStep::OnClick).named("SkipButton"),
                {.at = Vec2{360, -820}, .size = {280, 100}});
    panel.hidden();
    return open;
}

}  // namespace

void buildLoungeScene(engine::Scene& scene) {
    room::appState(scene);
    Node canvas = kit::screen(scene, Backdrop::Night);
    auto& main = kit::screenMain<LoungeMain>(scene);
    main.jsonData = Resources::LoadText("Json/LoungeLevelMaxTalkText");
    main.jsonDataLove = Resources::LoadText("Json/LoungeLoveTalkText");
    room::picture(canvas, "lounge_bg");

    // Made first, drawn over the steps: the masks that the steps fade through.
    Node masks = kit::place(canvas, "Masks", theme::size::canvas, Vec2{});
    // One Animator serves the main step, the certificate and Love1, so a change to it affects all
    // three.
    engine::Animator& mask = room::mask(masks);

    auto& top = mainStep(canvas, scene, main, mask);
    auto& video = eventVideo(canvas, scene);
    auto& cert = certificate(canvas, mask);
    auto& talk = eventTalk(canvas);
    auto& first = love1(canvas, mask);
    auto& second = love2(canvas);
    // Siblings are drawn in order, so without this move the steps made since would cover the
    // masks.
    masks->setAsLastSibling();

    Node self = top.object();
    // Links come last because they run in circles. The event goes main, video, certificate, talk,
    // main. Going back from the certificate skips the talk and returns to the main step.
    top.nextStep = &video.object();
    top.loveStep = &first.object();
    video.nextStep = &cert.object();
    cert.nextStep = &talk.object();
    cert.backStep = self.object();
    talk.nextStep = self.object();
    talk.backStep = self.object();
    first.nextStep = &second.object();
    first.backStep = self.object();
    // Both ways out of Love2 lead to Love1; it is Love1's back link that returns to the main step.
    second.nextStep = &first.object();
    second.backStep = &first.object();

    // Added after the masks were moved to the end, so the hearts are drawn over the masks as well
    // as the steps.
    touchHearts(canvas);

    // Made last, so it covers everything built before it. Its next step is the main step, which
    // had to exist first.
    auto& open = opening(canvas, scene, top.object());
    main.openingObject = &open.object();
    main.mainObject = &top.object();
}
