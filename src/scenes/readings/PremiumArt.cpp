/*
 * Makes the art that the premium panels share: two helpers place picture nodes, and three draw SVG
 * text into sprites. The night sky and the seal take no arguments, so each is drawn at the first
 * call, kept in a function-local static and handed out again afterwards. The rule depends on its
 * width and is drawn anew at each call. The gold gradient is one piece of SVG text, put into the
 * defs of the seal and the rule, where shapes reach it as url(#gold).
 */
#include <cmath>
#include <numbers>
#include <string>

#include "core/media/VideoHelpers.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "readings/daily/PartnerFaceOffset.h"
#include "readings/result/BundleImage.h"
#include "scenes/readings/PremiumParts.h"

namespace premium {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The text goes into the SVG as a format argument, inside a defs element. A drawing that fills or
// strokes with url(#gold) must include it, since each SVG is a document of its own.
const char* kGold =
    R"~(<linearGradient id="gold" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#FBEBB0"/>)~"
    R"~(<stop offset="0.45" stop-color="#D9B45A"/><stop offset="1" stop-color="#8A6424"/></linearGradient>)~";

}  // namespace

// The scale sits on the anchor and the offset on its child, so the offset shrinks with the
// picture: at scale 0.8 the picture moves down by 0.8 times kFaceAboveCentre. The returned image
// belongs to the child and has no sprite set here.
engine::Image& standingPortrait(Node parent, Vec2 at, float scale) {
    Node anchor = kit::place(parent, "PortraitAnchor", {1400, 2560}, at);
    anchor->transform.scale = {scale, scale};
    // The panels move the picture from here by his face or foot offset.
    Node picture = kit::place(anchor, "Portrait", {1400, 2560}, Vec2{0, -PartnerFaceOffset::kFaceAboveCentre});
    auto& image = picture.add<engine::Image>();
    image.raycastTarget = false;
    picture.add<BundleImage>();
    return image;
}

Node videoImage(Node parent, std::string name, engine::VideoPlayer& player) {
    Node video = kit::place(parent, std::move(name), theme::size::canvas, Vec2{});
    auto& picture = video.add<engine::RawImage>(InitVideoPlayer::RenderTexture());
    picture.raycastTarget = false;
    // The picture stays clear until the clip really plays, so that no picture of another clip shows first.
    auto& check = video.add<VideoPlayCheck>();
    // The check keeps the player's address, so the player has to live as long as this node is in
    // use.
    check.videoPlayer = &player;
    check.renderImage = &picture;
    check.startFadeTime = 0.3f;
    return video;
}

engine::Sprite nightSky() {
    static const engine::Sprite sprite = [] {
        std::string stars;
        // A fixed seed gives the same sky at each run. The unsigned arithmetic wraps by
        // definition; dropping the low 8 bits of a 32-bit state leaves 24 bits, which a float
        // holds exactly, so the quotient stays at or above 0 and below 1.
        unsigned state = 9157u;
        auto next = [&state] {
            state = state * 1664525u + 1013904223u;
            return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < 90; ++i) {
            // Each declarator is finished before the next begins, so the draws go to x, y, radius
            // and opacity in that order. As arguments of one call their order would not be fixed.
            // The radius runs from 0.8 to 3.0 and the opacity from 0.25 to 0.85.
            float x = next() * 1080, y = next() * 1920, r = 0.8f + next() * 2.2f, o = 0.25f + next() * 0.6f;
            stars += engine::format(R"~(<circle cx="{:.0f}" cy="{:.0f}" r="{:.1f}" fill="#FBEBB0" opacity="{:.2f}"/>)~",
                                    x, y, r, o);
        }
        std::string svg = engine::format(
            R"~(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" viewBox="0 0 1080 1920"><defs>
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0B0A26"/>
<stop offset="0.45" stop-color="#1A0F3C"/><stop offset="1" stop-color="#0C0420"/></linearGradient>
<radialGradient id="veil" cx="0.5" cy="0.42" r="0.55"><stop offset="0" stop-color="#5E2A7A" stop-opacity="0.55"/>
<stop offset="0.6" stop-color="#2B1650" stop-opacity="0.25"/><stop offset="1" stop-color="#0B0A26" stop-opacity="0"/>
</radialGradient></defs><rect width="1080" height="1920" fill="url(#sky)"/>
<rect width="1080" height="1920" fill="url(#veil)"/>{}</svg>)~",
            stars);
        return engine::Sprite::fromSvg("premium_sky", svg, {1080, 1920});
    }();
    return sprite;
}

engine::Sprite sealSprite() {
    static const engine::Sprite sprite = [] {
        std::string ticks, stars;
        for (int i = 0; i < 72; ++i) {
            // Ticks stand 5 degrees apart. Each sixth one, at 0, 30, 60 degrees and so on, starts
            // at radius 330 instead of 352; both lengths fit between the rings at 324 and 376.
            float a = kPi * i / 36, r1 = i % 6 == 0 ? 330 : 352, r2 = 372;
            ticks +=
                engine::format(R"~(<line x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}"/>)~", 400 + r1 * std::cos(a),
                               400 + r1 * std::sin(a), 400 + r2 * std::cos(a), 400 + r2 * std::sin(a));
        }
        for (int i = 0; i < 12; ++i) {
            // The added kPi / 12 turns the small diamonds by 15 degrees, midway between the long
            // ticks. The first lands near (690, 478), at radius 300 between the ring at 324 and
            // the dashed one at 260.
            float a = kPi * i / 6 + kPi / 12, r = 300;
            float cx = 400 + r * std::cos(a), cy = 400 + r * std::sin(a);
            stars +=
                engine::format(R"~(<path d="M{0:.1f} {1:.1f} L{2:.1f} {3:.1f} L{0:.1f} {4:.1f} L{5:.1f} {3:.1f} Z"/>)~",
                               cx, cy - 13, cx + 5, cy, cy + 13, cx - 5);
        }
        // Two squares turned against each other make the eight-pointed star at the heart of the seal.
        std::string svg = engine::format(
            R"~(<svg xmlns="http://www.w3.org/2000/svg" width="800" height="800" viewBox="0 0 800 800"><defs>{}
<radialGradient id="core" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFF6D6" stop-opacity="0.5"/>
<stop offset="1" stop-color="#D9B45A" stop-opacity="0"/></radialGradient></defs>
<circle cx="400" cy="400" r="390" fill="none" stroke="url(#gold)" stroke-width="5"/>
<circle cx="400" cy="400" r="376" fill="none" stroke="#FBEBB0" stroke-opacity="0.5" stroke-width="1.5"/>
<circle cx="400" cy="400" r="324" fill="none" stroke="url(#gold)" stroke-width="3"/>
<g stroke="#D9B45A" stroke-width="2.5" stroke-linecap="round">{}</g>
<g fill="#FBEBB0" opacity="0.85">{}</g>
<circle cx="400" cy="400" r="260" fill="none" stroke="#D9B45A" stroke-opacity="0.6" stroke-width="1.5"
 stroke-dasharray="4 10"/>
<g fill="none" stroke="url(#gold)" stroke-width="3">
<rect x="230" y="230" width="340" height="340"/><rect x="230" y="230" width="340" height="340"
 transform="rotate(45 400 400)"/></g>
<circle cx="400" cy="400" r="150" fill="url(#core)"/>
<path d="M400 250 L425 375 L550 400 L425 425 L400 550 L375 425 L250 400 L375 375 Z" fill="url(#gold)"/>
<circle cx="400" cy="400" r="18" fill="#FFF6D6"/></svg>)~",
            kGold, ticks, stars);
        return engine::Sprite::fromSvg("premium_seal", svg, {800, 800});
    }();
    return sprite;
}

engine::Sprite rule(float width) {
    // For a width of 600 the bars run from 8 to 274 and from 326 to 592, the diamond from 286 to
    // 314, and the dots sit at 266 and 334. The width must be well above 68, or the left bar has
    // no length.
    float w = width, half = width / 2;
    std::string svg = engine::format(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="{0:.0f}" height="30" viewBox="0 0 {0:.0f} 30"><defs>{1}
</defs><path d="M8 15 L{2:.0f} 14 L{2:.0f} 16 Z M{3:.0f} 14 L{4:.0f} 15 L{3:.0f} 16 Z" fill="url(#gold)"/>
<path d="M{5:.0f} 4 L{6:.0f} 15 L{5:.0f} 26 L{7:.0f} 15 Z" fill="url(#gold)"/>
<circle cx="{8:.0f}" cy="15" r="3" fill="#D9B45A"/><circle cx="{9:.0f}" cy="15" r="3" fill="#D9B45A"/></svg>)~",
        w, kGold, half - 26, half + 26, w - 8, half, half + 14, half - 14, half - 34, half + 34);
    return engine::Sprite::fromSvg(engine::format("premium_rule_{:.0f}", width), svg, {width, 30});
}

}  // namespace premium
