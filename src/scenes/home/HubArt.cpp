/*
 * Draws the hub's tab icons, doors, glow and star ring as SVG text and turns them into sprites.
 * Each picture is put together from a block of gradient definitions and shapes that refer to those
 * gradients by id, so the two have to be changed together. The public functions at the end keep
 * their sprites in static storage and return the kept one on later calls. No picture files are
 * needed.
 */
#include "scenes/home/HubArt.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/base/Format.h"

namespace hubart {
namespace {

// Gold for icons at rest and for the star ring. It shares the id "g" with the brighter set below,
// so the shapes can be written once and take their colour from whichever set is included; one SVG
// must not contain both.
const char* const kGold =
    R"~(<linearGradient id="g" x1="0" y1="0" x2="0.3" y2="1"><stop offset="0" stop-color="#FFF6CF"/>)~"
    R"~(<stop offset="0.45" stop-color="#E9C66A"/><stop offset="1" stop-color="#A87C2E"/></linearGradient>)~";
// Also defines "halo", which the plain set lacks, so the halo circle may be drawn only with this
// one.
const char* const kBright =
    R"~(<linearGradient id="g" x1="0" y1="0" x2="0.3" y2="1"><stop offset="0" stop-color="#FFFFFF"/>)~"
    R"~(<stop offset="0.5" stop-color="#FFF1C0"/><stop offset="1" stop-color="#F2D27A"/></linearGradient>)~"
    R"~(<radialGradient id="halo"><stop offset="0" stop-color="#FBEBB0" stop-opacity="0.55"/>)~"
    R"~(<stop offset="1" stop-color="#FBEBB0" stop-opacity="0"/></radialGradient>)~";

// Wraps shapes for a 100 by 100 field. Line width, round ends and the gradient come from the
// surrounding group, so a body gives just its outlines and overrides what differs, as the gear's
// teeth do with a width of 11.
std::string icon(bool selected, const std::string& body) {
    // Placed before the group in the text and therefore painted behind the icon's lines.
    std::string halo = selected ? R"~(<circle cx="50" cy="50" r="48" fill="url(#halo)"/>)~" : "";
    return R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><defs>)~" +
           std::string(selected ? kBright : kGold) + "</defs>" + halo +
           R"~(<g fill="none" stroke="url(#g)" stroke-width="6" stroke-linecap="round" stroke-linejoin="round">)~" +
           body + "</g></svg>";
}

std::string gear() {
    std::string teeth;
    for (int i = 0; i < 8; ++i) {
        // Eight teeth, 45 degrees apart. Tooth 0 runs from (78, 50) to (90, 50) and tooth 2 from
        // (50, 78) to (50, 90).
        double a = i * 3.14159265 / 4;
        double x1 = 50 + 28 * std::cos(a), y1 = 50 + 28 * std::sin(a);
        double x2 = 50 + 40 * std::cos(a), y2 = 50 + 40 * std::sin(a);
        teeth += engine::format(R"~(<path d="M{:.1f} {:.1f} L{:.1f} {:.1f}" stroke-width="11"/>)~", x1, y1, x2, y2);
    }
    // The ring of radius 26 is drawn 6 wide and so reaches out to 29; the teeth start at 28, which
    // leaves no gap between them and the ring.
    return teeth + R"~(<circle cx="50" cy="50" r="26"/><circle cx="50" cy="50" r="10"/>)~";
}

std::string drawing(Tab tab, bool selected) {
    switch (tab) {
        case Tab::Home:
            return icon(selected, R"~(<path d="M14 50 L50 18 L86 50"/><path d="M26 42 V84 H74 V42"/>)~"
                                  R"~(<path d="M43 84 V62 H57 V84"/>)~");
        case Tab::Game:
            // Each card is turned about its own centre: the first is 38 by 54 at (16, 22), which
            // gives (35, 49). Moving a card means moving its rotation point too. The suit mark on
            // the second card is not turned with it, and has a thinner line to stay readable.
            return icon(selected,
                        R"~(<rect x="16" y="22" width="38" height="54" rx="6" transform="rotate(-14 35 49)"/>)~"
                        R"~(<rect x="44" y="24" width="38" height="54" rx="6" transform="rotate(10 63 51)"/>)~"
                        R"~(<path d="M63 40 C58 47 54 50 56 55 C58 59 62 58 63 55 C64 58 68 59 70 55 )~"
                        R"~(C72 50 68 47 63 40 Z" stroke-width="4"/>)~");
        case Tab::Lounge:
            return icon(selected, R"~(<path d="M20 46 H68 V58 C68 72 58 80 44 80 C30 80 20 72 20 58 Z"/>)~"
                                  R"~(<path d="M68 50 H74 C80 50 84 54 84 59 C84 64 80 68 74 68 H66"/>)~"
                                  R"~(<path d="M14 88 H78"/><path d="M36 36 C30 30 42 24 36 16"/>)~"
                                  R"~(<path d="M52 36 C46 30 58 24 52 16"/>)~");
        case Tab::Living:
            return icon(selected, R"~(<path d="M24 48 V36 C24 30 28 28 32 28 H68 C72 28 76 30 76 36 V48"/>)~"
                                  R"~(<path d="M14 54 C14 48 24 48 24 54 V62 H76 V54 C76 48 86 48 86 54 V74 H14 Z"/>)~"
                                  R"~(<path d="M22 74 V84 M78 74 V84"/>)~");
        case Tab::Museum:
            return icon(selected, R"~(<path d="M12 36 L50 14 L88 36 Z"/><path d="M18 42 H82"/>)~"
                                  R"~(<path d="M27 48 V76 M42 48 V76 M58 48 V76 M73 48 V76"/>)~"
                                  R"~(<path d="M14 84 H86"/>)~");
        case Tab::Settings: return icon(selected, gear());
    }
    // Reached for a tab value without a case above; it gives a valid but empty icon, with just the
    // halo if selected.
    return icon(selected, "");
}

// One set of gradients for both doors: "g" is the gold, "w" the wine of the leaves, "n" the dark
// blue of the arch, and "l" and "h" the light and its halo, which the open door alone uses.
const char* const kDoorDefs =
    R"~(<linearGradient id="g" x1="0" y1="0" x2="0.4" y2="1"><stop offset="0" stop-color="#FFF6CF"/>)~"
    R"~(<stop offset="0.35" stop-color="#D9B45A"/><stop offset="0.7" stop-color="#F2DA90"/>)~"
    R"~(<stop offset="1" stop-color="#A87C2E"/></linearGradient>)~"
    R"~(<linearGradient id="w" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#B8325E"/>)~"
    R"~(<stop offset="1" stop-color="#5E0E2C"/></linearGradient>)~"
    R"~(<linearGradient id="n" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2B3480"/>)~"
    R"~(<stop offset="1" stop-color="#0E1238"/></linearGradient>)~"
    R"~(<radialGradient id="l" cx="0.5" cy="0.55" r="0.6"><stop offset="0" stop-color="#FFFFFF"/>)~"
    R"~(<stop offset="0.35" stop-color="#FFF1C0"/><stop offset="1" stop-color="#E9B44C"/></radialGradient>)~"
    R"~(<radialGradient id="h" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFF1C0" stop-opacity="0.7"/>)~"
    R"~(<stop offset="1" stop-color="#FFF1C0" stop-opacity="0"/></radialGradient>)~";

// Four sunken panels on one leaf, from its left edge.
std::string panels(float left) {
    // Both rectangles take the same left edge through the numbered placeholder. The calls with 58
    // and 146 cover x 58 to 114 and 146 to 202, mirror images about the door's middle at 130.
    return engine::format(R"~(<rect x="{0}" y="176" width="56" height="66" rx="6"/>)~"
                          R"~(<rect x="{0}" y="258" width="56" height="70" rx="6"/>)~",
                          left);
}

std::string doorDrawing(bool open) {
    // The sill, the arch and the small diamond at its top are common to both doors. The arch has
    // radius 114 about (130, 132), so its top is at y 18, where the diamond sits across it.
    std::string frame =
        R"~(<rect x="0" y="346" width="260" height="14" rx="5" fill="url(#g)"/>)~"
        R"~(<path d="M16 348 V132 A114 114 0 0 1 244 132 V348 Z" fill="url(#n)" stroke="url(#g)" stroke-width="9"/>)~"
        R"~(<path d="M130 6 L138 18 L130 30 L122 18 Z" fill="url(#g)"/>)~";
    std::string inner;
    if (!open) {
        inner = R"~(<path d="M36 344 V138 A94 94 0 0 1 224 138 V344 Z" fill="url(#w)" stroke="#D9B45A" )~"
                R"~(stroke-width="3"/><path d="M130 44 V344" stroke="#5E0E2C" stroke-width="4"/>)~"
                R"~(<path d="M130 44 V344" stroke="#D9B45A" stroke-width="1.5"/>)~"
                R"~(<g fill="none" stroke="#D9B45A" stroke-width="2.2" stroke-opacity="0.85">)~" +
                panels(58) + panels(146) +
                R"~(<path d="M58 160 A72 72 0 0 1 124 70 M136 70 A72 72 0 0 1 202 160"/></g>)~"
                R"~(<circle cx="130" cy="206" r="30" fill="url(#g)" stroke="#8A6424" stroke-width="3"/>)~"
                R"~(<path d="M119 204 V196 C119 189 124 185 130 185 C136 185 141 189 141 196 V204" fill="none" )~"
                R"~(stroke="#5E0E2C" stroke-width="4.5"/><rect x="114" y="202" width="32" height="22" rx="4" )~"
                R"~(fill="#5E0E2C"/><circle cx="130" cy="212" r="3.5" fill="#F2DA90"/>)~";
    } else {
        // Painted from back to front: the light in the opening, its halo, the four-pointed star,
        // then the leaves. The halo has radius 120 about x 130 and so spreads from 10 to 250, over
        // the frame as well, which works because the frame comes before it in the text.
        inner = R"~(<path d="M36 344 V138 A94 94 0 0 1 224 138 V344 Z" fill="url(#l)"/>)~"
                R"~(<circle cx="130" cy="210" r="120" fill="url(#h)"/>)~"
                R"~(<path d="M130 96 L136 196 L130 210 L124 196 Z M130 324 L136 224 L130 210 L124 224 Z )~"
                R"~(M70 210 L116 204 L130 210 L116 216 Z M190 210 L144 204 L130 210 L144 216 Z" )~"
                R"~(fill="#FFFFFF" fill-opacity="0.9"/>)~"
                // The two leaves stand open towards the hall.
                R"~(<path d="M36 344 V150 C36 120 44 104 56 96 L70 110 V334 Z" fill="url(#w)" stroke="#D9B45A" )~"
                R"~(stroke-width="3"/><path d="M224 344 V150 C224 120 216 104 204 96 L190 110 V334 Z" )~"
                R"~(fill="url(#w)" stroke="#D9B45A" stroke-width="3"/>)~";
    }
    return R"~(<svg xmlns="http://www.w3.org/2000/svg" width="260" height="360" viewBox="0 0 260 360"><defs>)~" +
           std::string(kDoorDefs) + "</defs>" + frame + inner + "</svg>";
}

}  // namespace

engine::Sprite tabIcon(Tab tab, bool selected) {
    static std::array<engine::Sprite, 12> made;
    // Two slots per tab, plain then selected: a tab whose value is 3 uses slots 6 and 7. Twelve
    // slots are enough for six tabs; a further one needs a larger array, or at() throws.
    auto& sprite = made.at(static_cast<std::size_t>(tab) * 2 + (selected ? 1 : 0));
    // An empty slot means the icon has not been drawn yet, so just the icons asked for are ever
    // made.
    if (!sprite) sprite = engine::Sprite::fromSvg("tab", drawing(tab, selected), {100, 100});
    return sprite;
}

engine::Sprite door(bool open) {
    static std::array<engine::Sprite, 2> made;
    auto& sprite = made.at(open ? 1 : 0);
    // The size equals the SVG's own width and height of 260 by 360, which keeps the door's
    // proportions.
    if (!sprite) sprite = engine::Sprite::fromSvg(open ? "door_open" : "door_closed", doorDrawing(open), {260, 360});
    return sprite;
}

engine::Sprite glow() {
    // The gradient has faded to nothing at the circle's edge, and the circle just touches the
    // sides of the square, so no border shows.
    static const engine::Sprite sprite = engine::Sprite::fromSvg(
        "glow",
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 400 400"><defs>)~"
        R"~(<radialGradient id="r"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.95"/>)~"
        R"~(<stop offset="0.3" stop-color="#FFF1C0" stop-opacity="0.6"/>)~"
        R"~(<stop offset="1" stop-color="#F2DA90" stop-opacity="0"/></radialGradient></defs>)~"
        R"~(<circle cx="200" cy="200" r="200" fill="url(#r)"/></svg>)~",
        {400, 400});
    return sprite;
}

engine::Sprite starRing() {
    static const engine::Sprite sprite = [] {
        std::string ticks;
        for (int i = 0; i < 72; ++i) {
            // 72 ticks, 5 degrees apart. Every sixth, at each 30 degrees, starts further in, at
            // radius 238 instead of 250; all end at 262. Tick 0 runs from (538, 300) to (562,
            // 300).
            double a = i * 3.14159265 / 36;
            double inner = i % 6 == 0 ? 238 : 250;
            ticks += engine::format(R"~(<path d="M{:.1f} {:.1f} L{:.1f} {:.1f}"/>)~", 300 + inner * std::cos(a),
                                    300 + inner * std::sin(a), 300 + 262 * std::cos(a), 300 + 262 * std::sin(a));
        }
        std::string points;
        for (int i = 0; i < 12; ++i) {
            // Twelve dots, 30 degrees apart, in line with the long ticks. Subtracting a quarter
            // turn puts dot 0 at the top, (300, 95), as y grows downwards.
            double a = i * 3.14159265 / 6 - 3.14159265 / 2;
            points += engine::format(R"~(<circle cx="{:.1f}" cy="{:.1f}" r="5" fill="#FBEBB0"/>)~",
                                     300 + 205 * std::cos(a), 300 + 205 * std::sin(a));
        }
        // The radii are fitted to one another: the ticks end at 262, just inside the outer ring,
        // whose line covers 265 to 271; the dots cover 200 to 210, between the circles at 180 and
        // 230; and the star's points reach 150. Changing one radius means checking its neighbours.
        std::string svg =
            R"~(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="600" viewBox="0 0 600 600"><defs>)~" +
            std::string(kGold) + "</defs>" +
            R"~(<g fill="none" stroke="url(#g)"><circle cx="300" cy="300" r="268" stroke-width="6"/>)~"
            R"~(<circle cx="300" cy="300" r="230" stroke-width="2"/><circle cx="300" cy="300" r="180" )~"
            R"~(stroke-width="1.5" stroke-dasharray="4 8"/><g stroke-width="2.5">)~" +
            ticks + "</g></g>" + points +
            R"~(<path d="M300 150 C308 260 340 292 450 300 C340 308 308 340 300 450 C292 340 260 308 150 300 )~"
            R"~(C260 292 292 260 300 150 Z" fill="url(#g)" fill-opacity="0.9"/></svg>)~";
        return engine::Sprite::fromSvg("star_ring", svg, {600, 600});
    }();
    return sprite;
}

}  // namespace hubart
