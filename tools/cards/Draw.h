#pragma once

#include <map>
#include <string>

#include "cards/Shape.h"
#include "cards/Svg.h"

namespace cards {

// What shapes are drawn with: the motifs they may place (a picture's own first, then the shared ones), the
// middle of the picture that mirrors and turns refer to, and paints swapped for others inside a motif.
struct DrawContext {
    const Motifs* own = nullptr;
    const Motifs* shared = nullptr;
    Point centre;
    std::map<std::string, std::string> recolour;
    std::string source;  // the data file, for faults
    int depth = 0;
};

void drawShapes(Canvas& canvas, const Shapes& shapes, const DrawContext& context);

}  // namespace cards
