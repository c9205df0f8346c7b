#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cards/Geometry.h"
#include "cards/Taper.h"

namespace cards {

// Paint and line of a shape. Paints are names of the palette or "#rrggbb"; what is left out takes the default
// of the shape's kind.
struct Style {
    std::optional<std::string> fill;
    std::optional<std::string> line;
    std::optional<double> width;
    double opacity = 1;
    double fillOpacity = 1;
    double lineOpacity = 1;
    std::string dash;
};

// Where a shape is drawn: at each point of `at` (or where its own coordinates put it), turned by `rotate`
// degrees and scaled about that point; `mirror` adds its mirror image across the picture's upright middle line,
// `turn` adds a copy turned half round the picture's centre, and a ring repeats it round a centre.
struct Placement {
    std::vector<Point> at;
    double scaleX = 1;
    double scaleY = 1;
    double rotate = 0;
    bool mirror = false;
    bool turn = false;
    int ringCount = 0;
    Point ringCentre;
};

struct PathForm {
    std::string data;
};
struct TaperForm {
    std::string data;
    double width = 6;  // at its widest; "breadth" in the data, as "width" is the line's
    TaperProfile profile;
};
struct CircleForm {
    Point centre;
    double radius = 0;
};
struct EllipseForm {
    Point centre;
    double rx = 0, ry = 0;
};
struct RectForm {
    double x = 0, y = 0, width = 0, height = 0, round = 0;
};
struct StarForm {  // a pointed star polygon
    Point centre;
    double outer = 0, inner = 0;
    int points = 5;
    double spin = 0;
};
struct SparkleForm {  // a four-pointed glint with curved sides
    Point centre;
    double radius = 0;
};
struct FacetForm {  // an eight-pointed star of lit and shaded facets
    Point centre;
    double radius = 0;
    double ratio = 0.66;  // length of the diagonal points to the upright ones
};
struct RosetteForm {  // a flower seen from the front: round petals about a centre
    Point centre;
    double radius = 0;
    int petals = 5;
    double inner = 0.45;  // how far in the petals part, as a share of the radius
    double spin = 0;
};
struct WreathForm {  // leaves laid along an ellipse in pairs, pointing the way round
    Point centre;
    double rx = 0, ry = 0;
    int count = 24;
    double leaf = 24;  // length of a leaf
};
struct RaysForm {  // lines out from a centre, long and short by turns
    Point centre;
    double inner = 0, outer = 0;
    int count = 48;
};
struct GlowForm {
    Point centre;
    double radius = 0;
};
struct DustForm {  // scattered motes and a few glints
    double x = 0, y = 0, width = 0, height = 0;
    int count = 40;
    int seed = 1;
};
struct WavesForm {  // rows of wave lines
    double x = 0, y = 0, width = 0;
    int rows = 3;
    double gap = 20, amplitude = 6, period = 40;
};
struct PatternForm {  // a repeated ornament clipped to a rectangle
    std::string kind;
    double x = 0, y = 0, width = 0, height = 0;
    double step = 40;
};
struct TextForm {
    std::string text;
    double size = 40;
    double spacing = 0;
    std::string font = "latin";  // or "serif"
    int weight = 400;
    std::string anchor = "middle";
};
struct MotifForm {
    std::string name;
    std::map<std::string, std::string> recolour;  // paint names in the motif to the paints to use instead
};

using Form =
    std::variant<PathForm, TaperForm, CircleForm, EllipseForm, RectForm, StarForm, SparkleForm, FacetForm, RosetteForm,
                 WreathForm, RaysForm, GlowForm, DustForm, WavesForm, PatternForm, TextForm, MotifForm>;

struct Shape {
    Form form;
    Style style;
    Placement place;
    std::string clip;  // path data, in the shape's own coordinates, outside which nothing of it shows
    int line = 0;      // in its source, for faults
};

using Shapes = std::vector<Shape>;

// Shapes drawn together by name, defined once and placed many times.
using Motifs = std::map<std::string, Shapes, std::less<>>;

}  // namespace cards
