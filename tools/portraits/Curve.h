#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace portraits {

struct Point {
    double x = 0, y = 0;
};

inline Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
inline Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
inline Point operator*(Point a, double k) {
    return {a.x * k, a.y * k};
}
Point lerp(Point a, Point b, double t);

// An open path of lines and Bézier segments, resampled at even steps of length so that a brush can ask for the point
// a fraction t along it, pushed sideways by an offset. A positive offset lies to the left of the direction of travel
// on the page (above a curve drawn rightwards).
class Curve {
public:
    Curve() = default;
    // Absolute "M", "L", "H", "V", "Q" and "C" commands; a "Z" closes back to the start.
    static Curve fromPath(std::string_view data);
    // A start point followed by groups of three: the two controls and the end of each cubic segment. Two points make
    // a line and three a quadratic.
    static Curve fromPoints(const std::vector<Point>& points);

    Point at(double t, double offset = 0) const;
    // Direction of travel at t, in degrees from the x axis (y down).
    double angle(double t) const;
    double length() const { return _length; }
    bool empty() const { return _samples.size() < 2; }
    // The path data it was made from, for drawing it as it stands.
    const std::string& data() const { return _data; }

private:
    void resample(const std::vector<Point>& polyline);

    std::vector<Point> _samples;  // kSteps + 1 points at even lengths
    double _length = 0;
    std::string _data;
};

// Path data of a point list in the same form that Curve::fromPoints reads.
std::string pathOfPoints(const std::vector<Point>& points);

}  // namespace portraits
