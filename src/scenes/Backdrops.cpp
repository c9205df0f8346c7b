/*
 * Builds the backdrops as SVG text on a 1080 by 1920 canvas and turns each into a sprite the first
 * time it is asked for. The pictures come from pairs of functions, one giving the gradient
 * definitions and one the shapes that refer to them by id, which document() joins into one SVG.
 * The hall pair extends the night pair, so a change to the night shows in both. The finished
 * sprites stay in a static array that later calls read.
 */
#include "scenes/Backdrops.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/Format.h"

namespace {

// The same stars on every run.
class Scatter {
public:
    // Steps a linear congruential generator; unsigned overflow wraps modulo 2^32, which is part of
    // the arithmetic. Dropping the low 8 bits leaves 24, which a float holds exactly, so the
    // result is at least 0 and stays below 1.
    float next() {
        _state = _state * 1664525u + 1013904223u;
        return static_cast<float>(_state >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t _state = 20240611u;
};

std::string stars(int count, float top, float bottom) {
    // A fresh generator per call, so equal arguments give equal stars. The numbers are taken in
    // sequence: one more draw in the loop would move the stars after it.
    Scatter rnd;
    std::string out;
    for (int i = 0; i < count; ++i) {
        float x = rnd.next() * 1080, y = top + rnd.next() * (bottom - top);
        // The product of two draws leans towards 0, so small stars outnumber large ones: the
        // radius runs from 1.2 to just under 4.6 but averages about 2.
        float r = 1.2f + rnd.next() * rnd.next() * 3.4f, a = 0.35f + rnd.next() * 0.6f;
        out += engine::format(R"~(<circle cx="{:.0f}" cy="{:.0f}" r="{:.1f}" fill="#FBEBB0" fill-opacity="{:.2f}"/>)~",
                              x, y, r, a);
    }
    // A few brighter stars with rays.
    for (int i = 0; i < 9; ++i) {
        float x = 60 + rnd.next() * 960, y = top + rnd.next() * (bottom - top), s = 10 + rnd.next() * 12;
        // The control points lie close to the centre, which pulls the sides in and leaves four
        // thin rays: with s = 20 the tips are 20 away, the control points 3.2 across and 3.2 up or
        // down.
        float c = s * 0.16f;
        out += engine::format(
            R"~(<path d="M{0:.0f} {1:.0f} Q{2:.1f} {3:.1f} {4:.1f} {5:.0f} Q{2:.1f} {6:.1f} {0:.0f} {7:.1f} )~"
            R"~(Q{8:.1f} {6:.1f} {9:.1f} {5:.0f} Q{8:.1f} {3:.1f} {0:.0f} {1:.0f} Z" fill="#FFF4C8" )~"
            R"~(fill-opacity="0.85"/>)~",
            x, y - s, x + c, y - c, x + s, y, y + c, y + s, x - c, x - s);
    }
    return out;
}

// Three tall pointed windows with their tracery, faint against the sky.
std::string windows() {
    std::string out = R"~(<g fill="url(#glass)" stroke="#3A4596" stroke-opacity="0.55" stroke-width="5">)~";
    for (float cx : {190.f, 540.f, 890.f}) {
        // The middle window is wider and taller. Its arch springs at 230 + 300 * 0.55 = 395 and
        // its tip is at 230 - 300 * 0.25 = 155, so `top` is not the highest point. The exact float
        // comparison works because cx is one of the literals in the list.
        float w = cx == 540.f ? 300.f : 230.f, top = cx == 540.f ? 230.f : 330.f, base = 1180;
        float l = cx - w / 2, r = cx + w / 2;
        out += engine::format(R"~(<path d="M{0} {1} V{2} Q{0} {3} {4} {5} Q{6} {3} {6} {2} V{1} Z"/>)~", l, base,
                              top + w * 0.55f, top + w * 0.05f, cx, top - w * 0.25f, r);
        out += engine::format(R"~(<path d="M{0} {1} V{2} M{3} {4} H{5}" fill="none" stroke-width="3"/>)~", cx, base,
                              top + w * 0.1f, l, top + w * 0.9f, r);
        out += engine::format(R"~(<circle cx="{}" cy="{}" r="{}" fill="none" stroke-width="3"/>)~", cx, top + w * 0.35f,
                              w * 0.2f);
    }
    return out + "</g>";
}

std::string night() {
    return R"~(<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">)~"
           R"~(<stop offset="0" stop-color="#1D2766"/><stop offset="0.45" stop-color="#0E1238"/>)~"
           R"~(<stop offset="1" stop-color="#0B0A26"/></linearGradient>)~"
           R"~(<linearGradient id="glass" x1="0" y1="0" x2="0" y2="1">)~"
           R"~(<stop offset="0" stop-color="#2B3480" stop-opacity="0.45"/>)~"
           R"~(<stop offset="1" stop-color="#12163F" stop-opacity="0.1"/></linearGradient>)~"
           R"~(<radialGradient id="glow" cx="0.5" cy="0.22" r="0.55">)~"
           R"~(<stop offset="0" stop-color="#5E6BD6" stop-opacity="0.42"/>)~"
           R"~(<stop offset="1" stop-color="#5E6BD6" stop-opacity="0"/></radialGradient>)~"
           R"~(<radialGradient id="floor" cx="0.5" cy="1.05" r="0.7">)~"
           R"~(<stop offset="0" stop-color="#2B3480" stop-opacity="0.35"/>)~"
           R"~(<stop offset="1" stop-color="#0B0A26" stop-opacity="0"/></radialGradient>)~";
}

std::string nightBody() {
    // Later shapes cover earlier ones. Stars reach down to 1250, past the window base at 1180, and
    // the dark rectangle that starts at 1180 dims those on the floor.
    return R"~(<rect width="1080" height="1920" fill="url(#sky)"/><rect width="1080" height="1920" fill="url(#glow)"/>)~" +
           windows() + stars(90, 20, 1250) +
           R"~(<rect y="1180" width="1080" height="740" fill="#0B0A26" fill-opacity="0.55"/>)~"
           R"~(<rect width="1080" height="1920" fill="url(#floor)"/>)~";
}

// A drape of the curtain, hung from the rod at `x`, `width` wide, falling in folds to the floor.
std::string drape(float x, float width, bool left) {
    std::string out;
    // `x` is the outer edge and dir points inwards, so one set of formulas gives both sides,
    // mirrored: x = 0 with width 210 spans 0 to 210, x = 1080 spans 1080 down to 870.
    float dir = left ? 1.f : -1.f;
    out += engine::format(R"~(<path d="M{0} 0 H{1} C{2} 500 {3} 1100 {4} 1920 H{0} Z" fill="url(#wine)"/>)~", x,
                          x + dir * width, x + dir * width * 0.55f, x + dir * width * 0.8f, x + dir * width * 0.62f);
    for (int i = 1; i <= 4; ++i) {
        float fx = x + dir * width * i / 5.f;
        out += engine::format(
            R"~(<path d="M{0} 0 C{1} 640 {2} 1280 {3} 1920" fill="none" stroke="#3E0619" stroke-opacity="0.55" )~"
            R"~(stroke-width="{4}"/>)~",
            fx, fx - dir * 14, fx + dir * 10, fx - dir * width * 0.12f, 9 - i);
    }
    // A gold tie-back and its tassel.
    float tx = x + dir * width * 0.62f;
    out +=
        engine::format(R"~(<path d="M{0} 1040 Q{1} 1070 {2} 1040" fill="none" stroke="#D9B45A" stroke-width="10"/>)~",
                       x, (x + tx) / 2, tx);
    out +=
        engine::format(R"~(<path d="M{0} 1040 l-14 70 h28 z" fill="#D9B45A" stroke="#8A6424" stroke-width="2"/>)~", tx);
    return out;
}

std::string hall() {
    return night() + R"~(<linearGradient id="wine" x1="0" y1="0" x2="1" y2="0">)~"
                     R"~(<stop offset="0" stop-color="#5E0E2C"/><stop offset="0.5" stop-color="#A82A52"/>)~"
                     R"~(<stop offset="1" stop-color="#5E0E2C"/></linearGradient>)~"
                     R"~(<linearGradient id="rod" x1="0" y1="0" x2="0" y2="1">)~"
                     R"~(<stop offset="0" stop-color="#FBEBB0"/><stop offset="0.5" stop-color="#D9B45A"/>)~"
                     R"~(<stop offset="1" stop-color="#8A6424"/></linearGradient>)~";
}

std::string hallBody() {
    std::string swag;
    // Six swags of 180 fill the 1080 width. Each hangs to y = 95, halfway between its ends at 40
    // and its control point at 150.
    for (int i = 0; i < 6; ++i)
        swag +=
            engine::format(R"~(<path d="M{0} 40 Q{1} 150 {2} 40" fill="#A82A52" stroke="#5E0E2C" stroke-width="4"/>)~",
                           i * 180, i * 180 + 90, i * 180 + 180);
    // The moon in the middle window, between the curtains.
    const char* moon =
        R"~(<path d="M600 380 A78 78 0 1 0 676 492 A62 62 0 0 1 600 380 Z" fill="#FBEBB0" fill-opacity="0.92"/>)~";
    // The rod comes last, since its band from 26 to 48 hides the upper edges of the swags at 40.
    return nightBody() + moon + drape(0, 210, true) + drape(1080, 210, false) + swag +
           R"~(<rect y="26" width="1080" height="22" fill="url(#rod)"/>)~";
}

std::string felt() {
    return R"~(<radialGradient id="felt" cx="0.5" cy="0.55" r="0.75">)~"
           R"~(<stop offset="0" stop-color="#257A74"/><stop offset="0.7" stop-color="#14505A"/>)~"
           R"~(<stop offset="1" stop-color="#0B3340"/></radialGradient>)~";
}

std::string feltBody() {
    return R"~(<rect width="1080" height="1920" fill="url(#felt)"/>)~"
           R"~(<ellipse cx="540" cy="1060" rx="470" ry="600" fill="none" stroke="#D9B45A" stroke-opacity="0.5" )~"
           R"~(stroke-width="4"/><ellipse cx="540" cy="1060" rx="440" ry="570" fill="none" stroke="#D9B45A" )~"
           R"~(stroke-opacity="0.25" stroke-width="2"/>)~";
}

std::string document(const std::string& defs, const std::string& body) {
    return R"~(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" viewBox="0 0 1080 1920"><defs>)~" +
           defs + "</defs>" + body + "</svg>";
}

}  // namespace

engine::Sprite backdropSprite(Backdrop backdrop) {
    static std::array<engine::Sprite, 3> made;
    // None has to leave first: its value 3 lies past the array, where at() would throw. A new
    // backdrop needs its place before None, a larger array and a branch below, as the last branch
    // takes whatever is left.
    if (backdrop == Backdrop::None) return {};
    auto& sprite = made.at(static_cast<std::size_t>(backdrop));
    if (sprite) return sprite;
    std::string svg = backdrop == Backdrop::Night  ? document(night(), nightBody())
                      : backdrop == Backdrop::Hall ? document(hall(), hallBody())
                                                   : document(felt(), feltBody());
    sprite = engine::Sprite::fromSvg("backdrop", svg, {1080, 1920});
    return sprite;
}
