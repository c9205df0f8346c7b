/*
 * Builds the ShapeStyle values that widgets paint when they have no sprites. A tone picks the fill
 * through `fillOf` and, for framed shapes, the inner line through `hairlineOf`, while the gold
 * edge is shared by them all. Nothing is drawn or cached here; callers pass the result to
 * `ShapePicture::shared`.
 */
#include "engine/ui/Theme.h"

namespace engine::looks {
namespace {

// This vector is filled during start-up, so the functions below must not be called from
// initialisers of globals in other source files, which may run earlier.
const std::vector<Color> kGoldEdge{palette::goldLight, palette::gold, palette::goldShine, palette::goldDeep};

std::vector<Color> fillOf(Tone tone) {
    switch (tone) {
        case Tone::Gold: return {Color::rgb(0xFFF2BE), Color::rgb(0xEDC864), Color::rgb(0xC9962F)};
        case Tone::Navy: return {palette::navyLight, palette::navyDeep};
        case Tone::Wine: return {palette::wine, palette::wineDeep};
        case Tone::Ivory: return {palette::ivory, palette::ivoryDeep};
    }
    // Reached only by a value outside the enumerators.
    return {kWhite};
}

Color hairlineOf(Tone tone) {
    switch (tone) {
        case Tone::Gold: return palette::goldDark;
        case Tone::Ivory: return palette::goldLine;
        default: return palette::gold;
    }
}

}  // namespace

// The edge covers the outer 5 units and the hairline about 10.25 to 11.75, so a strip of fill
// shows between them.
ShapeStyle lozenge(Tone tone) {
    return {.kind = ShapeKind::Lozenge,
            .fill = fillOf(tone),
            .edge = kGoldEdge,
            .edgeWidth = 5,
            .hairline = hairlineOf(tone),
            .hairlineInset = 11,
            .hairlineWidth = 1.5f};
}

ShapeStyle panel(Tone tone) {
    return {.kind = ShapeKind::Scooped,
            .radius = 20,
            .fill = fillOf(tone),
            .edge = kGoldEdge,
            .edgeWidth = 5,
            .hairline = hairlineOf(tone),
            .hairlineInset = 11,
            .hairlineWidth = 1.5f,
            .sparkle = palette::goldLight,
            .sparkleSize = 11};
}

// The radius is meant to be too large: `outline` cuts it to half the shorter side, so the ends are
// round at any thickness. Without an edge width the colour list stays empty too.
ShapeStyle bar(Tone tone, float edgeWidth) {
    return {.kind = ShapeKind::RoundedRect,
            .radius = 1000,
            .fill = fillOf(tone),
            .edge = edgeWidth > 0 ? kGoldEdge : std::vector<Color>{},
            .edgeWidth = edgeWidth};
}

ShapeStyle knob(Tone tone) {
    return {.kind = ShapeKind::Ellipse,
            .fill = fillOf(tone),
            .edge = kGoldEdge,
            .edgeWidth = 5,
            .hairline = hairlineOf(tone),
            .hairlineInset = 10,
            .hairlineWidth = 1.5f};
}

// Edge, hairline and sparkle keep their defaults, which draw nothing, so only the fill is painted.
ShapeStyle rounded(Color color, float radius) {
    return {.kind = ShapeKind::RoundedRect, .radius = radius, .fill = {color}};
}

ShapeStyle chevron(Color color) {
    return {.kind = ShapeKind::Triangle, .fill = {color}};
}

}  // namespace engine::looks
