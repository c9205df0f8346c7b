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
    style.overflow = engine::Overflow::Shrink;
    return style;
}

}  // namespace theme
