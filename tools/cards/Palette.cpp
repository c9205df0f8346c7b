/*
 * Keeps named paints in three maps and answers what CSS value a name has and which gradient
 * definition it needs. Each setter erases the name from the other two maps, so a name is a colour,
 * a gradient or an alias but not two of them, and the latest setting wins. Gradients turn their
 * stops into fixed colour values when they are set, while aliases are followed at each lookup.
 * Colours must therefore be set before the gradients that use them, and changing a colour later
 * leaves existing gradients as they were.
 */
#include "cards/Palette.h"

#include <fmt/format.h>

#include <cctype>

namespace cards {
namespace {

// Accepts the six-digit form alone: "#D9B45A" passes, "#FFF" does not.
bool isHex(std::string_view value) {
    if (value.size() != 7 || value[0] != '#') return false;
    for (char c : value.substr(1))
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Used for both the id in a definition and the reference in css, so the two agree: foil gives
// "p-foil" and "url(#p-foil)".
std::string idFor(std::string_view name) {
    return fmt::format("p-{}", name);
}

}  // namespace

Palette Palette::house() {
    Palette p;
    const std::pair<const char*, const char*> colours[] = {
        {"night", "#0B0A26"},       {"navy", "#0E1238"},       {"navy2", "#1D2766"},      {"navy3", "#2B3480"},
        {"navy4", "#3A45A0"},       {"wine", "#A82A52"},       {"wine-dark", "#5E0E2C"},  {"wine-deep", "#3E0820"},
        {"felt", "#257A74"},        {"felt-dark", "#0B3340"},  {"gold-light", "#FBEBB0"}, {"gold", "#D9B45A"},
        {"gold-dark", "#8A6424"},   {"gold-shade", "#B58A36"}, {"ivory", "#FFFCF3"},      {"ivory-dark", "#F7ECD4"},
        {"parchment", "#EADDC0"},   {"heading", "#740019"},    {"body", "#7F4444"},       {"skin", "#FFEBDD"},
        {"skin-shade", "#EDBDB2"},  {"skin-line", "#8E5350"},  {"blush", "#F2707E"},      {"lash", "#291C36"},
        {"ink", "#1B1732"},         {"lilac", "#C3C0DC"},      {"white", "#FFFFFF"},      {"cream", "#FFF6D2"},
        {"flame", "#B8384A"},       {"ember", "#E8643C"},      {"water", "#BFE4FF"},      {"sky-blue", "#6F86E0"},
        {"brown", "#5A4014"},       {"leaf", "#2E6B5E"},       {"leaf-light", "#5FA38A"}, {"rose", "#D2486A"},
        {"rose-dark", "#8E1E44"},   {"rose-light", "#F39AB0"}, {"silver", "#E6E7F7"},     {"silver-mid", "#C8CBEA"},
        {"silver-dark", "#8E90C8"}, {"black", "#000000"},
    };
    for (auto& [name, value] : colours) p.setColour(name, value);
    // These follow the colours because their stops are looked up at once; a name not yet set would
    // come out as the fallback of resolve.
    p.setLinear("foil", {"gold-light", "gold", "#F2DA90", "#A87C2E"}, "0 0 .6 1");
    p.setLinear("foil-soft", {"#FFF4CC", "gold-light", "gold"}, "0 0 .4 1");
    p.setLinear("sky", {"#111647", "#26317E", "#3A3A8A"});
    p.setLinear("ivory-face", {"ivory", "ivory-dark"});
    p.setLinear("wine-cloth", {"wine", "wine-dark"});
    p.setLinear("felt-cloth", {"felt", "felt-dark"});
    p.setLinear("navy-cloth", {"navy3", "navy"});
    p.setLinear("water-fall", {"white", "water", "#7FA6E8"});
    p.setGlow("glow", "#FFD98A", 0.7);
    p.setGlow("glow-blue", "#A9B8FF", 0.8);
    p.setGlow("glow-red", "#FF7A50", 0.7);
    p.setGlow("glow-white", "#FFFFFF", 0.8);
    p.setGlow("glow-rose", "#FF8AA8", 0.7);
    p.setGlow("glow-green", "#8FE0B8", 0.6);
    p.setGlow("shadow", "#05051A", 0.9);
    return p;
}

// The stops read the same from either end, and the default direction is straight down, so a half
// turn leaves the foil unchanged. This replaces whatever foil was set before; foil-soft is left
// alone.
void Palette::lightFoilFromTheMiddle() {
    setLinear("foil", {"gold", "gold-light", "#F2DA90", "gold-light", "gold"});
}

// The value is handed out as it stands and not looked up again, so it must be a colour value, not
// another paint's name. The erasures come first because the name is moved from in the last line.
void Palette::setColour(std::string name, std::string value) {
    _gradients.erase(name);
    _aliases.erase(name);
    _colours[std::move(name)] = std::move(value);
}

void Palette::setAlias(std::string name, std::string target) {
    _colours.erase(name);
    _gradients.erase(name);
    _aliases[std::move(name)] = std::move(target);
}

void Palette::setLinear(std::string name, std::vector<std::string> stops, std::string direction) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 1;
    // Numbers that cannot be read keep the defaults above, which run from top to bottom.
    std::sscanf(direction.c_str(), "%lf %lf %lf %lf", &x1, &y1, &x2, &y2);
    std::string markup =
        fmt::format(R"(<linearGradient id="{}" x1="{}" y1="{}" x2="{}" y2="{}">)", idFor(name), x1, y1, x2, y2);
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // Spreads the stops evenly: four stand at 0, 0.333, 0.667 and 1. A single stop would
        // divide by zero, so it is put at 0.
        double offset = stops.size() > 1 ? double(i) / double(stops.size() - 1) : 0;
        markup += fmt::format(R"(<stop offset="{:.3f}" stop-color="{}"/>)", offset, resolve(stops[i]));
    }
    markup += "</linearGradient>";
    _colours.erase(name);
    _aliases.erase(name);
    _gradients[std::move(name)] = std::move(markup);
}

void Palette::setGlow(std::string name, std::string colour, double strength) {
    std::string c = resolve(colour);
    // A strength of 0.8 gives opacity 0.80 in the middle, 0.28 at 45% of the radius and 0 at the
    // rim.
    std::string markup =
        fmt::format(R"(<radialGradient id="{}"><stop offset="0" stop-color="{}" stop-opacity="{:.2f}"/>)"
                    R"(<stop offset=".45" stop-color="{}" stop-opacity="{:.2f}"/>)"
                    R"(<stop offset="1" stop-color="{}" stop-opacity="0"/></radialGradient>)",
                    idFor(name), c, strength, c, strength * 0.35, c);
    _colours.erase(name);
    _aliases.erase(name);
    _gradients[std::move(name)] = std::move(markup);
}

std::optional<std::string> Palette::colourValue(std::string_view name) const {
    // The hop limit ends the search when aliases form a loop. An alias that leads to a gradient
    // gives nothing here; css looks for that itself.
    for (int hops = 0; hops < 8; ++hops) {
        if (isHex(name)) return std::string(name);
        if (auto c = _colours.find(name); c != _colours.end()) return c->second;
        auto a = _aliases.find(name);
        if (a == _aliases.end()) return std::nullopt;
        name = a->second;
    }
    return std::nullopt;
}

// An unknown name, or a gradient used as a stop, becomes magenta without a fault being raised.
std::string Palette::resolve(std::string_view name) const {
    return colourValue(name).value_or("#FF00FF");
}

std::optional<std::string> Palette::css(std::string_view name) const {
    if (name == "none") return "none";
    if (auto c = colourValue(name)) return c;
    std::string_view target = name;
    for (int hops = 0; hops < 8; ++hops) {
        // The id is that of the gradient at the end of the aliases, not of the alias, since
        // definition returns the markup under that same id.
        if (_gradients.count(target)) return fmt::format("url(#{})", idFor(target));
        auto a = _aliases.find(target);
        if (a == _aliases.end()) break;
        target = a->second;
    }
    return std::nullopt;
}

std::optional<std::string> Palette::definition(std::string_view name) const {
    std::string_view target = name;
    for (int hops = 0; hops < 8; ++hops) {
        if (auto g = _gradients.find(target); g != _gradients.end()) return g->second;
        auto a = _aliases.find(target);
        if (a == _aliases.end()) break;
        target = a->second;
    }
    return std::nullopt;
}

// Entries apply in order. A gradient's or glow's stops can use names set earlier, while a single
// stop becomes an alias and may name a paint that comes later, even a gradient. A glow entry needs
// at least one stop.
void applyPaints(Palette& palette, const std::vector<PaintEntry>& paints) {
    for (const PaintEntry& p : paints) {
        if (p.glow)
            palette.setGlow(p.name, p.stops.front(), p.strength);
        else if (p.stops.size() == 1)
            palette.setAlias(p.name, p.stops.front());
        else
            palette.setLinear(p.name, p.stops, p.direction.empty() ? "0 0 0 1" : p.direction);
    }
}

}  // namespace cards
