/*
 * Draws the title's cat as SVG text and turns it into sprites and looping animation states. The
 * walk and the sleep each have one function that takes a single number, and calling it with two
 * values gives the two pictures of a clip. Both functions open with the same header and fur group,
 * and shapes added later paint over earlier ones. The finished controller and the standing sprite
 * are kept after the first request.
 */
#include "scenes/startup/TitleCatArt.h"

#include <fmt/format.h>

#include <string>

#include "engine/gfx/Sprite.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"

namespace {

// The same size is written out as width, height and viewBox in kHead, so a change here has to be
// made there too.
constexpr float kWidth = 240;
constexpr float kHeight = 180;

// Night-black fur lit faintly from above, gold eyes and the wine bow of the house.
const char* kHead = R"~(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="180" viewBox="0 0 240 180">)~"
                    R"~(<defs><linearGradient id="fur" x1="0" y1="0" x2="0" y2="1">)~"
                    R"~(<stop offset="0" stop-color="#2C2958"/><stop offset="1" stop-color="#0C0A1F"/>)~"
                    R"~(</linearGradient></defs>)~";

// Opens a group that each pose must close itself with "</g>" once its furry parts are drawn.
const char* kFur = R"~(<g fill="url(#fur)" stroke="#4D4990" stroke-width="2" stroke-linejoin="round">)~";

const char* kBow = R"~(<path d="M60 99 L47 90 L47 108 Z M60 99 L73 90 L73 108 Z" fill="#A82A52"/>)~"
                   R"~(<circle cx="60" cy="99" r="4.5" fill="#D9B45A"/>)~";

// The bar runs from y -4 to 44 around its own origin, so it turns about a point just below its
// top, as at a hip. With y pointing down, a positive turn swings the foot to the left, towards the
// head.
std::string leg(float x, float y, float turn) {
    return fmt::format(
        R"~(<rect x="-7.5" y="-4" width="15" height="48" rx="7.5" transform="translate({} {}) rotate({})"/>)~", x, y,
        turn);
}

// Standing, a stride of the legs one way or the other.
std::string walking(float stride) {
    std::string svg = kHead;
    svg += kFur;
    svg += R"~(<path d="M172 100 C206 96 218 60 203 28 C199 20 189 22 192 31 C203 58 194 80 170 87 Z"/>)~";
    // Legs of opposite sign cross: a stride of 14 turns the legs at 150 and 101 by -14 and those
    // at 166 and 84 by 14. This pair is drawn before the body, which covers its tops.
    svg += leg(150, 118, -stride) + leg(166, 116, stride);
    svg +=
        R"~(<path d="M60 96 C70 77 112 71 152 77 C182 82 190 106 178 122 C166 137 118 138 88 132 C68 128 56 112 60 96 Z"/>)~";
    svg += leg(84, 120, stride) + leg(101, 120, -stride);
    svg += R"~(<path d="M34 56 L32 24 L56 44 Z"/><path d="M64 43 L88 25 L88 58 Z"/>)~";
    svg += R"~(<path d="M28 72 C28 52 43 41 60 41 C79 41 92 54 92 72 C92 90 77 101 60 101 C42 101 28 90 28 72 Z"/>)~";
    // The fur group ends before the face, since the eyes and the bow set no stroke and would
    // inherit the fur's outline.
    svg += "</g>";
    svg +=
        R"~(<ellipse cx="47" cy="70" rx="5.5" ry="6.5" fill="#F2DA90"/><ellipse cx="71" cy="70" rx="5.5" ry="6.5" fill="#F2DA90"/>)~";
    svg +=
        R"~(<ellipse cx="46" cy="70" rx="1.8" ry="5" fill="#1B1732"/><ellipse cx="70" cy="70" rx="1.8" ry="5" fill="#1B1732"/>)~";
    svg +=
        R"~(<path d="M56 82 L60 85 L64 82" fill="none" stroke="#8E90C8" stroke-width="1.6" stroke-linecap="round"/>)~";
    svg += kBow;
    return svg + "</svg>";
}

// Curled up, with a drift of z's that rises between the two pictures.
std::string sleeping(float rise) {
    std::string svg = kHead;
    svg += kFur;
    svg += R"~(<ellipse cx="122" cy="138" rx="72" ry="33"/>)~";
    svg += R"~(<path d="M190 138 C206 162 152 176 100 170 C88 169 88 160 100 160 C142 162 178 158 182 140 Z"/>)~";
    svg += R"~(<path d="M44 120 L42 90 L62 108 Z"/><path d="M72 106 L90 90 L94 118 Z"/>)~";
    svg += R"~(<ellipse cx="68" cy="132" rx="32" ry="27"/>)~";
    svg += "</g>";
    svg += R"~(<g fill="none" stroke="#F2DA90" stroke-width="2.6" stroke-linecap="round">)~"
           R"~(<path d="M50 130 Q56 136 62 130"/><path d="M72 130 Q78 136 84 130"/></g>)~";
    // The shape of kBow moved by (8, 62), from a centre of (60, 99) to (68, 161); a new form or
    // colour belongs in both.
    svg += R"~(<path d="M68 161 L55 152 L55 170 Z M68 161 L81 152 L81 170 Z" fill="#A82A52"/>)~"
           R"~(<circle cx="68" cy="161" r="4.5" fill="#D9B45A"/>)~";
    // SVG's y grows downwards, so subtracting the rise lifts the z's: their tops lie at 92, 70 and
    // 52 for 0, and at 84, 62 and 44 for 8.
    svg += fmt::format(R"~(<g fill="none" stroke="#FBEBB0" stroke-linejoin="round" stroke-linecap="round">)~"
                       R"~(<path d="M112 {0} h14 l-14 16 h14" stroke-width="3"/>)~"
                       R"~(<path d="M134 {1} h10 l-10 11 h10" stroke-width="2.4" stroke-opacity="0.8"/>)~"
                       R"~(<path d="M150 {2} h7 l-7 8 h7" stroke-width="2" stroke-opacity="0.6"/></g>)~",
                       92 - rise, 70 - rise, 52 - rise);
    return svg + "</svg>";
}

engine::Sprite picture(const char* name, const std::string& svg) {
    return engine::Sprite::fromSvg(name, svg, {kWidth, kHeight});
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> titleCatMotion() {
    // Built on the first call and shared by later ones, so the four SVG pictures are made once.
    static const auto controller = [] {
        auto walk = std::make_shared<engine::AnimationClip>("walk", 0.5f);
        // The second picture comes at 0.25 of a 0.5 clip, giving both strides equal time in the
        // loop; the sleep does the same with 1 of 2.
        walk->sprites("", {{0.f, picture("cat_walk_0", walking(14))}, {0.25f, picture("cat_walk_1", walking(-14))}});
        auto sleep = std::make_shared<engine::AnimationClip>("sleep", 2.f);
        sleep->sprites("", {{0.f, picture("cat_sleep_0", sleeping(0))}, {1.f, picture("cat_sleep_1", sleeping(8))}});
        auto made = std::make_shared<engine::AnimatorController>();
        made->state({.name = "walk", .clip = walk, .loop = true}).state({.name = "sleep", .clip = sleep, .loop = true});
        return made;
    }();
    return controller;
}

// A stride of 0 leaves the four legs upright in the walking pose.
engine::Sprite titleCatStanding() {
    static const engine::Sprite standing = picture("cat_stand", walking(0));
    return standing;
}
