#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cards {

// Named paints: plain colours, and gradients that a picture defines once and shapes fill with by name.
class Palette {
public:
    // The house colours (night, navy, wine, felt, gold, ivory, skin and the rest) and gradients (foil, glows).
    static Palette house();

    void setColour(std::string name, std::string value);
    // A gradient of colours from top to bottom (or along `direction`: x1 y1 x2 y2 in the shape's box).
    void setLinear(std::string name, std::vector<std::string> stops, std::string direction = "0 0 0 1");
    // A soft round glow that fades out from `colour` at `strength` in its middle.
    void setGlow(std::string name, std::string colour, double strength);
    // Gold foil lit from the middle rather than from the upper left, for designs that must look the same both
    // ways up.
    void lightFoilFromTheMiddle();
    // A named colour or "#rrggbb" as itself; another name for a gradient's colour.
    void setAlias(std::string name, std::string target);

    // The CSS value of a paint ("#D9B45A", "url(#foil)", "none"), or nothing when the name is unknown.
    std::optional<std::string> css(std::string_view name) const;
    // The definition a gradient paint needs in the document, or nothing for a colour.
    std::optional<std::string> definition(std::string_view name) const;

private:
    std::optional<std::string> colourValue(std::string_view name) const;
    std::string resolve(std::string_view name) const;

    std::map<std::string, std::string, std::less<>> _colours;
    std::map<std::string, std::string, std::less<>> _gradients;  // name to its definition
    std::map<std::string, std::string, std::less<>> _aliases;
};

// A paint that a data file adds to the house palette: a colour, a gradient of colours or a glow.
struct PaintEntry {
    std::string name;
    std::vector<std::string> stops;  // one for a plain colour
    std::string direction;           // of a gradient, "x1 y1 x2 y2"
    bool glow = false;
    double strength = 0.7;
};

void applyPaints(Palette& palette, const std::vector<PaintEntry>& paints);

}  // namespace cards
