/*
 * Builds the living room as two panels on one canvas: an opening panel, and a main panel with
 * three figures, two speech balloons, a wall card and a note for an empty room. The helpers
 * assemble nodes and hand their pointers to LivingStep1 and LivingMain. A figure has to be made
 * before its balloon, because the balloon takes over the figure's Animator. The main panel
 * likewise comes before the opening panel, which receives it as an argument. Both panels are
 * inactive when the build ends.
 */
#include <array>
#include <string>

#include "characters/CharacterAssets.h"
#include "characters/rooms/Living.h"
#include "core/media/CanvasFader.h"
#include "core/media/Resources.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/CutoutFade.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "home/hub/BundlePicture.h"
#include "scenes/Kit.h"
#include "scenes/home/CatGuide.h"
#include "scenes/home/HomeTabs.h"
#include "scenes/rooms/RoomPieces.h"
#include "scenes/rooms/RoomScenes.h"

namespace {

using kit::Node;
using kit::Vec2;
namespace color = theme::color;

// The files are numbered 00 to 21, so another talk file needs the next number and a higher count
// here.
constexpr int kTalkFiles = 22;
constexpr Vec2 kFigure{480, 640};
// Height of the two front figures. The third stands at -70, higher and smaller, which sets it back
// in the room.
constexpr float kFloorY = -330;

// How the small figures move as they speak; each goes back to its resting sway when done.
std::shared_ptr<const engine::AnimatorController> figureMotion(Vec2 at, float scale) {
    // The keys hold whole scale values, so each carries the figure's own scale. For a 0.9 figure
    // the breath peaks at 1.025 * 0.9 = 0.9225 in height; bare keys would blow the figure up to
    // full size.
    auto times = [scale](Vec2 v) { return v * scale; };
    auto controller = std::make_shared<engine::AnimatorController>();
    auto base = std::make_shared<engine::AnimationClip>("char_anim_base", 2.4f);
    base->scale("", {{0, times({1, 1}), engine::Ease::InOut},
                     {1.2f, times({1.0f, 1.025f}), engine::Ease::InOut},
                     {2.4f, times({1, 1})}});
    controller->state({.name = "char_anim_base", .clip = base, .loop = true});

    // Position keys are absolute as well, hence the start and end at `at`. With at.y = -330,
    // anim_happy reaches -290 at 0.25 s and is back down at 0.5 s.
    auto hop = [at](const char* name, float height, float seconds) {
        auto clip = std::make_shared<engine::AnimationClip>(name, seconds);
        clip->position(
            "", {{0, at, engine::Ease::Out}, {seconds / 2, at + Vec2{0, height}, engine::Ease::In}, {seconds, at}});
        return clip;
    };
    controller->state({.name = "anim_normal", .clip = hop("anim_normal", 8, 0.4f)});
    controller->state({.name = "anim_happy", .clip = hop("anim_happy", 40, 0.5f)});
    auto surprise = hop("anim_surprise", 60, 0.35f);
    surprise->scale("", {{0, times({1, 1})}, {0.15f, times({1.06f, 0.94f})}, {0.35f, times({1, 1})}});
    controller->state({.name = "anim_surprise", .clip = surprise});
    auto shy = std::make_shared<engine::AnimationClip>("anim_shy", 0.9f);
    // The last key has to be 0: the resting clip has no rotation track that would take out a
    // leftover tilt.
    shy->rotation("", {{0, 0, engine::Ease::InOut}, {0.3f, 4, engine::Ease::InOut}, {0.6f, -3}, {0.9f, 0}});
    controller->state({.name = "anim_shy", .clip = shy});
    auto sad = std::make_shared<engine::AnimationClip>("anim_sad", 1.0f);
    sad->scale("", {{0, times({1, 1}), engine::Ease::InOut},
                    {0.5f, times({1.02f, 0.95f}), engine::Ease::InOut},
                    {1.0f, times({1, 1})}});
    controller->state({.name = "anim_sad", .clip = sad});
    // An exit time of 1 lets a gesture play out before the resting loop resumes. A new gesture
    // must join this list, or it has no way back.
    for (const char* name : {"anim_normal", "anim_happy", "anim_surprise", "anim_shy", "anim_sad"})
        controller->transition({.from = name, .to = "char_anim_base", .exitTime = 1.0f});
    return controller;
}

engine::Image& figure(Node floor, std::string name, Vec2 at, float scale) {
    Node made = kit::place(floor, std::move(name), kFigure, at);
    // Must match the scale given to figureMotion, or the figure would jump in size once a clip
    // runs.
    made->transform.scale = {scale, scale};
    auto& image = made.add<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    made.add<HideIfBlank>();
    made.add<engine::Animator>(figureMotion(at, scale));
    return image;
}

TalkPanelPlayerSd& balloon(Node parent, engine::Image& speaker, Vec2 at, kit::BalloonLook::Tail tail) {
    // The look's own offset stays zero because the holder already carries the position; adding
    // `at` here too would shift the balloon twice.
    kit::BalloonLook look{.box = {.at = Vec2{}, .size = {700, 250}}, .tail = tail};
    Node holder = kit::place(parent, "TalkPanel", look.box.size, at);
    kit::balloon(holder, look);
    auto& player = holder.add<TalkPanelPlayerSd>();
    // Needs a speaker made by figure(), which is where the Animator is added.
    player.charAnimator = speaker.object().get<engine::Animator>();
    return player;
}

// The tarot card of the day on the wall, in a gold frame.
void wallCard(Node room) {
    Vec2 size{170, 290};
    // The frame is 24 larger than the card in both directions, which leaves a gold rim of 12 on
    // each side.
    Node frame = kit::place(room, "WallCard", size + Vec2{24, 24}, Vec2{340, 600});
    engine::ShapeStyle gold{
        .kind = engine::ShapeKind::RoundedRect, .radius = 10, .fill = {color::goldLight, color::gold, color::goldDark}};
    frame.add<engine::Image>(kit::shapeSprite(gold, size + Vec2{24, 24})).raycastTarget = false;
    Node card = kit::place(frame, "Card", size, Vec2{});
    auto& image = card.add<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    card.add<HideIfBlank>();
    card.add<LivingRandomCard>();
}

}  // namespace

void buildLivingScene(engine::Scene& scene) {
    room::appState(scene);
    Node canvas = kit::screen(scene, Backdrop::Night);
    auto& main = kit::screenMain<LivingMain>(scene);
    // Pads to two digits, so 3 gives LivingData_03 and 12 gives LivingData_12. The index in
    // jsonData equals the file's number.
    for (int i = 0; i < kTalkFiles; ++i)
        main.jsonData.push_back(
            Resources::LoadText("Json/LivingData_" + std::string(i < 10 ? "0" : "") + std::to_string(i)));
    room::picture(canvas, "living_bg");

    Node living = kit::step(canvas, "MainPanel");
    auto& visit = living.add<LivingStep1>();
    visit.catPref = catGuideTemplate();
    wallCard(living);

    Node floor = kit::place(living, "Floor", theme::size::canvas, Vec2{});
    // The third stands further back, by the window.
    visit.char3Image = &figure(floor, "Char3", {0, -70}, 0.5f);
    // The front pair is made after the third figure so that it is drawn over him.
    visit.char1Image = &figure(floor, "Char1", {-270, kFloorY}, 0.9f);
    visit.char2Image = &figure(floor, "Char2", {270, kFloorY}, 0.9f);
    // The balloons hang on the panel, not on the floor, and are made after it, so no figure covers
    // the words.
    visit.talkPanelChar1 = &balloon(living, *visit.char1Image, {-90, 290}, kit::BalloonLook::Tail::Left);
    visit.talkPanelChar2 = &balloon(living, *visit.char2Image, {90, 290}, kit::BalloonLook::Tail::Right);

    Node empty = room::veil(living, {860, 220}, {0, 150}, 0.72f);
    empty->setName("EmptyNote");
    kit::label(empty, "いまは誰もいないみたい……\n時間をおいて、またのぞいてみてね", theme::look::onNavy,
               {.at = Vec2{}, .size = {800, 180}});
    // Starts hidden; LivingStep1 holds the pointer through which it can be shown.
    empty.hidden();
    visit.emptyNote = &empty.object();

    room::header(living, main, "リビング");
    auto& back = living.add<LivingBackButton>();
    kit::Node home = kit::iconButton(living, Icon::Back, kit::bind(back, &LivingBackButton::OnClick),
                                     {.at = Vec2{-470, 760}, .size = {96, 96}});
    home->setName("BackButton");
    tabBar(living, scene);
    living.hidden();
    main.mainPanel = &living.object();

    auto& open =
        room::opening<LivingOpenStep1>(canvas, hubart::Tab::Living, "リビング",
                                       "みんながくつろぐ共有のお部屋。\n誰かが遊びに来ているかも。", living.object());
    open.object().setActive(false);
    main.openingPanel = &open.object();
}
