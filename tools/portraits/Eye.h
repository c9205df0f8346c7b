#pragma once

#include <string>
#include <vector>

#include "portraits/Curve.h"
#include "portraits/Svg.h"

namespace portraits {

// One eye in its own frame: x runs from the inner corner (about -38) to the outer one (about 43), y down, 0 on the
// eye line. The far eye is the same shape mirrored and narrowed by its frame.
struct EyeShape {
    std::vector<Point> upper;                // the upper lid, inner corner to outer: a start and cubic triples
    std::vector<Point> lower;                // the lower lid, cubic triples from the outer corner back to the inner one
    double irisWidth = 16, irisHeight = 18;  // radii
    double irisY = -2.5;
    double lash = 8;  // thickness of the upper lash line at its heaviest
};

// What a mood does to the eye.
struct EyeMood {
    enum class Kind { Open, Smiling, Shut };
    Kind kind = Kind::Open;
    Point look{0, 0};   // the iris moved toward the ear (+x) and down (+y)
    double open = 1;    // the upper lid's arch, as a share of its own
    double lift = 0;    // the lower lid pushed up by the cheek, 0 to 1
    double sorrow = 0;  // the inner half of the upper lid raised, in units
    double drop = 0;    // the upper lid lowered over the iris, in units
    double iris = 1;    // iris size, as a share
    bool wet = false;   // a line of tears along the lower lid
};

// Where an eye sits on the face, before the head's tilt.
struct EyeFrame {
    Point centre;
    double scaleX = 1, scaleY = 1;
    bool far = false;
};

// The eye in its layers: lid shadow, white, iris from dark to light with its glow, spokes, ring and pupil, the
// lid's shadow across it and two highlights; then the lash with two flicks, the partial lower lid and the crease.
// Smiling and shut eyes are lash arcs with a crease.
std::string drawEye(Canvas& canvas, const EyeShape& shape, const EyeMood& mood, const EyeFrame& frame);

// The shape as a mood bends it.
EyeShape bent(const EyeShape& shape, const EyeMood& mood);

}  // namespace portraits
