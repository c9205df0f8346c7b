/*
 * Draws the small icons as SVG on a 100 by 100 square and keeps one finished sprite per icon.
 * iconSprite() looks in its static array and calls drawing() only for an entry that is still
 * empty; drawing() chooses the shapes and svg() wraps them with their gradient. Each icon is a
 * document of its own, so short gradient ids such as "g" can repeat without clashing.
 */
#include "scenes/Icons.h"

#include <array>
#include <string>

namespace {

// The ~ in the raw strings is needed: text such as url(#g)" holds the two characters that would
// end a raw string opened without it.
const char* const kGoldGradient =
    R"~(<linearGradient id="g" x1="0" y1="0" x2="0.3" y2="1">)~"
    R"~(<stop offset="0" stop-color="#FFF6CF"/><stop offset="0.45" stop-color="#E9C66A"/>)~"
    R"~(<stop offset="1" stop-color="#A87C2E"/></linearGradient>)~";

std::string svg(const std::string& defs, const std::string& body) {
    return R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><defs>)~" + defs +
           "</defs>" + body + "</svg>";
}

std::string drawing(Icon icon) {
    const std::string gold = kGoldGradient;
    switch (icon) {
        case Icon::Back:
            return svg(gold, R"~(<path d="M62 20 L32 50 L62 80" fill="none" stroke="url(#g)" stroke-width="11" )~"
                             R"~(stroke-linecap="round" stroke-linejoin="round"/>)~");
        case Icon::Close:
            return svg(gold, R"~(<path d="M28 28 L72 72 M72 28 L28 72" fill="none" stroke="url(#g)" )~"
                             R"~(stroke-width="11" stroke-linecap="round"/>)~");
        case Icon::Play:
            // The corners average to x = (36 + 78 + 36) / 3 = 50, so the triangle looks centred
            // although its box is not.
            return svg(gold, R"~(<path d="M36 24 L78 50 L36 76 Z" fill="url(#g)" stroke="#8A6424" )~"
                             R"~(stroke-width="3" stroke-linejoin="round"/>)~");
        case Icon::Share:
            return svg(gold, R"~(<g fill="none" stroke="url(#g)" stroke-width="8" stroke-linecap="round" )~"
                             R"~(stroke-linejoin="round"><path d="M50 62 V16 M32 32 L50 14 L68 32"/>)~"
                             R"~(<path d="M30 46 H22 V86 H78 V46 H70"/></g>)~");
        case Icon::Settings: {
            std::string teeth;
            // Eight copies of one tooth, turned about the centre (50, 50) in steps of 45 degrees.
            // A tooth reaches from y = 8 to 28 and the disc of radius 30 starts at y = 20, so 12
            // of it shows and no gap opens between them.
            for (int i = 0; i < 8; ++i)
                teeth += R"~(<rect x="43" y="8" width="14" height="20" rx="3" transform="rotate()~" +
                         std::to_string(i * 45) + R"~( 50 50)"/>)~";
            return svg(gold, R"~(<g fill="url(#g)">)~" + teeth +
                                 R"~(<circle cx="50" cy="50" r="30"/></g><circle cx="50" cy="50" r="12" )~"
                                 R"~(fill="#1D2766" stroke="#8A6424" stroke-width="3"/>)~");
        }
        case Icon::Heart:
            return svg(
                R"~(<radialGradient id="h" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#FFB3C4"/>)~"
                R"~(<stop offset="0.5" stop-color="#F2577C"/><stop offset="1" stop-color="#C21F4E"/></radialGradient>)~",
                R"~(<path d="M50 88 C22 68 7 52 7 33 C7 18 18 8 31 8 C40 8 46 13 50 20 C54 13 60 8 69 8 )~"
                R"~(C82 8 93 18 93 33 C93 52 78 68 50 88 Z" fill="url(#h)" stroke="#A82A52" stroke-width="3"/>)~"
                R"~(<path d="M22 28 C24 20 31 17 37 19" fill="none" stroke="#FFFFFF" stroke-opacity="0.8" )~"
                R"~(stroke-width="5" stroke-linecap="round"/>)~");
        case Icon::HeartEmpty:
            // The same outline as Heart, so an empty heart and a full one line up when one
            // replaces the other.
            return svg(gold, R"~(<path d="M50 88 C22 68 7 52 7 33 C7 18 18 8 31 8 C40 8 46 13 50 20 C54 13 60 8 )~"
                             R"~(69 8 C82 8 93 18 93 33 C93 52 78 68 50 88 Z" fill="#FBF3DD" stroke="url(#g)" )~"
                             R"~(stroke-width="5"/>)~");
        case Icon::Coin:
            return svg(
                R"~(<radialGradient id="c" cx="0.38" cy="0.32" r="0.75"><stop offset="0" stop-color="#FFF6CF"/>)~"
                R"~(<stop offset="0.55" stop-color="#E2BC5C"/><stop offset="1" stop-color="#A87C2E"/></radialGradient>)~",
                R"~(<circle cx="50" cy="50" r="45" fill="url(#c)" stroke="#8A6424" stroke-width="4"/>)~"
                R"~(<circle cx="50" cy="50" r="36" fill="none" stroke="#8A6424" stroke-width="2" stroke-opacity="0.6"/>)~"
                R"~(<path d="M50 22 L57 41 L77 41 L61 53 L67 73 L50 61 L33 73 L39 53 L23 41 L43 41 Z" )~"
                R"~(fill="#7A5A1E"/>)~");
        case Icon::Lock:
            // The shackle's ends at 46 lie under the body, which starts at 44 and is drawn later.
            // The keyhole needs a plain colour: a vertical line has a bounding box of no width,
            // and SVG does not paint a gradient that is measured by such a box.
            return svg(gold,
                       R"~(<path d="M32 46 V34 C32 22 40 14 50 14 C60 14 68 22 68 34 V46" fill="none" )~"
                       R"~(stroke="url(#g)" stroke-width="9"/><rect x="22" y="44" width="56" height="44" rx="8" )~"
                       R"~(fill="url(#g)" stroke="#8A6424" stroke-width="3"/><path d="M50 58 V74" )~"
                       R"~(stroke="#5E4416" stroke-width="7" stroke-linecap="round"/>)~");
        case Icon::Sparkle:
            return svg(gold, R"~(<path d="M50 4 C53 36 64 47 96 50 C64 53 53 64 50 96 C47 64 36 53 4 50 )~"
                             R"~(C36 47 47 36 50 4 Z" fill="url(#g)"/>)~");
        case Icon::Ticket:
            return svg(gold, R"~(<path d="M10 28 H90 V42 C84 42 80 46 80 50 C80 54 84 58 90 58 V72 H10 V58 )~"
                             R"~(C16 58 20 54 20 50 C20 46 16 42 10 42 Z" fill="url(#g)" stroke="#8A6424" )~"
                             R"~(stroke-width="3"/><path d="M34 32 V68" stroke="#8A6424" stroke-width="3" )~"
                             R"~(stroke-dasharray="5 4"/>)~");
    }
    // Reached only by a value without a case above; it gives an empty picture.
    return svg("", "");
}

}  // namespace

engine::Sprite iconSprite(Icon icon) {
    // One slot for each of the 11 cases in drawing(). A new icon needs a case there and a larger
    // array here, or at() throws.
    static std::array<engine::Sprite, 11> made;
    auto& sprite = made.at(static_cast<std::size_t>(icon));
    if (!sprite) sprite = engine::Sprite::fromSvg("icon", drawing(icon), {100, 100});
    return sprite;
}
