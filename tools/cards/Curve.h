#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/Geometry.h"

namespace cards {

// The first subpath of a path's data, resampled at equal steps of length, so that a position along it (0 to 1)
// and a sideways offset can be asked for anywhere. Lines and quadratic and cubic curves, absolute or relative.
class Curve {
public:
    // Fails with a reason for data that is not a path or holds an arc.
    static std::optional<Curve> parse(std::string_view data, std::string* fault = nullptr);

    double length() const { return _length; }
    // The point at `t` (clamped to 0..1), moved `offset` to the left of the direction of travel.
    Point at(double t, double offset = 0) const;
    Point start() const { return _points.front(); }
    Point end() const { return _points.back(); }

private:
    std::vector<Point> _points;  // kSteps + 1 points at equal distances
    double _length = 0;
};

}  // namespace cards
