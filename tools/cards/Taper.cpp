/*
 * Builds the outline of a brush line by sampling two edges along a curve and joining them into one
 * closed path. A taper is a band whose two offsets mirror each other.
 */
#include "cards/Taper.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cards/Svg.h"

namespace cards {
namespace {

// Quadratic pieces through the midpoints of the samples, which rounds off the corners between them.
std::string smoothThrough(const std::vector<Point>& p) {
    // Expects the path to stand at p[0] already and at least two points; the last piece ends
    // exactly on the last sample.
    std::string out;
    for (std::size_t i = 1; i + 2 < p.size(); ++i)
        out += "Q" + pointText(p[i]) + " " + pointText(lerp(p[i], p[i + 1], 0.5));
    out += "Q" + pointText(p[p.size() - 2]) + " " + pointText(p.back());
    return out;
}

}  // namespace

double taperWidth(const TaperProfile& profile, double t) {
    // Keeps both divisions below away from zero. With root 0 and peak 0.5, t = 0.25 gives
    // sin(45°), about 0.71 of the full width.
    double peak = std::clamp(profile.peak, 0.01, 0.99);
    if (t < peak) return profile.root + (1 - profile.root) * std::sin(kPi / 2 * t / peak);
    return profile.tip + (1 - profile.tip) * std::max(0.0, std::cos(kPi / 2 * (t - peak) / (1 - peak)));
}

std::string bandOutline(const Curve& curve, const std::function<double(double)>& left,
                        const std::function<double(double)>& right, double t0, double t1) {
    // About one step every 9 units: a length of 270 gives 30 steps.
    int n = std::clamp(int(curve.length() * (t1 - t0) / 9), 10, 60);
    std::vector<Point> a, b;
    for (int i = 0; i <= n; ++i) {
        double t = t0 + (t1 - t0) * i / n;
        a.push_back(curve.at(t, left(t)));
        b.push_back(curve.at(t, right(t)));
    }
    // Reversed so that the outline runs out along one edge and back along the other.
    std::reverse(b.begin(), b.end());
    return "M" + pointText(a.front()) + smoothThrough(a) + "L" + pointText(b.front()) + smoothThrough(b) + "Z";
}

std::string taperOutline(const Curve& curve, double width, const TaperProfile& profile) {
    auto half = [&](double t) { return width / 2 * taperWidth(profile, t); };
    return bandOutline(curve, half, [&](double t) { return -half(t); });
}

}  // namespace cards
