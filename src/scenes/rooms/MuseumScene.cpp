/*
 * Builds the museum: a gallery panel with five exhibits, each offering a video for points, and an
 * opening panel that leads to it. The exhibits come from one table, and slot() turns an entry into
 * a row with its framed card, texts, button and two status notes. The gallery's MuseumStep1 has to
 * exist before the rows, since their buttons bind to it for the click sound. Both panels are
 * inactive when the build ends, and MuseumMain holds their pointers.
 */
#include <array>
#include <string>

#include "characters/rooms/Museum.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Format.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/CutoutFade.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "home/hub/BundlePicture.h"
#include "home/hub/HubAssets.h"
#include "scenes/Kit.h"
#include "scenes/home/CatGuide.h"
#include "scenes/home/HomeTabs.h"
#include "scenes/rooms/RoomPieces.h"
#include "scenes/rooms/RoomScenes.h"

namespace {

using kit::Node;
using kit::Vec2;
namespace color = theme::color;

// Also the length of kExhibits, so another work needs an entry there and room on the canvas: the
// fifth row already sits at 470 - 4 * 254 = -546.
constexpr int kSlots = 5;
constexpr Vec2 kSlot{960, 228};
constexpr float kFirstSlotY = 470;
// Larger than the slot's height of 228, which leaves a gap of 26 between rows.
constexpr float kSlotStep = 254;

struct Exhibit {
    // Number of the card's picture; framed() builds the file name from it.
    int card;
    const char* title;
    const char* note;
};

// The five works on show, each a card of the deck.
constexpr std::array<Exhibit, kSlots> kExhibits{{
    {17, "星の間", "夜明け前の祈りを描いた一枚"},
    {18, "月の間", "水面に映る二つの月"},
    {19, "太陽の間", "向日葵の丘に差す光"},
    {10, "運命の間", "巡りつづける大きな輪"},
    {21, "世界の間", "旅の終わりと始まり"},
}};

// A star that flares once and fades.
std::shared_ptr<const engine::AnimatorController> sparkleMotion() {
    // The star is invisible at both ends of the clip and fully lit from 0.25 s to 0.55 s, so its
    // largest size at 0.35 s falls in the bright part. It does not loop.
    auto clip = std::make_shared<engine::AnimationClip>("sparkle", 0.9f);
    clip->scale("", {{0, {0.2f, 0.2f}, engine::Ease::Out}, {0.35f, {1.1f, 1.1f}}, {0.9f, {0.4f, 0.4f}}});
    room::fadeImage(*clip, "", {{0, 0}, {0.25f, 1}, {0.55f, 1, engine::Ease::In}, {0.9f, 0}});
    return engine::AnimatorController::single(clip);
}

// A sparkle over a picture, at `at` within it.
void sparkle(Node picture, Vec2 at, float size) {
    // Two nodes on purpose: the holder keeps the place and the MuseumEffect, while the child
    // carries the Animator. The scaling thus leaves the holder alone.
    Node holder = kit::place(picture, "Sparkle", {size, size}, at);
    holder.add<MuseumEffect>();
    Node effect = kit::image(holder, iconSprite(Icon::Sparkle), {.at = Vec2{}, .size = {size, size}});
    effect->setName("Effect");
    effect.add<engine::Animator>(sparkleMotion());
}

// A framed card of the deck.
Node framed(Node parent, int card, Vec2 at, Vec2 size) {
    // Twenty larger than the picture, a gold rim of 10 on each side.
    Node frame = kit::place(parent, "Frame", size + Vec2{20, 20}, at);
    engine::ShapeStyle gold{
        .kind = engine::ShapeKind::RoundedRect, .radius = 8, .fill = {color::goldLight, color::gold, color::goldDark}};
    frame.add<engine::Image>(kit::shapeSprite(gold, size + Vec2{20, 20})).raycastTarget = false;
    Node picture = kit::place(frame, "Picture", size, Vec2{});
    auto& image = picture.add<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    auto& loaded = picture.add<BundlePicture>();
    loaded.bundle = "FortuneCard";
    // Two digits with a leading zero, so 17 gives Card_17 and 5 would give Card_05.
    loaded.name = engine::format("Card_{:02}", card);
    // Placed by shares of the card's size, so it stays near the upper right corner at other sizes.
    // For a 104 by 174 card that is about 31 across and 56 up.
    sparkle(frame, {size.x * 0.3f, size.y * 0.32f}, 54);
    return frame;
}

// A small lozenge of words, for the slot's loading and finished looks.
Node note(Node parent, std::string name, std::string words, kit::Tone tone, Vec2 at) {
    Vec2 size{300, 92};
    Node made = kit::place(parent, std::move(name), size, at);
    made.add<engine::Image>(kit::shapeSprite(engine::looks::lozenge(tone), size)).raycastTarget = false;
    // Ivory is a light ground and takes dark text; the navy one takes light text.
    theme::Look look{
        .size = 32, .color = tone == kit::Tone::Ivory ? color::headingText : color::lightText, .weight = 800};
    kit::label(made, std::move(words), look, {.at = Vec2{0, 1}, .size = {size.x - 60, size.y}});
    return made;
}

// Takes a number counted from 0, which must stay below kSlots because it indexes the table
// unchecked.
void slot(Node parent, int number, MuseumStep1& step) {
    const Exhibit& exhibit = kExhibits[static_cast<std::size_t>(number)];
    Node row = kit::panel(parent,
                          {.box = {.at = Vec2{0, kFirstSlotY - kSlotStep * number}, .size = kSlot}, .sparkles = false});
    // The node's name counts from 1, so number 0 becomes Slot1, while adItemNumber below keeps the
    // count from 0.
    row->setName(engine::format("Slot{}", number + 1));
    framed(row, exhibit.card, {-380, 0}, {104, 174});

    theme::Look title{.size = 40, .color = color::headingText, .weight = 800, .align = engine::HAlign::Left};
    kit::label(row, exhibit.title, title, {.at = Vec2{-60, 36}, .size = {400, 60}});
    theme::Look words{.size = 28, .color = color::bodyText, .weight = 600, .align = engine::HAlign::Left};
    kit::label(row, exhibit.note, words, {.at = Vec2{-60, -22}, .size = {400, 44}});
    // The limit of two is only wording here; the count itself is not kept in this builder.
    kit::label(row, "動画を見てポイント獲得（2回まで）",
               {.size = 24, .color = color::amount, .weight = 700, .align = engine::HAlign::Left},
               {.at = Vec2{-60, -66}, .size = {400, 36}});

    auto& ad = row.add<MuseumAd>();
    ad.adItemNumber = number;
    Vec2 right{272, 0};
    // The button and both notes share one spot, so one of the three should show at a time. At
    // first that is the loading note; the other two start hidden.
    Node press = kit::button(row, kit::primary("動画を見る").named("Button"), {.at = right, .size = {320, 110}});
    press.get<engine::Button>()->onClick.add(kit::bind(ad, &MuseumAd::OnClick));
    // A second listener on the same press: the row's MuseumAd handles the video, the gallery's
    // step the sound.
    press.get<engine::Button>()->onClick.add(kit::bind(step, &MuseumStep1::OnClickSe));
    press.hidden();
    note(row, "Load", "準備中…", kit::Tone::Navy, right);
    note(row, "Off", "鑑賞済み", kit::Tone::Ivory, right).hidden();
}

}  // namespace

void buildMuseumScene(engine::Scene& scene) {
    room::appState(scene);
    Node canvas = kit::screen(scene, Backdrop::Night);
    auto& main = kit::screenMain<MuseumMain>(scene);
    room::picture(canvas, "museum_bg");

    Node gallery = kit::step(canvas, "MainPanel");
    auto& step = gallery.add<MuseumStep1>(Steps{.now = gallery});
    step.catPref = catGuideTemplate();
    auto& se = gallery.add<engine::AudioSource>();
    // The source starts without a clip. All five rows sound through it, by way of the step that
    // holds its pointer.
    se.setClip(nullptr);
    step.audioSource = &se;
    room::header(gallery, main, "ミュージアム");
    kit::banner(gallery, "ミラノワ ギャラリー", {.at = Vec2{0, 720}, .size = {720, 120}});
    kit::label(gallery, "展示をひとつ鑑賞するごとに、ポイントが届きます", theme::look::caption,
               {.at = Vec2{0, 628}, .size = {960, 48}});
    // Runs after the step has its audio source, and places the rows from top to bottom.
    for (int number = 0; number < kSlots; ++number) slot(gallery, number, step);
    tabBar(gallery, scene);
    gallery.hidden();
    main.mainPanel = &gallery.object();

    // Made after the gallery, both to receive it as the panel to open and to lie over it.
    auto& open = room::opening<MuseumOpenStep1>(canvas, hubart::Tab::Museum, "ミュージアム",
                                                "ようこそ、ミラノワの小さな美術館へ。\n心に残る一枚を探してみて。",
                                                gallery.object());
    open.object().setActive(false);
    main.openingPanel = &open.object();
}
