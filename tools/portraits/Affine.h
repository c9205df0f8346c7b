#pragma once

#include <string>

#include "portraits/Curve.h"

namespace portraits {

// A plane transform, composed in the order an SVG transform list reads: a.then(b) applies b's frame inside a's.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Affine rotate(double degrees);

    Affine then(const Affine& inner) const;
    Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    std::string attribute() const;  // transform="matrix(…)"
};

}  // namespace portraits
