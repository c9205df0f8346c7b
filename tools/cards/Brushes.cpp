/*
 * Builds the ornament of a card as SVG: one group of functions turns a few measures into path data
 * and touches no canvas, the other wraps such data in painted elements and adds them to a Canvas.
 * The data builders keep no state, so their strings can be joined into one path, as the dust and
 * the patterns do with sparkles. The drawing functions ask the canvas for the classes of their
 * paints, and what they add later lies over what they added before. Patterns are gathered in full
 * first and then drawn inside a clip of their area.
 */
#include "cards/Brushes.h"

#include <fmt/format.h>

#include <cmath>

#include "cards/Dice.h"

namespace cards {

// Four curves join the top, right, bottom and left tips. Their control points lie only 0.12 r off
// the centre on each axis, which pulls the sides inward and leaves thin points; a larger factor
// makes a fatter star.
std::string sparkleData(Point c, double r) {
    double k = r * 0.12;
    auto p = [](double x, double y) { return pointText({x, y}); };
    return "M" + p(c.x, c.y - r) + "Q" + p(c.x + k, c.y - k) + " " + p(c.x + r, c.y) + "Q" + p(c.x + k, c.y + k) + " " +
           p(c.x, c.y + r) + "Q" + p(c.x - k, c.y + k) + " " + p(c.x - r, c.y) + "Q" + p(c.x - k, c.y - k) + " " +
           p(c.x, c.y - r) + "Z";
}

// Walks round 2 * points corners, outer and inner by turns, with the first outer one at `spin`
// degrees. Five points give ten corners, 36 degrees apart.
std::string starData(Point c, double outer, double inner, int points, double spin) {
    std::string d;
    for (int i = 0; i < 2 * points; ++i) {
        double r = i % 2 ? inner : outer;
        d += (i ? "L" : "M") + pointText(polar(c, r, spin + 180.0 * i / points));
    }
    return d + "Z";
}

// Starts in the valley before the first petal and draws one cubic a petal, from valley to valley;
// `inner` is the valleys' depth as a share of the radius. Fewer than two petals are raised to two.
std::string rosetteData(Point c, double radius, int petals, double inner, double spin) {
    petals = std::max(2, petals);
    double half = 180.0 / petals;
    std::string d = "M" + pointText(polar(c, radius * inner, spin - half));
    for (int i = 0; i < petals; ++i) {
        double a = spin + 360.0 * i / petals;
        // The control points lie beyond the radius because a cubic doesn't reach them. With 8
        // petals and an inner share of 0.8 the middle of the curve comes to about 1.01 of the
        // radius.
        d += "C" + pointText(polar(c, radius * 1.18, a - half * 0.95)) + " " +
             pointText(polar(c, radius * 1.18, a + half * 0.95)) + " " + pointText(polar(c, radius * inner, a + half));
    }
    return d + "Z";
}

// Sets `count` pairs of leaves at even angles of the ellipse, each leaf a closed shape of its own.
// Angles are in radians here, unlike the degrees given to polar.
std::string wreathData(Point c, double rx, double ry, int count, double leaf) {
    std::string d;
    auto on = [&](double a) { return Point{c.x + rx * std::cos(a), c.y + ry * std::sin(a)}; };
    for (int i = 0; i < count; ++i) {
        double a = 2 * kPi * i / count;
        Point p = on(a);
        // The direction of the stem, taken from two points just before and after this one. It is
        // divided by its length below, so neither radius may be zero.
        Point ahead = on(a + 0.01) - on(a - 0.01);
        double l = cards::length(ahead);
        Point t = ahead * (1 / l);
        Point n{t.y, -t.x};  // outward for a clockwise walk round
        for (int side : {1, -1}) {
            // Each leaf leans forward and out (or in) from its stem on the ellipse.
            Point dir = t * 0.8 + n * (0.6 * side);
            double k = cards::length(dir);
            dir = dir * (1 / k);
            Point tip = p + dir * leaf;
            // A quadratic curve goes only half as far out as its control point, so a leaf 10 long
            // has its controls 2.8 to each side and is 2.8 wide in all.
            Point across{dir.y * leaf * 0.28, -dir.x * leaf * 0.28};
            Point mid = p + dir * (leaf * 0.5);
            d += "M" + pointText(p) + "Q" + pointText(mid + across) + " " + pointText(tip) + "Q" +
                 pointText(mid - across) + " " + pointText(p) + "Z";
        }
    }
    return d;
}

// Open lines, which show only when stroked. Odd rays run to `outer` and even ones stop at 55 % of
// the way: from 100 to 200, the short ones end at 155. An even count keeps long and short
// alternating all the way round.
std::string raysData(Point c, double inner, double outer, int count) {
    std::string d;
    for (int i = 0; i < count; ++i) {
        double angle = 360.0 * i / count;
        double reach = i % 2 ? outer : inner + (outer - inner) * 0.55;
        d += "M" + pointText(polar(c, inner, angle)) + "L" + pointText(polar(c, reach, angle));
    }
    return d;
}

std::string wavesData(const WavesForm& w) {
    std::string d;
    // The loop below draws one wave more than this, since odd rows start half a period to the
    // left. A width of 100 with a period of 30 gives 4 here and 5 waves, 150 long, so rows run
    // past the width on the right.
    int crests = std::max(1, int(std::ceil(w.width / w.period)));
    for (int row = 0; row < w.rows; ++row) {
        double y = w.y + row * w.gap;
        double x = w.x - (row % 2) * w.period / 2;
        d += "M" + pointText({x, y});
        for (int i = 0; i <= crests; ++i)
            d += fmt::format("q{} {} {} 0", numberText(w.period / 2), numberText(-w.amplitude * 2),
                             numberText(w.period));
    }
    return d;
}

// Strokes the same path three times, and the order makes the relief: a dark edge showing 1 unit on
// each side, the foil over it, and a thin light line along the middle. A width of 10 gives strokes
// of 12, 10 and 2.2; the light line is never thinner than 0.6.
void drawTrim(Canvas& canvas, std::string_view data, double width) {
    canvas.add(fmt::format(R"(<path class="{}" d="{}" stroke-width="{}"/>)", canvas.paintClasses("none", "gold-dark"),
                           data, numberText(width + 2)));
    canvas.add(fmt::format(R"(<path class="{}" d="{}" stroke-width="{}"/>)", canvas.paintClasses("none", "foil"), data,
                           numberText(width)));
    canvas.add(fmt::format(R"(<path class="{}" d="{}" stroke-width="{}" stroke-opacity=".8"/>)",
                           canvas.paintClasses("none", "gold-light"), data, numberText(std::max(0.6, width * 0.22))));
    canvas.add("\n");
}

// An eight-pointed star whose points are each split from centre to tip into a lit and a shaded
// half. The halves are gathered into one path for each paint. `ratio` is the length of the
// diagonal points as a share of the upright ones.
void drawFacet(Canvas& canvas, Point c, double radius, double ratio, std::string_view lit, std::string_view shade) {
    std::string litData, shadeData;
    // Diagonal points first, so that the upright ones lie on top.
    for (int i : {1, 3, 5, 7, 0, 2, 4, 6}) {
        double angle = i * 45.0;
        double reach = radius * (i % 2 ? ratio : 1);
        double waist = radius * 0.16;
        Point tip = polar(c, reach, angle);
        // These two factors put the side corners one waist off the point's axis: for a radius of
        // 100 they lie 24.96 from the centre, which is 16 aside and 19.2 along.
        Point left = polar(c, waist * 1.56, angle - 39.8);
        Point right = polar(c, waist * 1.56, angle + 39.8);
        litData += "M" + pointText(c) + "L" + pointText(left) + "L" + pointText(tip) + "Z";
        shadeData += "M" + pointText(c) + "L" + pointText(right) + "L" + pointText(tip) + "Z";
    }
    canvas.add(fmt::format(R"(<path class="{}" d="{}"/><path class="{}" d="{}"/>)", canvas.paintClasses(lit, ""),
                           litData, canvas.paintClasses(shade, ""), shadeData));
    canvas.add("\n");
}

void drawDust(Canvas& canvas, const DustForm& dust, std::string_view paint) {
    Dice dice(std::uint64_t(dust.seed));
    std::string cls = canvas.paintClasses(paint, "");
    std::string glints;
    for (int i = 0; i < dust.count; ++i) {
        // The braces fix the order of the throws, x before y. Adding, dropping or reordering a
        // throw in this loop changes the dust that follows it for the same seed.
        Point p{dust.x + dice.uniform(0, dust.width), dust.y + dice.uniform(0, dust.height)};
        // Every seventh grain is a sparkle, beginning with the first: 15 grains give 3 sparkles
        // and 12 dots. The sparkles share one path, added after the dots.
        if (i % 7 == 0) {
            glints += sparkleData(p, dice.uniform(5, 10));
        } else {
            double r = dice.uniform(0.8, 2);
            double o = dice.uniform(0.3, 0.9);
            canvas.add(fmt::format(R"(<circle class="{}" cx="{}" cy="{}" r="{}" fill-opacity="{}"/>)", cls,
                                   numberText(p.x), numberText(p.y), numberText(r), numberText(o)));
        }
    }
    if (!glints.empty()) canvas.add(fmt::format(R"(<path class="{}" d="{}"/>)", cls, glints));
    canvas.add("\n");
}

// Gathers the shapes to fill and the lines to stroke for the named kind, then draws both within
// the area. An unknown kind returns false before the canvas is touched. The step must be above
// zero, as the grid counts divide by it.
bool drawPattern(Canvas& canvas, const PatternForm& pattern, std::string_view fill, std::string_view line,
                 double width) {
    const double s = pattern.step;
    const double x0 = pattern.x, y0 = pattern.y, x1 = pattern.x + pattern.width, y1 = pattern.y + pattern.height;
    // Every grid is laid from the middle of its area, so that an area centred on the card turns onto itself.
    const Point mid{(x0 + x1) / 2, (y0 + y1) / 2};
    // Columns on each side of the middle, with two to spare for the stagger and for shapes that
    // reach over the edge. A width of 100 at step 20 gives 5, so 11 columns.
    const int across = int(std::ceil(pattern.width / 2 / s)) + 2;
    std::string filled, stroked;
    // Calls `each` with the centre of every cell and its row number, which is 0 at the middle and
    // negative above it. With `stagger`, odd rows move right by half a step.
    auto cells = [&](double dy, bool stagger, auto&& each) {
        int rows = int(std::ceil(pattern.height / 2 / dy)) + 2;
        for (int r = -rows; r <= rows; ++r)
            for (int k = -across; k <= across; ++k)
                each(Point{mid.x + k * s + (stagger && std::abs(r) % 2 ? s / 2 : 0), mid.y + r * dy}, r);
    };
    // Two half arcs, because SVG draws nothing for an arc that ends where it starts.
    auto circle = [](Point p, double r) {
        return fmt::format("M{} {}a{} {} 0 1 0 {} 0a{} {} 0 1 0 -{} 0", numberText(p.x - r), numberText(p.y),
                           numberText(r), numberText(r), numberText(2 * r), numberText(r), numberText(r),
                           numberText(2 * r));
    };
    const std::string& kind = pattern.kind;
    if (kind == "scales") {
        // Each scale hangs from the row above, drawn top row first so that lower scales overlap.
        cells(s / 2, true, [&](Point p, int) {
            double r = s / 2;
            filled += fmt::format("M{} {}A{} {} 0 0 1 {} {}L{} {}Z", numberText(p.x - r), numberText(p.y),
                                  numberText(r), numberText(r), numberText(p.x + r), numberText(p.y), numberText(p.x),
                                  numberText(p.y + r * 1.3));
            // Three ribs fan up from a foot at the bottom of the scale. For a step of 20 the
            // radius is 10, and the outer ribs end 5 aside and 8.4 up, just inside the round edge.
            stroked += fmt::format("M{} {}V{}M{} {}L{} {}M{} {}L{} {}", numberText(p.x), numberText(p.y + r),
                                   numberText(p.y - r), numberText(p.x), numberText(p.y + r), numberText(p.x - r * .5),
                                   numberText(p.y - r * .84), numberText(p.x), numberText(p.y + r),
                                   numberText(p.x + r * .5), numberText(p.y - r * .84));
        });
    } else if (kind == "lattice") {
        // Lines x - y and x + y at whole steps from the middle's values, crossing where the dots lie.
        double h = y1 - y0, w = x1 - x0;
        int lines = int(std::ceil((w + h) / s)) + 2;
        for (int k = -lines; k <= lines; ++k) {
            double a = (mid.x - mid.y) + k * s;  // x - y = a
            // Each line is cut at the top and bottom edges of the area by solving for x there; its
            // ends may lie far to the left or right.
            stroked +=
                fmt::format("M{} {}L{} {}", numberText(y0 + a), numberText(y0), numberText(y1 + a), numberText(y1));
            double b = (mid.x + mid.y) + k * s;  // x + y = b
            stroked +=
                fmt::format("M{} {}L{} {}", numberText(b - y0), numberText(y0), numberText(b - y1), numberText(y1));
        }
        cells(s / 2, true, [&](Point p, int) { filled += circle(p, s * 0.06); });
    } else if (kind == "dots") {
        cells(s * 0.5, true, [&](Point p, int) { filled += circle(p, s * 0.08); });
    } else if (kind == "stars") {
        cells(s * 0.5, true,
              [&](Point p, int row) { filled += sparkleData(p, std::abs(row) % 2 ? s * 0.16 : s * 0.09); });
    } else if (kind == "rings") {
        // Diagonal neighbours lie about 0.71 of a step apart and two radii make 0.72, so the rings
        // just cross.
        cells(s * 0.5, true, [&](Point p, int) { stroked += circle(p, s * 0.36); });
    } else if (kind == "petals") {
        cells(s, false, [&](Point p, int) {
            for (int a = 0; a < 4; ++a) {
                Point tip = polar(p, s * 0.42, a * 90.0 + 45);
                Point l = polar(p, s * 0.2, a * 90.0 + 15), r = polar(p, s * 0.2, a * 90.0 + 75);
                stroked += "M" + pointText(p) + "Q" + pointText(l) + " " + pointText(tip) + "Q" + pointText(r) + " " +
                           pointText(p);
            }
            // Sits in the gap where four cells meet, clear of the petal tips, which point towards
            // it.
            filled += sparkleData({p.x + s / 2, p.y + s / 2}, s * 0.12);
        });
    } else if (kind == "bricks") {
        // Courses `step` long and half as high, every other one set over by half a brick.
        int row = 0;
        // Courses are counted from the top left corner, and the uprights of the last one may run
        // below the area until the clip cuts them.
        for (double y = y0; y <= y1; y += s / 2, ++row) {
            stroked += fmt::format("M{} {}H{}", numberText(x0), numberText(y), numberText(x1));
            for (double x = x0 + (row % 2 ? s / 2 : 0); x <= x1; x += s)
                stroked += fmt::format("M{} {}v{}", numberText(x), numberText(y), numberText(s / 2));
        }
    } else if (kind == "chevrons") {
        // Rows lie half a step off the middle and point the other way from their mirror row, so that the whole
        // turns onto itself.
        int rows = int(std::ceil(pattern.height / s)) + 2;
        for (int r = -rows; r < rows; ++r) {
            double y = mid.y + (r + 0.5) * s / 2;
            double lift = (std::abs(r) % 2 ? -s : s) * 0.25 * (r < 0 ? -1 : 1);
            stroked += "M" + pointText({mid.x - across * s, y});
            for (int k = -across; k < across; ++k) {
                double x = mid.x + k * s;
                stroked += "L" + pointText({x + s / 2, y + lift}) + "L" + pointText({x + s, y});
            }
        }
    } else {
        return false;
    }
    // The grids overshoot their area on purpose, and this clip trims them to it.
    std::string clip = canvas.defineClip(fmt::format("M{} {}H{}V{}H{}Z", numberText(x0), numberText(y0), numberText(x1),
                                                     numberText(y1), numberText(x0)));
    canvas.open(fmt::format(R"x(clip-path="url(#{})")x", clip));
    if (!filled.empty())
        canvas.add(fmt::format(R"(<path class="{}" d="{}" stroke-width="{}"/>)", canvas.paintClasses(fill, line),
                               filled, numberText(width)));
    // Added after the filled shapes, so that these lines lie over them.
    if (!stroked.empty())
        canvas.add(fmt::format(R"(<path class="{}" d="{}" stroke-width="{}"/>)", canvas.paintClasses("none", line),
                               stroked, numberText(width)));
    canvas.close();
    return true;
}

}  // namespace cards
