#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Theme.h"

// The app's look as data: colours, type, sizes and the styles of its words.
namespace theme {

namespace color {
using namespace engine::palette;
constexpr engine::Color feltLight = engine::Color::rgb(0x257A74);
constexpr engine::Color feltDeep = engine::Color::rgb(0x0B3340);
// Short, bold words on ivory only: rewards in red, amounts in gold.
constexpr engine::Color reward = engine::Color::rgb(0xFF4444);
constexpr engine::Color amount = engine::Color::rgb(0xBC981F);
constexpr engine::Color dim = engine::Color::rgb(0x05041A, 0.62f);
}  // namespace color

namespace font {
constexpr const char* serif = "Noto Serif CJK JP";
constexpr const char* tabs = "Noto Sans CJK JP";
// Latin capitals, spaced; Japanese falls back to the serif.
constexpr const char* latin = "EB Garamond, Noto Serif CJK JP";
}  // namespace font

// Canvas units: the canvas is 1080 by 1920.
namespace size {
constexpr engine::Vec2 canvas{1080, 1920};
constexpr float margin = 60;
constexpr float gap = 36;
constexpr float topInset = 150;  // from the canvas's top edge to a step's first element
constexpr engine::Vec2 button{440, 124};
constexpr engine::Vec2 wideButton{760, 136};
constexpr float buttonGap = 40;
constexpr float iconButton = 104;
constexpr engine::Vec2 titleBar{1080, 150};
constexpr engine::Vec2 field{820, 116};
constexpr float panelPadding = 56;
constexpr float panelWidth = 960;
}  // namespace size

// The styles of the app's words.
struct Look {
    float size = 40;
    engine::Color color = color::bodyText;
    int weight = 600;
    engine::HAlign align = engine::HAlign::Centre;
    const char* font = font::serif;
    float letterSpacing = 0;
    engine::Outline outline{};
};

namespace look {
constexpr Look body{.size = 40, .color = color::bodyText, .weight = 600, .align = engine::HAlign::Left};
constexpr Look speech{.size = 42, .color = color::headingText, .weight = 600, .align = engine::HAlign::Left};
constexpr Look heading{.size = 60, .color = color::lightText, .weight = 800};
constexpr Look panelHeading{.size = 46, .color = color::headingText, .weight = 800};
constexpr Look title{.size = 50, .color = color::lightText, .weight = 700, .align = engine::HAlign::Left};
constexpr Look onGold{.size = 46, .color = color::headingText, .weight = 800};
constexpr Look onNavy{.size = 46, .color = color::lightText, .weight = 700};
constexpr Look onWine{.size = 40, .color = color::lightText, .weight = 700};
constexpr Look caption{.size = 30, .color = color::goldLight, .weight = 600};
constexpr Look points{.size = 38, .color = color::lightText, .weight = 700, .align = engine::HAlign::Right};
constexpr Look latin{.size = 30, .color = color::goldLight, .weight = 600, .font = font::latin, .letterSpacing = 6};
}  // namespace look

// The engine's text style for a look: centred vertically in its box, wrapping, Japanese lines broken at words.
engine::TextStyle textStyle(const Look& look);
// The style kept to one line, its words smaller when they are long.
engine::TextStyle oneLine(engine::TextStyle style);
// The style of every look above.
std::vector<engine::TextStyle> everyLookStyle();

}  // namespace theme
