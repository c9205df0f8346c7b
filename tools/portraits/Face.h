#pragma once

#include <string>
#include <vector>

#include "portraits/Curve.h"
#include "portraits/Svg.h"

namespace portraits {

// Both brows, each from its inner end (by the nose) outward.
struct Brow {
    std::vector<Point> nearBrow, farBrow;
    double width = 7;
};

// What a mood does to the brows, in units: all raised, the inner ends raised (worry) or lowered (anger), the middle
// arched, the inner ends drawn together, and the line made heavier or lighter.
struct BrowMood {
    double raise = 0;
    double inner = 0;
    double arch = 0;
    double knit = 0;
    double weight = 1;
};

std::string drawBrows(Canvas& canvas, const Brow& brow, const BrowMood& mood);

// A closed mouth is one tapered line with a faint lip tint and a shadow under the lower lip; an open one is a
// filled shape with the tongue and upper teeth cut to it.
struct Mouth {
    std::vector<Point> line;  // closed: the parting, left to right
    std::string open;         // open: the outline, path data
    bool teeth = true;
    bool fang = false;  // a pointed tooth shows at the left of the upper row
    Point centre{479, 485};
};

std::string drawMouth(Canvas& canvas, const Mouth& mouth);

// Colour in the cheeks. `strength` runs from a resting 0.2 to a full 1.
struct Blush {
    double strength = 0.2;
    bool hatch = false;  // short slanted strokes over the cheeks
    bool flush = false;  // across the nose and on the ear
    bool tear = false;
    Point nearCheek{556, 399}, farCheek{405, 399};
    Point ear{632, 385};
};

std::string drawBlush(Canvas& canvas, const Blush& blush);

}  // namespace portraits
