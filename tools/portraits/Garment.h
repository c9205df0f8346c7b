#pragma once

#include <string>
#include <vector>

#include "portraits/Curve.h"
#include "portraits/Svg.h"

namespace portraits {

// A piece of cloth: its fill, whatever lies inside it (shadows, folds, pattern) cut to its outline, an optional
// falloff of the colour toward the hem, and an even edge line.
struct Piece {
    std::string outline;
    std::string fill = "coat";
    std::string edge = "ink";
    double line = 2.8;
    bool falloff = false;
};

std::string drawPiece(Canvas& canvas, const Piece& piece, const std::string& inside);

// A crease: a soft shade band, set off down and right of a thin line, fanning from where the cloth is held.
struct Fold {
    Curve curve;
    double width = 14;
    std::string shade = "coat-shade";
    std::string line = "ink";
};

std::string drawFold(Canvas& canvas, const Fold& fold);

// Gold trim in three strokes: dark, gold, and a thin light one shifted toward the light.
std::string drawTrim(Canvas& canvas, std::string_view path, double width = 7);

// A twisted cord: a dark core and beads turned across it, every fourth one lit.
std::string drawCord(Canvas& canvas, const Curve& curve, double width = 9);

// Bullion fringe hanging from a shoulder board: `count` short cords along the edge, swinging out from the middle.
struct Fringe {
    double length = 58;
    double width = 7;
    int count = 12;
    double middle = 510;  // the cords lean away from this x
};

std::string drawFringe(Canvas& canvas, const Curve& edge, const Fringe& fringe);

// A fur collar along a curve: a soft shade under rows of tufts, thickest a third of the way along, each tuft a
// tapered stroke with its own shadow. `side` (+1 or -1) is the side the tufts lean to.
struct Fur {
    int side = 1;
    unsigned seed = 1;
    std::string fill = "fur";
    std::string shade = "fur-shade";
};

std::string drawFur(Canvas& canvas, const Curve& along, const Fur& fur);

// Wave crests (rows of nested half rings, each row set off by half a step), filling a box; cut them to a piece.
struct Waves {
    double left = 0, top = 0, right = 0, bottom = 0;
    double step = 68, row = 22;
    std::string fill = "coat";
    std::string edge = "gold";
};

std::string drawWaves(Canvas& canvas, const Waves& waves);

// A fine chain: a dark line under light dashes.
std::string drawChain(Canvas& canvas, std::string_view path);

// A metal button with its shadow and a four-point star.
std::string drawButton(Canvas& canvas, Point at, double radius = 11);

// A set stone: a metal mount, the stone in the iris colours, a glint.
std::string drawGem(Canvas& canvas, Point at, double rx, double ry, std::string_view stone = "iris");

// Gold leaves along a stem, alternating sides.
std::string drawVine(Canvas& canvas, const Curve& curve, double scale = 1);

// The outline of a star with `points` points, outer and inner radii, turned by `turn` radians.
std::string starPath(Point at, double outer, double inner, int points = 4, double turn = 0);

}  // namespace portraits
