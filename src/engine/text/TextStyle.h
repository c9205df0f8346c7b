#pragma once

#include <string>

#include "engine/base/Math.h"

namespace engine {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

// What happens to text that does not fit its box.
enum class Overflow {
    Visible,   // lines go on past the box
    Shrink,    // the whole text is made smaller until it fits
    Truncate,  // what does not fit is cut off and the last line shown ends in an ellipsis
};

struct Outline {
    Color color = kClear;
    float width = 0;  // canvas units outside the glyphs' edges

    bool operator==(const Outline&) const = default;
};

// How a text looks and how it is fitted into its box. Sizes are in canvas units.
struct TextStyle {
    // A family, or several separated by commas that are tried in turn for characters the first lacks.
    std::string font = "Noto Serif CJK JP";
    float size = 36;
    Color color = Color::rgb(0x7F4444);
    int weight = 600;   // 100 to 900
    bool bold = false;  // at least 800
    HAlign align = HAlign::Left;
    VAlign verticalAlign = VAlign::Top;
    float lineSpacing = 1;    // times the font's own line height
    float letterSpacing = 0;  // canvas units added between characters, as spaced capitals want
    bool wrap = true;
    Overflow overflow = Overflow::Visible;
    float minSize = 8;  // the smallest size that Shrink goes down to
    Outline outline;
    // Reads <color=...> and <size=...> tags. Off for anything a user typed, which is always shown as typed.
    bool richText = true;
    // Japanese lines break only between words, never inside one, as long as every word fits on a line.
    bool breakAtWords = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
