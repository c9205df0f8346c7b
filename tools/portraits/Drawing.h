#pragma once

#include <toml++/toml.h>

#include <map>
#include <string>

#include "portraits/Data.h"
#include "portraits/Svg.h"

namespace portraits {

// Named drawings that any picture may use: garments, sleeves, collars, heads.
class Library {
public:
    void add(const std::string& name, const toml::array* items) { _drawings[name] = items; }
    const toml::array* find(const std::string& name) const;

private:
    std::map<std::string, const toml::array*> _drawings;
};

struct DrawContext {
    const Library& library;
    Faults& faults;
    std::string where;   // the source, for faults
    std::string fringe;  // the id of the front hair's silhouette, for "fringe-shadow"
    int depth = 0;
};

// Draws a list of items, bottom first. Each item is a table whose one brush key says what it is and carries its
// main argument; the other keys are the brush's settings:
//
//   piece   path      cloth: fill, edge, line, falloff, inside = [items cut to it]
//   shape   path      a plain fill: fill, opacity, edge + line for an outline
//   clip    path      inside = [items cut to it]
//   taper   curve     a swelling stroke: width, fill, peak, root, end, opacity
//   fold    curve     a crease: width, fill (its shade), edge (its line)
//   folds   [[curve, width], …] the same for several
//   trim    path      three-stroke gold: width
//   stroke  path      an even line: width, edge
//   cord / chain / vine   curve   gold work: width / — / scale
//   button / gem / star / ellipse   [x, y]   radius / radii = [a, b], stone / radii, points, turn, fill / radii, fill
//   hair    [locks]   locks = [{ points, width, peak }]: light, root, seed, mass
//   braid   curve     a plait: width
//   stripes [x0, x1]  vertical stripes every `step`, `width` wide, from y0 to y1 (`span`): fill, opacity
//   use     name      a drawing of the library: colours = { its name = this picture's name }, mirror = x, move
//   group             inside = [items]: transform, opacity
//   fringe-shadow [dx, dy]   the front hair's silhouette, set off and tinted, for the face layer
//
// Any item may also be moved by `move = [dx, dy]` or turned by `turn = [degrees, x, y]`.
std::string drawItems(Canvas& canvas, const toml::array& items, DrawContext& context);

}  // namespace portraits
