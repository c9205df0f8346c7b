/*
 * Builds the gallery page about pictures: tint, slicing, rotation and mirroring, group
 * transparency and clipping, stacked and gridded children, and partly filled images. Each exhibit
 * is a node with an Image, set up through the component that the call returns, and most have a
 * caption placed on the page below them. Sprites are shared where the same picture appears more
 * than once, because the changes are made on the Image or the node. In the two layout exhibits the
 * children are given no position and the layout component arranges them.
 */
#include <string>

#include "engine/gfx/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "gallery/Gallery.h"

namespace gallery {
namespace {

using engine::Vec2;
using kit::Node;
using kit::Tone;

// The viewBox runs from -50 to 50 both ways, so the path's coordinates are measured from the
// centre of the picture.
const std::string kMoon =
    R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="-50 -50 100 100">)~"
    R"~(<path d="M6 -42A42 42 0 1 0 40 18A33 33 0 0 1 6 -42Z" fill="#FBEBB0" stroke="#A87C2E" stroke-width="3"/>)~"
    R"~(</svg>)~";

// A frame whose corners keep their size when it is stretched.
const std::string kFrame =
    R"~(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">)~"
    R"~(<rect x="4" y="4" width="112" height="112" rx="6" fill="#12163F" stroke="#D9B45A" stroke-width="6"/>)~"
    R"~(<rect x="16" y="16" width="88" height="88" fill="none" stroke="#D9B45A" stroke-width="2"/>)~"
    R"~(<path d="M4 26 L26 4 M94 4 L116 26 M4 94 L26 116 M116 94 L94 116" stroke="#FBEBB0" stroke-width="3"/>)~"
    R"~(</svg>)~";

// Takes the position before the size, the reverse of kit::place; both are pairs of numbers, so a
// swap would compile unnoticed.
Node exhibit(Node page, const char* name, Vec2 at, Vec2 size) {
    return kit::place(page, name, size, at);
}

}  // namespace

void buildPictures(Node page) {
    section(page, "画像：色・スライス・回転・反転", {0, 750});
    auto moon = engine::Sprite::fromSvg("moon", kMoon, {100, 100});
    // Four columns 260 apart, centred on the page; their captions sit 140 below the shared row.
    const float row = 590, xs[] = {-390, -130, 130, 390};

    auto& tinted = exhibit(page, "Tinted", {xs[0], row}, {200, 200}).add<engine::Image>(moon);
    tinted.color = theme::color::wine;
    caption(page, "色を掛ける", {xs[0], row - 140});

    // The picture is drawn by an inner sprite and wrapped in a new one that adds the slicing
    // borders. Each border is 36, enough to hold the corner ornament, which reaches in to 26, and
    // leaves 48 of the 120 in the middle to stretch.
    engine::Sprite frame("frame", {120, 120}, engine::Sprite::fromSvg("frame", kFrame, {120, 120}).picture(),
                         {.left = 36, .top = 36, .right = 36, .bottom = 36});
    // At 230 by 150 the corners stay 36 wide and only the middle grows, to 158 by 78.
    auto& sliced = exhibit(page, "Sliced", {xs[1], row}, {230, 150}).add<engine::Image>(frame);
    sliced.type = engine::Image::Type::Sliced;
    caption(page, "スライス", {xs[1], row - 140});

    Node turned = exhibit(page, "Rotated", {xs[2], row}, {180, 180});
    turned.add<engine::Image>(iconSprite(Icon::Sparkle));
    // The rotation is on the node, and the caption belongs to the page, so the caption stays
    // level.
    turned->transform.rotation = 25;
    caption(page, "回転", {xs[2], row - 140});

    // The same moon sprite as in the tinted exhibit: the flip, like the tint, belongs to this one
    // Image.
    exhibit(page, "Flipped", {xs[3], row}, {200, 200}).add<engine::Image>(moon).flipX = true;
    caption(page, "反転", {xs[3], row - 140});

    section(page, "グループの透明度と切り抜き", {0, 360});
    Node group = exhibit(page, "Group", {-270, 200}, {420, 240});
    // One alpha for the whole group; the cards below carry no transparency of their own.
    group.add<engine::CanvasGroup>(0.45f);
    const Tone tones[] = {Tone::Wine, Tone::Navy, Tone::Gold};
    // Centres at (-110, 10), (0, 0) and (110, -10). The cards are 180 wide and 110 apart, so
    // neighbours overlap by 70, which is where group transparency shows.
    for (int i = 0; i < 3; ++i)
        exhibit(group, "Card", {-110.f + 110 * i, 10.f - 10 * i}, {180, 220})
            .add<engine::Image>(kit::shapeSprite(engine::looks::panel(tones[i]), {180, 220}));
    caption(page, "半透明のグループ", {-270, 50});

    Node window = exhibit(page, "Mask", {270, 200}, {360, 220});
    window.add<engine::Image>(kit::shapeSprite(engine::looks::panel(Tone::Navy), {360, 220}));
    // The mask is on an inner node and not on the window, 10 short of it on each side, so the
    // panel's edge stays whole. The moon's right edge lies at 90 + 160 = 250, well past the mask's
    // 170.
    Node clipped = exhibit(window, "Clipped", {0, 0}, {340, 200});
    clipped.add<engine::RectMask>();
    exhibit(clipped, "BigMoon", {90, 60}, {320, 320}).add<engine::Image>(moon);
    caption(page, "はみ出しを切る", {270, 50});

    section(page, "縦に並べる・格子に並べる", {0, -10});
    Node stack = exhibit(page, "Stack", {-270, -220}, {360, 340});
    // Four chips of 70 and three gaps of 14 take 322 of the 340 available.
    stack.add<engine::StackLayout>(engine::StackLayout::Direction::Vertical, 14.f).alignment =
        engine::Alignment::MiddleCenter;
    const char* words[] = {"星の札", "月の札", "太陽の札", "塔の札"};
    for (const char* word : words) {
        auto look = engine::looks::panel(Tone::Ivory);
        look.sparkle = engine::kClear;
        Node chip = exhibit(stack, "Chip", {}, {320, 70});
        chip.add<engine::Image>(kit::shapeSprite(look, {320, 70}));
        kit::label(chip, word, theme::look::panelHeading, {.at = Vec2{}, .size = {300, 60}});
    }
    Node grid = exhibit(page, "Grid", {270, -220}, {360, 340});
    // Three columns of 100 with gaps of 16 take 332 of the 360 by 340 box, and nine icons fill
    // three rows exactly.
    auto& cells = grid.add<engine::GridLayout>(Vec2{100, 100}, 3, Vec2{16, 16});
    cells.alignment = engine::Alignment::MiddleCenter;
    const Icon icons[] = {Icon::Heart,      Icon::Coin, Icon::Lock,  Icon::Sparkle, Icon::Ticket,
                          Icon::HeartEmpty, Icon::Play, Icon::Share, Icon::Settings};
    for (Icon icon : icons) {
        Node cell = exhibit(grid, "Cell", {}, {100, 100});
        cell.add<engine::Image>(kit::shapeSprite(engine::looks::knob(Tone::Navy), {100, 100}));
        exhibit(cell, "Icon", {}, {56, 56}).add<engine::Image>(iconSprite(icon));
    }

    section(page, "塗りつぶし：円・横・縦", {0, -450});
    Node dial = exhibit(page, "Dial", {-330, -610}, {180, 180});
    dial.add<engine::Image>(kit::shapeSprite(engine::looks::knob(Tone::Navy), {180, 180}));
    auto& hand = exhibit(dial, "Hand", {}, {140, 140})
                     .add<engine::Image>(kit::shapeSprite(
                         {.kind = engine::ShapeKind::Ellipse, .fill = {theme::color::goldLight, theme::color::gold}},
                         {140, 140}));
    hand.type = engine::Image::Type::Filled;
    hand.fillMethod = engine::Image::FillMethod::Radial;
    hand.fillOrigin = engine::Image::FillOrigin::Top;
    // 0.65 of a full turn from the top is 234 degrees.
    hand.fillAmount = 0.65f;

    Node track = exhibit(page, "Bar", {0, -610}, {320, 50});
    track.add<engine::Image>(kit::shapeSprite(engine::looks::bar(Tone::Navy), {320, 50}));
    auto& fill = exhibit(track, "Fill", {}, {300, 32})
                     .add<engine::Image>(kit::shapeSprite(engine::looks::bar(Tone::Gold, 0), {300, 32}));
    // The fill method and origin are left at their defaults here, unlike in the other two
    // exhibits; 0.4 of 300 shows 120 units.
    fill.type = engine::Image::Type::Filled;
    fill.fillAmount = 0.4f;

    Node hearts = exhibit(page, "Hearts", {330, -610}, {160, 160});
    hearts.add<engine::Image>(iconSprite(Icon::HeartEmpty));
    // Same size and place as the empty heart beneath it, so the filled part covers the outline
    // exactly; 0.7 of 160 shows the lowest 112 units.
    auto& full = exhibit(hearts, "Full", {}, {160, 160}).add<engine::Image>(iconSprite(Icon::Heart));
    full.type = engine::Image::Type::Filled;
    full.fillMethod = engine::Image::FillMethod::Vertical;
    full.fillOrigin = engine::Image::FillOrigin::Bottom;
    full.fillAmount = 0.7f;
    // These percentages are plain text; change them together with the fill amounts above.
    caption(page, "65%", {-330, -740});
    caption(page, "40%", {0, -740});
    caption(page, "70%", {330, -740});
}

}  // namespace gallery
