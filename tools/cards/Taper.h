#pragma once

#include <functional>
#include <string>

#include "cards/Curve.h"

namespace cards {

// How a brush line's width runs along it: from `root` (a share of the full width) it swells to full width at
// `peak` (0 to 1 along the line), then narrows to `tip`.
struct TaperProfile {
    double peak = 0.5;
    double root = 0;
    double tip = 0;
};

// The share of the full width at `t` along a line of that profile.
double taperWidth(const TaperProfile& profile, double t);

// The outline of a band along `curve` between two offset functions of the position, t0 to t1 of the way, as
// smooth closed path data.
std::string bandOutline(const Curve& curve, const std::function<double(double)>& left,
                        const std::function<double(double)>& right, double t0 = 0, double t1 = 1);

// A filled shape that follows `curve`, `width` at its widest and shaped by `profile`: the house's brush line.
std::string taperOutline(const Curve& curve, double width, const TaperProfile& profile);

}  // namespace cards
