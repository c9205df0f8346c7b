/*
 * Paints cloth and ornaments as SVG strings built from strokes, ellipses and tapered bands laid
 * over one another. The cord, fringe, fur and vine repeat a small motif along a curve, taking its
 * position there from a share between 0 and 1. Larger ornaments reuse smaller ones: a fringe hangs
 * cords, and a button carries a star. No state is kept here between calls, so what matters is the
 * order within a string, where later markup covers earlier.
 */
#include "portraits/Garment.h"

#include <fmt/format.h>

#include <cmath>

#include "portraits/Band.h"
#include "portraits/Random.h"
#include "portraits/Swell.h"

namespace portraits {

// The falloff comes after the inside, so it tones folds and patterns along with the cloth, and the
// edge line goes last to cover the cut ends. A line of 0 or less leaves the edge off.
std::string drawPiece(Canvas& canvas, const Piece& piece, const std::string& inside) {
    std::string out = canvas.path(piece.outline, piece.fill);
    out += canvas.clipped(piece.outline, inside);
    if (piece.falloff) out += canvas.path(piece.outline, "falloff");
    if (piece.line > 0) out += canvas.stroke(piece.outline, piece.edge, piece.line);
    return out;
}

std::string drawFold(Canvas& canvas, const Fold& fold) {
    return group(canvas.path(taper(fold.curve, fold.width, {0.35}), fold.shade), "transform=\"translate(2 5)\"") +
           canvas.path(taper(fold.curve, 2.2, {0.3}), fold.line, opacity(0.7));
}

std::string drawTrim(Canvas& canvas, std::string_view path, double width) {
    return canvas.stroke(path, "gold-dark", width + 2.4) + canvas.stroke(path, "gold", width) +
           canvas.stroke(path, "gold-light", width * 0.25, "transform=\"translate(-1 -1)\"");
}

std::string drawCord(Canvas& canvas, const Curve& curve, double width) {
    std::string out = canvas.stroke(curve.data(), "gold-dark", width + 2);
    // Beads sit about 0.85 of the width apart. At width 9 a curve 100 long gives 100 / 7.65, cut
    // to 13 steps and so 14 beads. The minimum of 1 keeps the divisions by n valid on a very short
    // curve.
    int n = std::max(1, static_cast<int>(curve.length() / (width * 0.85)));
    for (int i = 0; i <= n; ++i) {
        Point p = curve.at(double(i) / n);
        out += canvas.ellipse(
            p, std::round(width * 6.6) / 10, std::round(width * 3) / 10, i % 4 == 0 ? "gold-light" : "gold",
            fmt::format("transform=\"rotate({:.0f} {} {})\"", curve.angle(double(i) / n) + 48, num(p.x), num(p.y)));
    }
    return out;
}

std::string drawFringe(Canvas& canvas, const Curve& edge, const Fringe& fringe) {
    std::string out;
    for (int i = 0; i < fringe.count; ++i) {
        // A single cord hangs from the middle of the edge, which also avoids dividing by zero.
        Point p = edge.at(fringe.count > 1 ? double(i) / (fringe.count - 1) : 0.5);
        // With the middle at 510, a cord at x 610 swings 3 to the right. Odd cords below hang 4
        // lower, which breaks up the hem.
        double lean = (p.x - fringe.middle) * 0.03;
        out += drawCord(canvas,
                        Curve::fromPath(fmt::format("M{}Q{} {} {} {}", pointText(p), num(p.x + lean), num(p.y + 30),
                                                    num(p.x + lean), num(p.y + fringe.length + (i % 2) * 4))),
                        fringe.width);
    }
    return out;
}

std::string drawFur(Canvas& canvas, const Curve& along, const Fur& fur) {
    Random random(fur.seed);
    std::string out = canvas.path(taper(along, 110, {0.4, 0.5, 0.2}), fur.shade);
    constexpr int kRows = 27;
    // Runs from the end of the curve back to its start. Tufts point along the curve, so a row
    // painted later covers the roots of the row beyond it.
    for (int i = kRows - 1; i >= 0; --i) {
        double t = double(i) / kRows, k = 0.55 + 0.6 * swell(t, {0.35});
        // Both flanks first and the middle last, so the middle tufts lie on top.
        for (double offset : {fur.side * 30.0, -fur.side * 24.0, 2.0}) {
            Point p = along.at(t, offset * k);
            // Tufts fan away from the curve: at side 1, offset 30 turns the angle by -45 degrees
            // and offset -24 by +36, before up to 18 of scatter either way. The random draws come
            // in a fixed order, so adding one changes the later tufts.
            double a = (along.angle(t) - offset * 1.5 + random.uniform(-18, 18)) * M_PI / 180;
            double l = random.uniform(56, 84) * k, bend = a - fur.side * 0.4;
            Curve tuft = Curve::fromPath(fmt::format(
                "M{}Q{} {} {} {}", pointText(p), num(p.x + std::cos(bend) * l * 0.6),
                num(p.y + std::sin(bend) * l * 0.6), num(p.x + std::cos(a) * l), num(p.y + std::sin(a) * l)));
            out +=
                group(canvas.path(taper(tuft, 26 * k, {0.4}), fur.shade, opacity(0.6)), "transform=\"translate(0 7)\"");
            out += canvas.path(taper(tuft, 30 * k, {0.3, 0.6}), fur.fill);
        }
    }
    return out;
}

std::string drawWaves(Canvas& canvas, const Waves& w) {
    std::string out;
    int row = 0;
    // Going downward, the filled rings of a row cover the lower part of the row above and leave
    // its crests. Both row and step must be above zero for the loops to end.
    for (double y = w.top; y < w.bottom; y += w.row, ++row)
        for (double x = w.left; x < w.right; x += w.step)
            for (double r : {33.0, 23.0, 13.0})
                out += canvas.ellipse({x + (row % 2) * w.step / 2, y}, r, r, w.fill + " s-" + w.edge,
                                      "stroke-width=\"1.4\" stroke-opacity=\"0.6\"");
    return out;
}

std::string drawChain(Canvas& canvas, std::string_view path) {
    return canvas.stroke(path, "gold-dark", 4.5) + canvas.stroke(path, "gold-light", 4, "stroke-dasharray=\"1.5 6\"");
}

std::string starPath(Point at, double outer, double inner, int points, double turn) {
    std::string d;
    // Outer and inner corners alternate. With no turn the first points straight up, and with four
    // points the next is an inner one at 45 degrees.
    for (int i = 0; i < 2 * points; ++i) {
        double r = i % 2 ? inner : outer, a = M_PI * i / points + turn;
        d += (i ? "L" : "M") + pointText({at.x + r * std::sin(a), at.y - r * std::cos(a)});
    }
    return d + "Z";
}

std::string drawButton(Canvas& canvas, Point at, double r) {
    return canvas.ellipse({at.x + 2, at.y + 3}, r, r, "ink", opacity(0.35)) +
           canvas.ellipse(at, r, r, "metal s-gold-dark", "stroke-width=\"1.8\"") +
           canvas.path(starPath(at, r * 0.7, r * 0.25), "gold-dark");
}

std::string drawGem(Canvas& canvas, Point at, double a, double b, std::string_view stone) {
    return canvas.ellipse(at, a + 5, b + 5, "metal s-gold-dark", "stroke-width=\"1.6\"") +
           canvas.ellipse(at, a, b, fmt::format("{0} s-{0}-dark", stone)) +
           canvas.ellipse({at.x - a * 0.35, at.y - b * 0.4}, a * 0.28, b * 0.2, "shine");
}

std::string drawVine(Canvas& canvas, const Curve& curve, double scale) {
    std::string out = canvas.stroke(curve.data(), "gold", 1.6);
    int n = static_cast<int>(curve.length() / (21 * scale));
    // Stops short of the end, so the tip has no leaf. At scale 1 a stem 105 long gets 5 leaves,
    // and one under 21 gets none, in which case the division by n isn't reached.
    for (int i = 0; i < n; ++i) {
        Point p = curve.at(double(i) / n);
        // The leaf's root is at its origin, so turning and scaling leave it attached to the stem.
        out += canvas.path("M0 0Q7 -9 21 -4Q12 4 0 0Z", "gold",
                           fmt::format("transform=\"translate({:.0f} {:.0f}) rotate({:.0f}) scale({:.3g})\"", p.x, p.y,
                                       curve.angle(double(i) / n) + (i % 2 ? 42 : -28), scale));
    }
    return out;
}

}  // namespace portraits
