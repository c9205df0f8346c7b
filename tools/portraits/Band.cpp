/*
 * Turns a curve and two sideways offsets into the text of a closed SVG path. The band samples both
 * edges and smooths each; the taper is a band whose edges mirror each other.
 */
#include "portraits/Band.h"

#include <algorithm>

#include "portraits/Svg.h"

namespace portraits {

// Leaves out the first point, which the caller must already have moved to; fewer than three points
// give straight lines.
std::string smoothThrough(const std::vector<Point>& p) {
    std::string d;
    if (p.size() < 3) {
        for (std::size_t i = 1; i < p.size(); ++i) d += "L" + pointText(p[i]);
        return d;
    }
    for (std::size_t i = 1; i + 2 < p.size(); ++i)
        d += "Q" + pointText(p[i]) + " " + pointText(lerp(p[i], p[i + 1], 0.5));
    d += "Q" + pointText(p[p.size() - 2]) + " " + pointText(p.back());
    return d;
}

std::string band(const Curve& curve, const Edge& left, const Edge& right, Span span) {
    // About one step per 17 units, held between 5 and 40: a full curve of length 340 gets 20.
    int n = span.steps > 0 ? span.steps
                           : std::max(5, std::min(40, static_cast<int>(curve.length() * (span.to - span.from) / 17)));
    std::vector<Point> a, b;
    for (int i = 0; i <= n; ++i) {
        double u = double(i) / n, t = span.from + (span.to - span.from) * u;
        a.push_back(curve.at(t, left(t, u)));
        b.push_back(curve.at(t, right(t, u)));
    }
    // The second edge runs backwards, so the outline goes out along one side and returns along the
    // other without crossing itself.
    std::reverse(b.begin(), b.end());
    return "M" + pointText(a[0]) + smoothThrough(a) + "L" + pointText(b[0]) + smoothThrough(b) + "Z";
}

std::string taper(const Curve& curve, double width, const Swell& shape) {
    int steps = std::max(10, std::min(60, static_cast<int>(curve.length() / 9)));
    return band(
        curve, [&](double t, double) { return width / 2 * swell(t, shape); },
        [&](double t, double) { return -width / 2 * swell(t, shape); }, {0, 1, steps});
}

}  // namespace portraits
