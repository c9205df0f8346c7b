/*
 * Draws the standing parts of a tarot card: its body and corners, the arched window, the numeral
 * and the name band. Each part appends markup to the Canvas, so the order of calls is the order of
 * painting, and the body must come first because its rectangle covers the whole card. The scene
 * comes in as a callback, so that it lands inside the window's clip and beneath its trim. Much of
 * the geometry is literal path data for a card 600 by 1000 with its middle at x = 300, and
 * kTarotWidth and kTarotHeight have to agree with it.
 */
#include "cards/TarotFrame.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "cards/Brushes.h"
#include "cards/TextWidth.h"

namespace cards {
namespace {

constexpr double kMiddle = kTarotWidth / 2;
// Used both to measure text and to write it; if the two named different faces, the fitting and the
// glint positions would be off.
constexpr const char* kLatin = "EB Garamond";

// The stroke width is written only when there is a line paint, so filled shapes pass 0. The extra
// text is inserted as ready-made attributes.
void path(Canvas& canvas, std::string_view data, std::string_view fill, std::string_view line, double width,
          std::string_view extra = "") {
    canvas.add(fmt::format(R"(<path class="{}" d="{}"{}{}/>)", canvas.paintClasses(fill, line), data,
                           line.empty() ? "" : fmt::format(R"( stroke-width="{}")", numberText(width)),
                           extra.empty() ? "" : " " + std::string(extra)));
    canvas.add("\n");
}

// Draws `body` four times, once in each corner, by mirroring the upper left one.
void inEveryCorner(Canvas& canvas, const std::function<void()>& body) {
    // Scaling by -1 flips a shape off the card and the translation brings it back: x = 30 lands at
    // 600 - 30 = 570.
    const std::string flips[] = {
        "",
        fmt::format("translate({} 0) scale(-1 1)", numberText(kTarotWidth)),
        fmt::format("translate(0 {}) scale(1 -1)", numberText(kTarotHeight)),
        fmt::format("translate({} {}) scale(-1 -1)", numberText(kTarotWidth), numberText(kTarotHeight)),
    };
    for (const std::string& f : flips) {
        canvas.open(f.empty() ? "" : fmt::format(R"(transform="{}")", f));
        body();
        canvas.close();
    }
}

}  // namespace

// Serves as both the clip and the rim, so the scene's edge and the trim around it cannot drift
// apart.
std::string archOutline() {
    return "M52 850V270C52 180 170 128 300 128C430 128 548 180 548 270V850Z";
}

void drawTarotBody(Canvas& canvas) {
    // Set in by half the 3-wide line, so the border's outer edge meets the card's edge: 1.5 + 597
    // + 1.5 = 600.
    canvas.add(fmt::format(R"(<rect class="{}" x="1.5" y="1.5" width="597" height="997" rx="26" stroke-width="3"/>)",
                           canvas.paintClasses("navy", "gold-dark")));
    canvas.add("\n");
    // A faint lattice over the card, the texture of printed stock.
    PatternForm lattice{.kind = "lattice", .x = 20, .y = 20, .width = 560, .height = 960, .step = 24};
    // Opacity on the group fades the lattice as a whole, so crossing lines do not build up into
    // darker spots.
    canvas.open(R"(opacity=".16")");
    drawPattern(canvas, lattice, "navy3", "navy3", 1);
    canvas.close();
    drawTrim(canvas,
             "M29 15H571A14 14 0 0 1 585 29V971A14 14 0 0 1 571 985H29A14 14 0 0 1 15 971V29A14 14 0 0 1 29 15Z", 4);
    inEveryCorner(canvas, [&] {
        path(canvas, "M30 130V62H44V44H62V30H130", "none", "gold", 2);
        path(canvas, "M40 170V76H56V56H76V40H170", "none", "gold", 1);
        // The lines stop at y = 500 and x = 300, the middles of the sides, where the mirrored
        // copies meet them.
        path(canvas, "M30 150V500M150 30H300", "none", "gold", 1, R"(stroke-opacity=".7")");
        path(canvas, "M30 21L39 30L30 39L21 30Z", "foil", "", 0);
        path(canvas, sparkleData({52, 52}, 5), "gold-light", "", 0);
    });
}

void drawCornerFans(Canvas& canvas) {
    // Only the two upper corners get a fan, so the left one is drawn and then mirrored, without
    // inEveryCorner.
    for (bool right : {false, true}) {
        canvas.open(right ? fmt::format(R"x(transform="translate({} 0) scale(-1 1)")x", numberText(kTarotWidth)) : "");
        std::string spokes;
        // Seven spokes 15 degrees apart cover the quarter turn from 0 to 90. As y grows downwards,
        // they open into the card.
        for (int a = 0; a <= 6; ++a) {
            double angle = a * kPi / 12;
            spokes += fmt::format("M60 60L{} {}", numberText(60 + 92 * std::cos(angle)),
                                  numberText(60 + 92 * std::sin(angle)));
        }
        path(canvas, spokes, "none", "gold", 1);
        path(canvas, "M152 60A92 92 0 0 1 60 152", "none", "gold", 1.6);
        path(canvas, "M128 60A68 68 0 0 1 60 128M104 60A44 44 0 0 1 60 104", "none", "gold", 1);
        path(canvas, "M60 60H86A26 26 0 0 1 60 86Z", "foil", "", 0);
        std::string beads;
        // Leaves out both end spokes, so five beads sit on the rim at 15 to 75 degrees.
        for (int a = 1; a < 6; ++a) {
            double angle = a * kPi / 12;
            Point p{60 + 92 * std::cos(angle), 60 + 92 * std::sin(angle)};
            // Each bead is two half circles, because an SVG arc that ends where it starts draws
            // nothing.
            beads +=
                fmt::format("M{} {}a2.4 2.4 0 1 0 4.8 0a2.4 2.4 0 1 0 -4.8 0", numberText(p.x - 2.4), numberText(p.y));
        }
        path(canvas, beads, "gold-light", "", 0);
        canvas.close();
    }
}

void drawArch(Canvas& canvas, const std::function<void(Canvas&)>& scene) {
    std::string outline = archOutline();
    std::string clip = canvas.defineClip(outline);
    canvas.open(fmt::format(R"x(clip-path="url(#{})")x", clip));
    // A sky fill lies under the scene, so gaps the scene leaves still show sky.
    path(canvas, outline, "sky", "", 0);
    scene(canvas);
    canvas.close();
    // Drawn after the clipped group is closed, so that the trim is not cut by the clip and lies
    // over the scene's edge.
    drawTrim(canvas, outline, 4);
    path(canvas, "M64 838V272C64 192 176 140 300 140C424 140 536 192 536 272V838", "none", "gold", 1,
         R"(stroke-opacity=".55")");
    // A keystone glint where the rim peaks.
    path(canvas, sparkleData({kMiddle, 128}, 13), "gold-light", "", 0);
}

void drawNumeral(Canvas& canvas, const std::string& numeral) {
    const double size = 58, spacing = 5;
    double width;
    if (numeral == "0") {
        // The face's figures are old style, and its zero would stand no taller than a small letter: this one
        // stands as tall as the capitals of the other numerals, thick at the sides and thin at top and foot.
        width = 33;
        // Even-odd filling turns the inner oval into a hole, leaving sides 16.5 - 9.5 = 7 thick
        // and a top and foot of 20 - 17.5 = 2.5. The width set above is twice the outer radius of
        // 16.5.
        path(canvas,
             "M300 60.5A16.5 20 0 1 1 300 100.5A16.5 20 0 1 1 300 60.5ZM300 63A9.5 17.5 0 1 0 300 98A9.5 17.5 0 1 0 "
             "300 63Z",
             "gold-light", "", 0, R"(fill-rule="evenodd")");
    } else {
        width = textWidth(numeral, kLatin, size, spacing);
        // Letter spacing also follows the last letter, which would pull the visible text left of
        // the middle; moving the anchor right by half the spacing, to 302.5, makes up for it.
        canvas.add(fmt::format(
            R"(<text class="{}" x="{}" y="100" font-family="{}" font-size="{}" letter-spacing="{}" text-anchor="middle">{}</text>)",
            canvas.paintClasses("gold-light", ""), numberText(kMiddle + spacing / 2), kLatin, numberText(size),
            numberText(spacing), escapeText(numeral)));
    }
    // The glints stand 30 clear of the numeral's ends but never closer than 40 to the middle, so a
    // narrow "I" does not draw them in. The drawn zero gives 33 / 2 + 30 = 46.5.
    double reach = std::max(40.0, width / 2 + 30);
    path(canvas, sparkleData({kMiddle - reach, 80}, 11) + sparkleData({kMiddle + reach, 80}, 11), "gold-light", "", 0);
}

void drawNameBand(Canvas& canvas, const std::string& name) {
    const std::string band = "M96 872H504L530 908L504 944H96L70 908Z";
    path(canvas, band, "navy2", "", 0);
    drawTrim(canvas, band, 2);
    path(canvas, "M104 880H496L516 908L496 936H104L84 908Z", "none", "gold", 1, R"(stroke-opacity=".5")");
    path(canvas, sparkleData({100, 908}, 9) + sparkleData({500, 908}, 9), "gold-light", "", 0);
    double spacing = 6, size = 44;
    const double room = 340;
    double width = textWidth(name, kLatin, size, spacing);
    // Size and spacing shrink by the same factor, so the whole width scales with them: a name
    // measuring 425 gets k = 0.8, size 35.2 and spacing 4.8. Names that fit keep the full size.
    if (width > room) {
        double k = room / width;
        size *= k;
        spacing *= k;
    }
    // The baseline hangs below the band's middle line of 908 by a share of the final size, so a
    // shrunken name stays centred in height: size 44 puts it at 922.96, size 35.2 at 919.97.
    canvas.add(fmt::format(
        R"(<text class="{}" x="{}" y="{}" font-family="{}" font-size="{}" letter-spacing="{}" text-anchor="middle">{}</text>)",
        canvas.paintClasses("gold-light", ""), numberText(kMiddle + spacing / 2), numberText(908 + size * 0.34), kLatin,
        numberText(size), numberText(spacing), escapeText(name)));
    canvas.add("\n");
}

std::string romanNumeral(int number) {
    // Roman numerals have no zero; drawNumeral looks for exactly this text to draw its own figure.
    if (number <= 0) return "0";
    // Ordered from large to small with the subtractive pairs included, so taking the largest step
    // that fits gives the right form: 19 becomes X then IX, and 14 becomes X then IV. The steps
    // suffice up to 39.
    static const std::pair<int, const char*> steps[] = {{10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
    std::string out;
    for (auto& [value, letters] : steps)
        while (number >= value) out += letters, number -= value;
    return out;
}

}  // namespace cards
