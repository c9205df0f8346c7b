#pragma once

#include <cmath>

namespace cards {

inline constexpr double kPi = 3.14159265358979323846;

// A point in picture units: x to the right, y down, as in SVG.
struct Point {
    double x = 0;
    double y = 0;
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
inline double length(Point a) {
    return std::hypot(a.x, a.y);
}
inline Point lerp(Point a, Point b, double t) {
    return a + (b - a) * t;
}

// The point at `radius` from `centre` in the direction `degrees`, measured clockwise from straight up.
inline Point polar(Point centre, double radius, double degrees) {
    double a = degrees * kPi / 180;
    return {centre.x + radius * std::sin(a), centre.y - radius * std::cos(a)};
}

}  // namespace cards
