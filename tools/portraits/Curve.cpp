/*
 * Turns SVG path data, or a list of control points, into a curve that can be asked for a point or
 * a direction by the fraction of its length travelled. Control points are first written out as
 * path text, so both inputs go through the same parser. The parser flattens each segment into
 * short straight steps on one polyline, and resample() then replaces that with samples spaced
 * evenly by length. at() and angle() read only those samples, so resample() must run before either
 * gives a useful answer.
 */
#include "portraits/Curve.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "portraits/Svg.h"

namespace portraits {

namespace {

constexpr int kSteps = 200;
constexpr int kSegmentSteps = 40;

// Blends neighbouring controls until one is left (de Casteljau), so the same code serves lines,
// quadratics and cubics. The list must not be empty.
Point bezier(const std::vector<Point>& controls, double t) {
    std::vector<Point> q = controls;
    while (q.size() > 1) {
        for (std::size_t i = 0; i + 1 < q.size(); ++i) q[i] = lerp(q[i], q[i + 1], t);
        q.pop_back();
    }
    return q.front();
}

// Starts at j = 1 because the segment's first point already ends the polyline.
void addSegment(std::vector<Point>& polyline, const std::vector<Point>& controls) {
    for (int j = 1; j <= kSegmentSteps; ++j) polyline.push_back(bezier(controls, double(j) / kSegmentSteps));
}

// Reads the numbers after a command letter, up to the next letter.
std::vector<double> numbers(std::string_view data, std::size_t& at) {
    std::vector<double> out;
    while (at < data.size()) {
        char c = data[at];
        // An e may belong to an exponent such as 1e-3, so it doesn't end the list.
        if (std::isalpha(static_cast<unsigned char>(c)) && c != 'e' && c != 'E') break;
        if (c == ' ' || c == ',' || c == '\n' || c == '\t') {
            ++at;
            continue;
        }
        // strtod needs a terminated string, which a string_view doesn't promise, hence the short
        // copy. It stops where a number ends, so "10-5" gives 10 and then -5.
        std::string piece(data.substr(at, std::min<std::size_t>(32, data.size() - at)));
        char* end = nullptr;
        double value = std::strtod(piece.c_str(), &end);
        // Nothing was parsed: step over one character, or the loop would never end.
        if (end == piece.c_str()) {
            ++at;
            continue;
        }
        out.push_back(value);
        at += static_cast<std::size_t>(end - piece.c_str());
    }
    return out;
}

}  // namespace

Point lerp(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Curve Curve::fromPath(std::string_view data) {
    std::vector<Point> polyline;
    Point current, start;
    std::size_t at = 0;
    while (at < data.size()) {
        char command = data[at++];
        if (!std::isalpha(static_cast<unsigned char>(command))) continue;
        std::vector<double> v = numbers(data, at);
        auto point = [&](std::size_t i) { return Point{v[i], v[i + 1]}; };
        switch (command) {
            case 'M':
                if (v.size() < 2) break;
                current = start = point(0);
                polyline.push_back(current);
                // Further pairs after an M are lines. The braces evaluate left to right, so the
                // first element is still the old current point.
                for (std::size_t i = 2; i + 1 < v.size(); i += 2) addSegment(polyline, {current, current = point(i)});
                break;
            case 'L':
                for (std::size_t i = 0; i + 1 < v.size(); i += 2) addSegment(polyline, {current, current = point(i)});
                break;
            case 'H':
                for (double x : v) addSegment(polyline, {current, current = {x, current.y}});
                break;
            case 'V':
                for (double y : v) addSegment(polyline, {current, current = {current.x, y}});
                break;
            case 'Q':
                for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
                    addSegment(polyline, {current, point(i), point(i + 2)});
                    current = point(i + 2);
                }
                break;
            case 'C':
                for (std::size_t i = 0; i + 5 < v.size(); i += 6) {
                    addSegment(polyline, {current, point(i), point(i + 2), point(i + 4)});
                    current = point(i + 4);
                }
                break;
            case 'Z':
            case 'z':
                addSegment(polyline, {current, start});
                current = start;
                break;
            // Other letters, lowercase ones included, draw nothing, and their numbers are already
            // consumed.
            default: break;
        }
    }
    Curve curve;
    curve._data = std::string(data);
    curve.resample(polyline);
    return curve;
}

Curve Curve::fromPoints(const std::vector<Point>& points) {
    Curve curve = fromPath(pathOfPoints(points));
    return curve;
}

// Two points make a line, three a quadratic, and more a chain of cubics sharing end points, so 4,
// 7 or 10 points fit exactly. With 5, the last is left out.
std::string pathOfPoints(const std::vector<Point>& points) {
    if (points.empty()) return {};
    std::string d = "M" + pointText(points[0]);
    std::size_t rest = points.size() - 1;
    if (rest == 1) return d + "L" + pointText(points[1]);
    if (rest == 2) return d + "Q" + pointText(points[1]) + " " + pointText(points[2]);
    for (std::size_t i = 1; i + 2 < points.size(); i += 3)
        d += "C" + pointText(points[i]) + " " + pointText(points[i + 1]) + " " + pointText(points[i + 2]);
    return d;
}

void Curve::resample(const std::vector<Point>& polyline) {
    _samples.clear();
    _length = 0;
    if (polyline.size() < 2) return;
    std::vector<double> lengths{0};
    for (std::size_t i = 1; i < polyline.size(); ++i)
        lengths.push_back(lengths.back() +
                          std::hypot(polyline[i].x - polyline[i - 1].x, polyline[i].y - polyline[i - 1].y));
    _length = lengths.back();
    // j never goes back, since s only grows, and it stops at the last segment so that j + 1 stays
    // valid.
    std::size_t j = 0;
    for (int i = 0; i <= kSteps; ++i) {
        double s = _length * i / kSteps;
        while (j < lengths.size() - 2 && lengths[j + 1] < s) ++j;
        double span = lengths[j + 1] - lengths[j];
        // Repeated points give a zero span, which must not be divided by.
        double u = span > 0 ? (s - lengths[j]) / span : 0;
        _samples.push_back(lerp(polyline[j], polyline[j + 1], u));
    }
}

Point Curve::at(double t, double offset) const {
    if (empty()) return {};
    t = std::clamp(t, 0.0, 1.0);
    // At t = 1 the product is 200; capping i at 199 makes u = 1 and keeps i + 1 on the last
    // sample.
    int i = std::min(kSteps - 1, static_cast<int>(t * kSteps));
    double u = t * kSteps - i;
    Point a = _samples[i], b = _samples[i + 1];
    // The direction is taken over several samples, which evens out small kinks, and is clamped at
    // both ends.
    Point before = _samples[std::max(0, i - 2)], after = _samples[std::min(kSteps, i + 3)];
    double dx = after.x - before.x, dy = after.y - before.y;
    double l = std::hypot(dx, dy);
    if (l == 0) l = 1;
    Point p = lerp(a, b, u);
    // Offset is measured at right angles to the direction: on a curve running towards larger x, a
    // positive offset lowers y.
    return {p.x + dy / l * offset, p.y - dx / l * offset};
}

// In degrees, from -180 to 180. at() clamps t, so at either end the chord covers only the inner
// side.
double Curve::angle(double t) const {
    Point a = at(t - 0.01), b = at(t + 0.01);
    return std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI;
}

}  // namespace portraits
