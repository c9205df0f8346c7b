#pragma once

#include <functional>
#include <string>

#include "portraits/Curve.h"
#include "portraits/Swell.h"

namespace portraits {

// One edge of a band: its sideways offset from the curve, given the place t on the curve and the place u (0 to 1)
// along the part of the curve that the band covers.
using Edge = std::function<double(double t, double u)>;

struct Span {
    double from = 0, to = 1;
    int steps = 0;  // 0 chooses from the length
};

// The closed outline between two edges, smoothed through its samples.
std::string band(const Curve& curve, const Edge& left, const Edge& right, Span span = {});

// A filled stroke of the given width that swells and tapers along the curve: the line of this style.
std::string taper(const Curve& curve, double width, const Swell& shape = {});

// A smooth path through points: quadratic segments joined at the midpoints, so it is round at every sample.
std::string smoothThrough(const std::vector<Point>& points);

}  // namespace portraits
