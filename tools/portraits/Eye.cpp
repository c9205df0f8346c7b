/*
 * Draws one eye as layers of SVG in its own frame, then places the whole with one group transform.
 * An open eye is first reshaped by bent, and its two lids become curves that the shadows, lashes
 * and crease follow as bands and strokes. The markup runs from bottom to top, so the order of the
 * appends is the order of covering. Smiling and shut eyes take the shorter way through closedEye,
 * which needs only the corners of the upper lid and the lash thickness.
 */
#include "portraits/Eye.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "portraits/Band.h"

namespace portraits {

namespace {

// The scale is applied before the move, so the eye's origin lands on the centre. The far eye has
// its x scale negated: with centre x 100 and scaleX 0.9, a point at x = 10 lands on 91 instead of
// 109.
std::string frameTransform(const EyeFrame& f) {
    return fmt::format("transform=\"translate({} {}) scale({:.3g} {:.3g})\"", num(f.centre.x), num(f.centre.y),
                       f.far ? -f.scaleX : f.scaleX, f.scaleY);
}

// The result has no "M", because it must continue a path that already stands at the outer corner.
// An incomplete triple at the end is dropped: seven points give two segments.
std::string lowerPath(const EyeShape& shape) {
    std::string d;
    for (std::size_t i = 0; i + 2 < shape.lower.size(); i += 3)
        d +=
            "C" + pointText(shape.lower[i]) + " " + pointText(shape.lower[i + 1]) + " " + pointText(shape.lower[i + 2]);
    return d;
}

// A lash arc with its flick and a crease: the eye closed, smiling (an upward arc) or at rest.
std::string closedEye(Canvas& canvas, const EyeShape& shape, bool smiling) {
    Point inner = shape.upper.front(), outer = shape.upper.back();
    double span = outer.x - inner.x;
    // Places along the eye are shares of its width, 0 at the inner corner and 1 at the outer. With
    // corners at -38 and 43, x(1.07) is about 48.7, which lets a flick run past the corner.
    auto x = [&](double s) { return inner.x + span * s; };
    double base = (inner.y + outer.y) / 2;
    std::string out;
    if (smiling) {
        // The y axis points down, so controls above the two ends make the arc bulge upward.
        Curve arc = Curve::fromPath(fmt::format("M{} {}C{} {} {} {} {} {}", num(x(0.01)), num(base + 9), num(x(0.2)),
                                                num(base - 8), num(x(0.67)), num(base - 13), num(x(1)), num(base + 6)));
        out += canvas.path(taper(arc, shape.lash * 0.88, {0.6, 0.1}), "lash");
        out += canvas.path(taper(Curve::fromPath(fmt::format("M{} {}Q{} {} {} {}", num(x(0.81)), num(base - 2),
                                                             num(x(0.96)), num(base + 4), num(x(1.07)), num(base + 1))),
                                 3.5, {0.3}),
                           "lash");
        out += canvas.path(taper(Curve::fromPath(fmt::format("M{} {}C{} {} {} {} {} {}", num(x(0.12)), num(base - 8),
                                                             num(x(0.32)), num(base - 19), num(x(0.64)), num(base - 20),
                                                             num(x(0.89)), num(base - 10))),
                                 1.7),
                           "skin-line");
        out +=
            canvas.path(taper(Curve::fromPath(fmt::format("M{} {}Q{} {} {} {}", num(x(0.3)), num(base + 17),
                                                          num(x(0.54)), num(base + 12), num(x(0.81)), num(base + 17))),
                              3),
                        "skin-shade");
        return out;
    }
    // Here the ends keep the corners' heights, near enough, and the controls lie below them, so
    // the lid hangs downward.
    Curve arc = Curve::fromPath(fmt::format("M{} {}C{} {} {} {} {} {}", num(x(0)), num(inner.y), num(x(0.22)),
                                            num(base + 9), num(x(0.66)), num(base + 10), num(x(1)), num(outer.y + 2)));
    out += canvas.path(band(
                           arc,
                           [&](double, double u) {
                               return 1.2 * swell(u, {0.6, 0.3, 0.4});
                           },
                           [&](double, double u) {
                               return -shape.lash * 0.7 * swell(u, {0.65, 0.2, 0.5});
                           }),
                       "lash");
    out += canvas.path(taper(Curve::fromPath(fmt::format("M{} {}Q{} {} {} {}", num(x(0.86)), num(base + 6), num(x(1.0)),
                                                         num(outer.y + 6), num(x(1.1)), num(outer.y + 9))),
                             3.5, {0.3}),
                       "lash");
    out += canvas.path(
        taper(Curve::fromPath(fmt::format("M{} {}C{} {} {} {} {} {}", num(x(0.1)), num(base - 6), num(x(0.34)),
                                          num(base - 8), num(x(0.66)), num(base - 8), num(x(0.9)), num(base - 4))),
              1.6),
        "skin-line", opacity(0.7));
    out += canvas.path(taper(arc, 14, {0.5}), "skin-shade", opacity(0.35) + " transform=\"translate(0 -6)\"");
    return out;
}

}  // namespace

EyeShape bent(const EyeShape& shape, const EyeMood& mood) {
    EyeShape out = shape;
    if (shape.upper.size() < 2) return out;
    Point inner = shape.upper.front(), outer = shape.upper.back();
    double span = outer.x - inner.x;
    // The share is clamped because a control point may lie beyond a corner; corners at the same x
    // give 0.5 instead of a division by zero.
    auto share = [&](Point p) { return span != 0 ? std::clamp((p.x - inner.x) / span, 0.0, 1.0) : 0.5; };
    auto line = [&](double s) { return inner.y + (outer.y - inner.y) * s; };
    // The first and last points are the corners and stay put, so that the lids still meet.
    for (std::size_t i = 1; i + 1 < out.upper.size(); ++i) {
        Point& p = out.upper[i];
        double s = share(p);
        // The arch is scaled about the straight line between the corners, then lowered most in the
        // middle by drop and raised most at the inner end by sorrow. On a line at 0, a point
        // halfway along at -20 with open 0.5, drop 4 and sorrow 6 goes to -10, then -6, then -9.
        p.y = line(s) + (p.y - line(s)) * mood.open;
        p.y += mood.drop * std::sin(M_PI * s) - mood.sorrow * (1 - s);
    }
    // The list begins after the outer corner, so index 0 is a control and moves too; only the last
    // point, the inner corner, is held. A lift of 1 flattens the lid onto the corner line.
    for (std::size_t i = 0; i + 1 < out.lower.size(); ++i) {
        Point& p = out.lower[i];
        double s = share(p);
        p.y = line(s) + (p.y - line(s)) * (1 - mood.lift);
    }
    out.irisWidth *= mood.iris;
    out.irisHeight *= mood.iris;
    // Only the vertical look belongs here; the sideways part depends on which eye it is and is
    // added in drawEye.
    out.irisY += mood.look.y;
    return out;
}

std::string drawEye(Canvas& canvas, const EyeShape& base, const EyeMood& mood, const EyeFrame& frame) {
    // An open eye needs at least one cubic segment in each lid: a start and a triple above, a
    // triple below.
    if (base.upper.size() < 4 || base.lower.size() < 3) return {};
    if (mood.kind != EyeMood::Kind::Open)
        return group(closedEye(canvas, base, mood.kind == EyeMood::Kind::Smiling), frameTransform(frame));

    EyeShape shape = bent(base, mood);
    Curve upper = Curve::fromPoints(shape.upper);
    Point outer = shape.upper.back();
    std::string lowerD = lowerPath(shape);
    Curve lower = Curve::fromPath("M" + pointText(outer) + lowerD);
    // The upper lid runs to the outer corner and the lower lid comes back from there, so joined
    // they make one outline, used for both the white and the clip of the iris.
    std::string opening = upper.data() + lowerD;
    // The far frame mirrors x, so sideways steps are negated to cancel that. A look of 4 is +4 in
    // the near eye and -4 in the far one, and both irises move the same way on the page; the
    // highlights keep to the same side likewise.
    double m = frame.far ? -1 : 1;
    double x = (frame.far ? -3.5 : 2) + mood.look.x * m, y = shape.irisY;
    double a = shape.irisWidth, b = shape.irisHeight;

    std::string out;
    out += canvas.path(band(
                           upper,
                           [](double, double u) {
                               return 15 * swell(u, {0.55, 0.2, 0.3});
                           },
                           [](double, double) { return 0.0; }),
                       "skin-shade", opacity(0.75));
    out += canvas.path(
        band(
            lower, [](double, double u) { return 6 * swell(u, {0.3}); }, [](double, double) { return 0.0; }, {0, 0.8}),
        "skin-shade", opacity(0.7));
    out += canvas.path(opening, "white");

    std::string iris;
    iris += canvas.ellipse({x, y}, a, b, "iris s-iris-dark", "stroke-width=\"1.8\"");
    iris += canvas.ellipse({x, y + b * 0.58}, a * 0.66, b * 0.3, "iris-light", opacity(0.75));
    // Nine spokes fan out in steps of 0.36 radians around straight down, reaching about 82 degrees
    // to each side, so they fill the lower half of the iris.
    for (int k = -4; k <= 4; ++k) {
        double s = std::sin(k * 0.36), c = std::cos(k * 0.36);
        Curve spoke = Curve::fromPath(fmt::format("M{} {}L{} {}", num(x + s * a * 0.45), num(y + c * b * 0.45),
                                                  num(x + s * a * 0.95), num(y + c * b * 0.95)));
        iris += canvas.path(taper(spoke, 1), "iris-dark", opacity(0.4));
    }
    iris += canvas.ellipse({x, y}, a * 0.6, b * 0.6, "s-iris-dark",
                           "fill=\"none\" stroke-width=\"0.8\" stroke-opacity=\"0.5\"");
    iris += canvas.ellipse({x, y - 0.5}, a * 0.33, b * 0.43, "iris-dark");
    // The lid's shadow reaches above the lid line as well, and the clip below trims that part. The
    // highlights come after it so that it does not dim them.
    iris += canvas.path(band(
                            upper, [](double, double) { return 2.0; }, [](double, double) { return -8.5; }),
                        "iris-dark", opacity(0.3));
    iris += canvas.ellipse({x - 7.5 * m, y - 3}, 4.4, 3.4, "shine");
    iris += canvas.ellipse({x + 8 * m, y + 9}, 2, 1.7, "shine");
    if (mood.wet) {
        iris += canvas.path(taper(Curve::fromPath("M-22 11Q4 17 30 9"), 3.5), "shine", opacity(0.8));
        iris += canvas.ellipse({x - 4 * m, y + 7}, 1.6, 1.6, "shine");
    }
    // The iris layers are gathered apart so that one clip cuts them all to the opening; the lashes
    // follow unclipped, since they reach outside it.
    out += canvas.clipped(opening, iris);

    double lash = shape.lash;
    out += canvas.path(band(
                           upper,
                           [&](double, double u) {
                               return lash * 0.85 * swell(u, {0.68, 0.1, 0.4});
                           },
                           [](double, double u) {
                               return -1.4 * swell(u, {0.6, 0.3, 0.5});
                           },
                           {0, 1, 14}),
                       "lash");
    // Each flick starts a little above the lid line, here 3 units up at 80% of its length, and
    // runs out past the outer corner.
    Point p = upper.at(0.8, 3);
    out += canvas.path(taper(Curve::fromPath(fmt::format("M{}Q{} {} {} {}", pointText(p), num(outer.x),
                                                         num(outer.y - 1), num(outer.x + 9), num(outer.y - 1))),
                             5, {0.2, 0.8}),
                       "lash");
    p = upper.at(0.68, 4);
    out += canvas.path(taper(Curve::fromPath(fmt::format("M{}Q{} {} {} {}", pointText(p), num(p.x + 11), num(p.y),
                                                         num(p.x + 19), num(p.y - 4))),
                             3, {0.2, 0.8}),
                       "lash");
    // This curve runs from the outer corner to the inner one, so a share of 0 is the outer end.
    // The lid is a heavier lash up to 0.2, a thin faint line to 0.72, a gap, and a skin line from
    // 0.84 to the inner corner.
    out += canvas.path(band(
                           lower,
                           [](double, double u) {
                               return 1.5 * swell(u, {0.05, 1});
                           },
                           [](double, double u) {
                               return -3 * swell(u, {0.05, 1});
                           },
                           {0, 0.2}),
                       "lash");
    out += canvas.path(band(
                           lower, [](double, double u) { return 1.9 * swell(u, {0.35}); },
                           [](double, double) { return -0.3; }, {0.2, 0.72}),
                       "lash", opacity(0.85));
    out += canvas.path(
        band(
            lower, [](double, double u) { return 1.4 * swell(u); }, [](double, double) { return 0.0; }, {0.84, 1}),
        "skin-line");
    // Both edges follow the same raised path above the lid and differ only by 0.8 of a swell each
    // way, so the crease is thin while its distance from the lid varies.
    out += canvas.path(band(
                           upper,
                           [](double, double u) {
                               return 5 + 6 * swell(u, {0.7, 0, 0.6}) + 0.8 * swell(u);
                           },
                           [](double, double u) {
                               return 5 + 6 * swell(u, {0.7, 0, 0.6}) - 0.8 * swell(u);
                           },
                           {0.08, 0.88}),
                       "skin-line");
    return group(out, frameTransform(frame));
}

}  // namespace portraits
