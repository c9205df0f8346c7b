/*
 * Turns the brow, mouth and cheek data of one face into SVG markup. Each drawing call appends
 * shapes to a string in paint order, so a shape added later covers the ones before it. Brow points
 * are bent by the mood before a curve is fitted through them, the mouth takes one of two forms,
 * and the cheeks gain optional extras. Coordinates stay in the face's own frame with y growing
 * downward, and the caller applies the head's transform afterwards.
 */
#include "portraits/Face.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "portraits/Band.h"

namespace portraits {

namespace {

// Works on a copy of the points. Raising subtracts from y, and the share s runs from 0 at the
// inner end to 1 at the outer. With raise 2, inner 4 and no arch, the inner end rises 6, the
// middle 2 + 4 * 0.25 = 3 and the outer end 2.
std::vector<Point> moved(std::vector<Point> points, const BrowMood& mood, double towardNose) {
    if (points.size() < 2) return points;
    // Taken before the loop, because the loop shifts x and the shares must be measured against the
    // unmoved ends.
    double inner = points.front().x, outer = points.back().x;
    for (Point& p : points) {
        // Ends at the same x would divide by zero, so s stays 0 and the points move as the inner
        // end does.
        double s = outer != inner ? std::clamp((p.x - inner) / (outer - inner), 0.0, 1.0) : 0;
        p.y -= mood.raise + mood.inner * (1 - s) * (1 - s) + mood.arch * std::sin(M_PI * s);
        // The outer end has s = 1 and keeps its x; the knit draws in the rest.
        p.x += towardNose * mood.knit * (1 - s);
    }
    return points;
}

// Starts inside out, so the first point put in sets all four sides.
struct Box {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};

Box boxOf(const Curve& c) {
    Box b;
    for (int i = 0; i <= 100; ++i) {
        Point p = c.at(i / 100.0);
        b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
        b.top = std::min(b.top, p.y), b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

}  // namespace

std::string drawBrows(Canvas& canvas, const Brow& brow, const BrowMood& mood) {
    std::string out;
    // The sign that moves the near brow's inner end toward the nose: a brow running rightward from
    // the nose is pulled left. The far brow gets the opposite sign.
    double nearSide = brow.nearBrow.size() > 1 && brow.nearBrow.back().x > brow.nearBrow.front().x ? -1 : 1;
    out += canvas.path(
        taper(Curve::fromPoints(moved(brow.nearBrow, mood, nearSide)), brow.width * mood.weight, {0.3, 0.45}), "brow");
    out += canvas.path(
        taper(Curve::fromPoints(moved(brow.farBrow, mood, -nearSide)), brow.width * 0.92 * mood.weight, {0.3, 0.45}),
        "brow");
    return out;
}

std::string drawMouth(Canvas& canvas, const Mouth& mouth) {
    std::string out;
    Point c = mouth.centre;
    if (!mouth.open.empty()) {
        Curve outline = Curve::fromPath(mouth.open);
        Box b = boxOf(outline);
        double middle = (b.left + b.right) / 2, width = b.right - b.left, height = b.bottom - b.top;
        // Centred 1 below the opening, so the clip leaves just the upper part of the tongue.
        std::string inside =
            canvas.ellipse({middle + 4, b.bottom + 1}, width * 0.34, std::max(4.0, height * 0.45), "tongue");
        // Reaches 12 past both sides and 15 above the box, leaving the clip to shape those edges;
        // the lower edge alone is drawn to show.
        if (mouth.teeth)
            inside += canvas.path(fmt::format("M{} {}H{}V{}C{} {} {} {} {} {}Z", num(b.left - 12), num(b.top - 15),
                                              num(b.right + 12), num(b.top + height * 0.3), num(b.right - width * 0.3),
                                              num(b.top + height * 0.55), num(b.left + width * 0.3),
                                              num(b.top + height * 0.55), num(b.left - 12), num(b.top + height * 0.2)),
                                  "shine");
        if (mouth.fang) {
            double x = b.left + width * 0.24;
            inside += canvas.path(fmt::format("M{} {}L{} {}L{} {}Z", num(x - 5), num(b.top + height * 0.25), num(x + 1),
                                              num(b.top + height * 0.62), num(x + 5), num(b.top + height * 0.22)),
                                  "shine");
        }
        out += canvas.path(mouth.open, "mouth");
        out += canvas.clipped(mouth.open, inside);
        // Stroked after the clipped inside, so the line covers the cut edges.
        out += canvas.stroke(mouth.open, "skin-line", 1.8);
        out += canvas.path(
            taper(Curve::fromPath(fmt::format("M{} {}Q{} {} {} {}", num(middle - 11), num(b.bottom + 8), num(middle),
                                              num(b.bottom + 12), num(middle + 12), num(b.bottom + 7))),
                  3.5),
            "skin-shade");
        return out;
    }
    // The parting follows the line's points while the tint and shadows follow the centre, so
    // moving a closed mouth means moving both.
    Curve line = Curve::fromPoints(mouth.line);
    out += canvas.ellipse(c, 24, 7, "lip", opacity(0.6));
    out += group(canvas.path(taper(Curve::fromPath(fmt::format("M{} {}Q{} {} {} {}", num(c.x - 15), num(c.y + 7),
                                                               num(c.x), num(c.y + 13), num(c.x + 16), num(c.y + 6))),
                                   5),
                             "skin-shade"),
                 "transform=\"translate(0 4)\"");
    out += canvas.path(taper(line, 2.3, {0.6, 0.35, 0.4}), "mouth");
    Point corner = line.at(0.96);
    out += canvas.ellipse(corner, 2.4, 1.2, "mouth");
    out += canvas.path(taper(Curve::fromPath(fmt::format("M{} {}Q{} {} {} {}", num(c.x - 10), num(c.y + 9),
                                                         num(c.x - 1), num(c.y + 11), num(c.x + 10), num(c.y + 8))),
                             1.6),
                       "skin-line", opacity(0.6));
    return out;
}

std::string drawBlush(Canvas& canvas, const Blush& blush) {
    std::string out;
    out += canvas.ellipse(blush.nearCheek, 52, 23, "blush", opacity(blush.strength));
    out += canvas.ellipse(blush.farCheek, 35, 21, "blush", opacity(blush.strength));
    // With the default cheeks this is centred on (478.5, 402) and spans x 398.5 to 558.5, joining
    // the two cheeks.
    if (blush.flush) {
        out += canvas.ellipse({(blush.nearCheek.x + blush.farCheek.x) / 2 - 2, blush.nearCheek.y + 3}, 80, 22, "blush",
                              opacity(0.6));
        out += canvas.ellipse(blush.ear, 18, 36, "blush");
    }
    if (blush.hatch) {
        for (Point cheek : {blush.farCheek, blush.nearCheek}) {
            // The cheeks are told apart by x alone. Near strokes start at 534 and end at 582 for a
            // cheek at 556; far ones run from 388 to 424 for a cheek at 405.
            bool near = cheek.x == blush.nearCheek.x;
            int count = near ? 5 : 4;
            double first = near ? cheek.x - 22 : cheek.x - 17;
            for (int i = 0; i < count; ++i) {
                double x = first + 12 * i;
                out += canvas.path(taper(Curve::fromPath(fmt::format("M{} {}L{} {}", num(x + 6), num(cheek.y - 5),
                                                                     num(x - 2), num(cheek.y + 13))),
                                         1.7),
                                   "tongue");
            }
        }
    }
    if (blush.tear) {
        Point t{blush.nearCheek.x + 22, blush.nearCheek.y - 23};
        out += canvas.path(
            taper(Curve::fromPath(fmt::format("M{} {}C{} {} {} {} {} {}", num(t.x), num(t.y), num(t.x + 4),
                                              num(t.y + 14), num(t.x + 3), num(t.y + 28), num(t.x - 1), num(t.y + 44))),
                  4, {0.8}),
            "shine");
        // The drop begins 8 above the end of the track and is painted over it, which hides the
        // track's tip.
        Point d{t.x - 1, t.y + 36};
        out += canvas.path(fmt::format("M{} {}C{} {} {} {} {} {}C{} {} {} {} {} {}Z", num(d.x), num(d.y), num(d.x - 7),
                                       num(d.y + 12), num(d.x - 6), num(d.y + 19), num(d.x), num(d.y + 19),
                                       num(d.x + 6), num(d.y + 19), num(d.x + 6), num(d.y + 11), num(d.x), num(d.y)),
                           "white s-skin-line", "stroke-width=\"0.8\"");
    }
    return out;
}

}  // namespace portraits
