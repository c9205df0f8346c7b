/*
 * Draws hair as SVG from a list of locks, each a curve with a width. The outlines are defined once
 * per style id, both as a group and as a clip path; the group is then stroked for a rim, and the
 * locks are painted one by one inside the clip. Element ids come from the style's id and a lock's
 * place in the list, so defining and drawing need the same list in the same order. One seeded
 * generator runs through the whole list, and the braid builder makes locks that can be fed to the
 * same steps.
 */
#include "portraits/Hair.h"

#include <fmt/format.h>

#include <algorithm>

#include "portraits/Band.h"
#include "portraits/Random.h"

namespace portraits {

namespace {

constexpr double kThin = 14;  // locks this narrow or less get only an outline

// The half width of a lock at t.
struct LockWidth {
    double half;
    double peak;
    double root;
    double operator()(double t) const { return half * swell(t, {peak, root, 0, 1.45}); }
};

// A lens-shaped strip inside a lock: centred at `middle` (a share of the half width, + to the left), `thickness`
// at its widest (as a share too), from t = from to to.
std::string lens(const Curve& c, const LockWidth& w, double middle, double thickness, double from, double to,
                 double peak = 0.5) {
    // The offset follows the lock's width at t, while the thickness follows u, the place within
    // the strip, so the strip closes at its own ends. On a half width of 10, middle -0.4 and
    // thickness 0.2 cover -2 to -6 at the widest.
    return band(
        c, [&](double t, double u) { return w(t) * (middle + thickness * swell(u, {peak})); },
        [&](double t, double u) { return w(t) * (middle - thickness * swell(u, {peak})); }, {from, to});
}

// The last place, between 10% and 80% along the lock, where it crosses the light's ring.
std::optional<double> ringCrossing(const Curve& c, const LightRing& ring) {
    std::optional<double> found;
    for (int j = 6; j < 50; ++j) {
        Point a = c.at(j / 60.0), b = c.at((j + 1) / 60.0);
        // A product of zero or less means the step's ends lie on opposite sides of the ring or
        // touch it: 3 below and 2 above gives -6. Later hits overwrite earlier ones, and the
        // result is the start of the step, exact to a sixtieth of the lock.
        if ((a.y - ring.y(a.x)) * (b.y - ring.y(b.x)) <= 0) found = j / 60.0;
    }
    return found;
}

// Layers run from the cast shadow through fill, shades and light to the outline. A thin lock takes
// just the two random draws of its outline and a full one many more, so pushing a width past the
// limit, or adding a draw, changes the look of the locks after it.
std::string oneLock(Canvas& canvas, const Lock& lock, const std::string& id, const HairStyle& style, Random& random) {
    const Curve& c = lock.curve;
    LockWidth w{lock.width / 2, lock.peak, style.root};
    bool full = lock.width > kThin;
    std::string shade = style.back ? "hair-deep" : "hair-shade";
    std::string out;

    if (full)  // the shadow it casts on the locks below, wider on its shaded side
        out += canvas.path(band(
                               c, [&](double t, double u) { return w(t) + 12 * swell(u, {0.7}); },
                               [&](double t, double u) { return -w(t) - 5 * swell(u, {0.7}); }, {0.15, 1}),
                           "hair-deep", opacity(0.42));
    // Refers to the path by id, so defineHairShape must have put it on the canvas.
    out += canvas.use(id, style.back ? "hair-under" : "hair");
    if (full) {
        out += canvas.path(band(
                               c, [&](double t, double) { return w(t); },
                               [&](double t, double u) {
                                   // The shade hugs the + edge and reaches inward: where the swell
                                   // is 1, a half width of 10 is shaded from 10 down to 1.5, short
                                   // of the middle.
                                   return w(t) * (1 - 0.85 * swell(u, {0.6, 0, 1}));
                               },
                               {random.uniform(0.25, 0.45), 1}),
                           shade, opacity(0.55));
        out += canvas.path(lens(c, w, random.uniform(-0.4, 0), 0.2, random.uniform(0.48, 0.6), 0.97, 0.6), shade,
                           opacity(0.45));
        out += canvas.path(lens(c, w, random.uniform(-0.3, 0.3), 0.55, 0, random.uniform(0.2, 0.3), 0.2), "hair-shade",
                           opacity(0.6));
        for (double middle : {-0.4, 0.3}) {
            middle += random.uniform(-0.15, 0.15);
            // Dividing by the width cancels it out: the share is of half the width and counts to
            // both sides, so the strand is 1.3 units thick at its widest on a wide or a narrow
            // lock, where the lock has its full width.
            out +=
                canvas.path(lens(c, w, middle, 1.3 / lock.width, random.uniform(0.05, 0.45), random.uniform(0.7, 0.95)),
                            "hair-line", opacity(0.42));
        }
        if (style.light && !style.back) {
            if (auto t = ringCrossing(c, *style.light)) {
                // Turns drawing units into a share of the lock, so highlights keep their size on
                // long and short locks. On a lock 290 long, 58 units become 0.2. The minimum
                // length of 1 prevents a division by zero.
                double q = 1 / std::max(1.0, c.length());
                out += canvas.path(lens(c, w, -0.1, 0.72, std::max(0.0, *t - 58 * q), std::min(1.0, *t + 62 * q)),
                                   "hair-light", opacity(0.28));
                for (double middle : {-0.62, -0.3, 0.02, 0.36}) {
                    // Separate lengths and shifts give the bright strips uneven ends across the
                    // ring.
                    double half = random.uniform(11, 34) * q, shift = random.uniform(-7, 7) * q;
                    out += canvas.path(lens(c, w, middle, random.uniform(0.1, 0.2), std::max(0.0, *t + shift - half),
                                            std::min(1.0, *t + shift + half)),
                                       "hair-light", opacity(0.92));
                }
            }
        }
    }
    for (int side : {1, -1}) {  // the outline, heavier on the lit side, fading toward the root
        double line = (side > 0 ? 1.1 : 0.75) * (full ? 1 : 0.6);
        out += canvas.path(band(
                               c,
                               [&](double t, double u) {
                                   return side * w(t) + line * swell(u, {0.6, 0, 0.45});
                               },
                               [&](double t, double u) {
                                   return side * w(t) - line * swell(u, {0.6, 0, 0.45});
                               },
                               {random.uniform(0.1, 0.32), 1}),
                           "hair-line");
    }
    return out;
}

// For example "hf" and 0 give "hf0". Two hairstyles on one canvas need different style ids, or
// their elements would collide.
std::string lockId(const HairStyle& style, std::size_t k) {
    return fmt::format("{}{}", style.id, k);
}

}  // namespace

std::string defineHairShape(Canvas& canvas, const std::vector<Lock>& locks, const HairStyle& style) {
    std::string shape = style.id + "-shape";
    // A repeated call returns the name without defining anything, so different locks passed under
    // a used id are ignored.
    if (!canvas.first(shape)) return shape;
    std::string defs, uses;
    for (std::size_t k = 0; k < locks.size(); ++k) {
        const Lock& lock = locks[k];
        LockWidth w{lock.width / 2, lock.peak, style.root};
        defs += fmt::format(
            "<path id=\"{}\" d=\"{}\"/>\n", lockId(style, k),
            band(
                lock.curve, [&](double t, double) { return w(t); }, [&](double t, double) { return -w(t); }));
        uses += fmt::format("<use href=\"#{}\"/>", lockId(style, k));
    }
    if (!style.mass.empty()) {
        defs += fmt::format("<path id=\"{}-mass\" d=\"{}\"/>\n", style.id, style.mass);
        uses += fmt::format("<use href=\"#{}-mass\"/>", style.id);
    }
    // The uses are written out twice because a clip path can't refer to a group; its uses must
    // point straight at the paths.
    canvas.define(fmt::format("{}<g id=\"{}\">{}</g>\n<clipPath id=\"{}-clip\">{}</clipPath>\n", defs, shape, uses,
                              style.id, uses));
    return shape;
}

std::string drawHair(Canvas& canvas, const std::vector<Lock>& locks, const HairStyle& style) {
    if (locks.empty() && style.mass.empty()) return {};
    std::string shape = defineHairShape(canvas, locks, style);
    Random random(style.seed);
    std::string inside;
    if (!style.mass.empty()) inside += canvas.use(style.id + "-mass", style.back ? "hair-under" : "hair");
    for (std::size_t k = 0; k < locks.size(); ++k) inside += oneLock(canvas, locks[k], lockId(style, k), style, random);
    // The rim is stroked first and left unclipped. The hair painted over it hides the inner half,
    // leaving about 0.85 of the 1.7 visible around the outside.
    return canvas.use(shape, "hair-line s-hair-line", "stroke-width=\"1.7\" stroke-linejoin=\"miter\"") +
           group(inside, fmt::format("clip-path=\"url(#{}-clip)\"", style.id));
}

std::string drawStrays(Canvas& canvas, const std::vector<Curve>& strays) {
    std::string out;
    // Strays stay outside the clip, so they can leave the hair's outline.
    for (const Curve& c : strays) out += canvas.path(taper(c, 3.6, {0.4}), "hair s-hair-line", "stroke-width=\"0.7\"");
    return out;
}

}  // namespace portraits

namespace portraits {

std::vector<Lock> braidLocks(const Curve& along, double width) {
    std::vector<Lock> locks;
    // At width 20 a plait 160 long gets 10 strands, one per 16 units; a short one still gets 2.
    int n = std::max(2, static_cast<int>(along.length() / (width * 0.8)));
    for (int i = 0; i < n; ++i) {
        // A strand runs a quarter step past the start of the next, so no gap opens where they
        // meet.
        double t0 = double(i) / n, t1 = double(i + 1.25) / n;
        double taperOff = 1 - 0.45 * t0;  // a plait narrows toward its tie
        double side = (i % 2 ? 1 : -1) * width * 0.36 * taperOff;
        // The strand crosses from one side to the other: at width 20 the first begins at -7.2 and
        // ends at +6.48. The last strand would overrun the curve, so its end is held at 1.
        Point a = along.at(t0, side), b = along.at((t0 * 2 + t1) / 3, side * 0.2),
              c = along.at((t0 + t1 * 2) / 3, -side * 0.7), d = along.at(std::min(1.0, t1), -side * 0.9);
        locks.push_back({Curve::fromPoints({a, b, c, d}), width * 0.78 * taperOff, 0.45});
    }
    return locks;
}

}  // namespace portraits
