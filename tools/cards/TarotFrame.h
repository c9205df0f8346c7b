#pragma once

#include <functional>
#include <string>

#include "cards/Svg.h"

namespace cards {

// A tarot card is 600 by 1000: a navy card with gold trim, an arched window holding the scene, the numeral above
// it and the name on a band below.
inline constexpr double kTarotWidth = 600;
inline constexpr double kTarotHeight = 1000;

// The outline of the arched window.
std::string archOutline();

// The card itself: its rounded edge, the gold trim inside it and the stepped ornament in every corner, which
// reads the same both ways up.
void drawTarotBody(Canvas& canvas);
// The two fans of rays in the upper corners, either side of the numeral.
void drawCornerFans(Canvas& canvas);
// The window: its sky, whatever `scene` draws clipped to it, and its gold rim.
void drawArch(Canvas& canvas, const std::function<void(Canvas&)>& scene);
// The numeral between the fans, flanked by two glints.
void drawNumeral(Canvas& canvas, const std::string& numeral);
// The name in spaced capitals on a pointed band under the window, narrowed to fit when long.
void drawNameBand(Canvas& canvas, const std::string& name);

// 0 as "0", then I, II, … XXI.
std::string romanNumeral(int number);

}  // namespace cards
