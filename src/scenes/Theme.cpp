/*
 * Turns the theme's looks into the engine's text styles; callers adjust the returned copy, so a
 * look itself stays unchanged.
 */
#include "scenes/Theme.h"

namespace theme {

engine::TextStyle textStyle(const Look& look) {
    engine::TextStyle style;
    style.font = look.font;
    style.size = look.size;
    style.color = look.color;
    style.weight = look.weight;
    style.align = look.align;
    style.verticalAlign = engine::VAlign::Middle;
    style.letterSpacing = look.letterSpacing;
    style.outline = look.outline;
    style.breakAtWords = true;
    return style;
}

engine::TextStyle oneLine(engine::TextStyle style) {
    style.wrap = false;
    // Without wrapping, long words would run past the box, so they shrink to fit it.
    style.overflow = engine::Overflow::Shrink;
    return style;
}

std::vector<engine::TextStyle> everyLookStyle() {
    std::vector<engine::TextStyle> styles;
    // The list is written by hand: a new look is left out until it is added here.
    for (const Look* look : {&look::body, &look::speech, &look::heading, &look::panelHeading, &look::title,
                             &look::onGold, &look::onNavy, &look::onWine, &look::caption, &look::points, &look::latin})
        styles.push_back(textStyle(*look));
    return styles;
}

}  // namespace theme
