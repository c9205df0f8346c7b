#pragma once

#include "engine/base/Math.h"
#include "engine/ui/Shape.h"

namespace engine {

// The app's colours: night blues, wine, gold and ivory.
namespace palette {
constexpr Color night = Color::rgb(0x0B0A26);
constexpr Color nightBlue = Color::rgb(0x0E1238);
constexpr Color navy = Color::rgb(0x1D2766);
constexpr Color navyLight = Color::rgb(0x2B3480);
constexpr Color navyDeep = Color::rgb(0x12163F);
constexpr Color wine = Color::rgb(0xA82A52);
constexpr Color wineDeep = Color::rgb(0x5E0E2C);
constexpr Color goldLight = Color::rgb(0xFBEBB0);
constexpr Color gold = Color::rgb(0xD9B45A);
constexpr Color goldShine = Color::rgb(0xF2DA90);
constexpr Color goldDeep = Color::rgb(0xA87C2E);
constexpr Color goldDark = Color::rgb(0x8A6424);
constexpr Color goldLine = Color::rgb(0xBC981F);
constexpr Color ivory = Color::rgb(0xFFFCF3);
constexpr Color ivoryDeep = Color::rgb(0xF7ECD4);
constexpr Color locked = Color::rgb(0xEADDC0);
constexpr Color bodyText = Color::rgb(0x7F4444);
constexpr Color headingText = Color::rgb(0x740019);
constexpr Color lightText = Color::rgb(0xFFF8E4);
constexpr Color shadow = Color::rgb(0x05041A, 0.5f);
}  // namespace palette

// The shapes that widgets draw when the scene gives them no sprites.
namespace looks {

enum class Tone { Gold, Navy, Wine, Ivory };

// A pointed lozenge with a gold edge: gold for the one main action, navy for the rest, wine for names and banners.
ShapeStyle lozenge(Tone tone);
// A panel with scooped corners, a gold edge, an inner hairline and sparkles at the corners.
ShapeStyle panel(Tone tone);
// A rounded bar, as the track of a slider.
ShapeStyle bar(Tone tone, float edgeWidth = 3);
// A round knob with a gold rim.
ShapeStyle knob(Tone tone);
// A plain rounded rectangle of one colour, for highlights and indicators.
ShapeStyle rounded(Color color, float radius);
// A small downward triangle, as on a closed dropdown.
ShapeStyle chevron(Color color);

}  // namespace looks

}  // namespace engine
