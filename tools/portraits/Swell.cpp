/*
 * Computes a band's relative width at a point along it, rising to the peak and falling after it.
 */
#include "portraits/Swell.h"

#include <algorithm>
#include <cmath>

namespace portraits {

double swell(double t, const Swell& s) {
    // With the defaults, t 0.25 gives sin(45°), about 0.71. A peak of 0 skips this branch for t
    // from 0 up, and with it the division by zero.
    if (t < s.peak) return s.root + (1 - s.root) * std::sin(M_PI / 2 * t / s.peak);
    // Past the tip the cosine turns negative, and pow of a negative number with a fractional
    // exponent is not a number; the floor at 0 prevents that.
    double fall = std::max(0.0, std::cos(M_PI / 2 * (t - s.peak) / (1 - s.peak)));
    return s.end + (1 - s.end) * std::pow(fall, s.sharpness);
}

}  // namespace portraits
