#pragma once

#include <string>
#include <string_view>

#include "cards/Geometry.h"
#include "cards/Shape.h"
#include "cards/Svg.h"

namespace cards {

// Path data of a four-pointed glint whose sides curve in.
std::string sparkleData(Point centre, double radius);
// Path data of a star polygon with `points` points, the first straight up unless spun by `spin` degrees.
std::string starData(Point centre, double outer, double inner, int points, double spin = 0);
// Path data of a flower of round petals seen from the front.
std::string rosetteData(Point centre, double radius, int petals, double inner, double spin = 0);
// Path data of a wreath's leaves: `count` pairs along an ellipse, one leaf of each pair out and one in.
std::string wreathData(Point centre, double rx, double ry, int count, double leaf);
// Path data of `count` lines out from a centre; every other line stops a little past halfway.
std::string raysData(Point centre, double inner, double outer, int count);
// Path data of rows of wave lines.
std::string wavesData(const WavesForm& waves);

// Gold trim: a dark line, the gold over it and a thin light line on top, `width` being the gold's.
void drawTrim(Canvas& canvas, std::string_view pathData, double width);
// An eight-pointed star of facets, each point split into a lit and a shaded half.
void drawFacet(Canvas& canvas, Point centre, double radius, double ratio, std::string_view lit, std::string_view shade);
// Motes of light scattered over a rectangle, every seventh a small glint.
void drawDust(Canvas& canvas, const DustForm& dust, std::string_view paint);
// An ornament repeated over a rectangle and clipped to it: scales, lattice, dots, stars, rings, petals, bricks,
// chevrons.
// Returns false for an unknown kind.
bool drawPattern(Canvas& canvas, const PatternForm& pattern, std::string_view fill, std::string_view line,
                 double width);

}  // namespace cards
