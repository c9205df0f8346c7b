/*
 * Supplies the pieces that reading screens have in common, in three groups. The first draws
 * pictures as SVG text and turns them into sprites; those without parameters are drawn on first
 * use and kept in function statics, while the cameo ring depends on its colours and is drawn on
 * each call. The second places pictures from the content bundles, using nested nodes so that a
 * partner's face rather than the picture's centre lands on the wanted point. The third sets up a
 * screen's surroundings: the app state, the header, the hearts and the cat for the dialogs.
 */
#include "scenes/readings/ReadingPieces.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

#include "core/media/Resources.h"
#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "engine/base/Format.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "readings/daily/FortunePointChange.h"
#include "readings/daily/PartnerFaceOffset.h"
#include "readings/result/BundleImage.h"
#include "readings/result/LuckyJewel.h"
#include "readings/result/ResultWidgets.h"
#include "scenes/home/CatGuide.h"
#include "scenes/readings/FortuneResultPage.h"

namespace reading {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A star of `points` rays between two radii, as an SVG path.
std::string starPath(float cx, float cy, float outer, float inner, int points, float turn = 0) {
    // The vertices alternate between the outer and the inner radius, which makes two for each ray.
    // SVG's y axis points down, so the -kPi / 2 puts the first ray at the top: starPath(200, 350,
    // 98, 26, 8) has 16 vertices, 22.5 degrees apart, starting at (200, 252).
    std::string d;
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 == 0 ? outer : inner;
        float a = turn + kPi * i / points - kPi / 2;
        d += engine::format("{}{:.1f} {:.1f} ", i == 0 ? "M" : "L", cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return d + "Z";
}

// A crescent opening to the right, centred on (cx, cy).
std::string crescent(float cx, float cy, float r) {
    // Two arcs share the same end points and both bow to the left; the shape is what lies between
    // them. For r = 30 the tips are 9 to the right of cx and 28.5 above and below cy, which puts
    // them almost exactly on the circle of radius r around the centre.
    return engine::format(
        "M{0:.1f} {1:.1f} A{2:.1f} {2:.1f} 0 1 0 {0:.1f} {3:.1f} A{4:.1f} {4:.1f} 0 1 1 {0:.1f} {1:.1f} Z",
        cx + r * 0.3f, cy - r * 0.95f, r, cy + r * 0.95f, r * 0.78f);
}

// The same scattered stars every time.
class Scatter {
public:
    float next() {
        // The unsigned arithmetic wraps on overflow, which is well defined and part of the
        // generator.
        _state = _state * 1664525u + 1013904223u;
        // Dropping the low 8 bits removes the least random ones and leaves 24, which a float holds
        // exactly. The result is therefore at least 0 and always below 1.
        return static_cast<float>(_state >> 8) / static_cast<float>(1u << 24);
    }

private:
    // The fixed start value is what makes each new Scatter repeat the same sequence.
    std::uint32_t _state = 7301u;
};

// Spliced into the defs of a drawing, where shapes refer to it as url(#gold). A drawing that uses
// that name has to include this text.
const char* kGold =
    R"~(<linearGradient id="gold" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#FBEBB0"/>)~"
    R"~(<stop offset="0.45" stop-color="#D9B45A"/><stop offset="1" stop-color="#8A6424"/></linearGradient>)~";

}  // namespace

engine::Sprite cardBackSprite() {
    // The drawing is built and converted once, on the first call; later calls return the stored
    // sprite.
    static const engine::Sprite sprite = [] {
        // The placeholders are filled in order: the gold gradient, the large star, the small star,
        // the upper and the lower crescent, then the dots. Later shapes paint over earlier ones,
        // so moving a line changes what is covered.
        std::string svg = engine::format(
            R"~(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="700" viewBox="0 0 400 700"><defs>{}
<linearGradient id="navy" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#2B3480"/>
<stop offset="0.55" stop-color="#1D2766"/><stop offset="1" stop-color="#0E1238"/></linearGradient>
<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FBEBB0" stop-opacity="0.45"/>
<stop offset="1" stop-color="#FBEBB0" stop-opacity="0"/></radialGradient></defs>
<rect x="5" y="5" width="390" height="690" rx="26" fill="url(#navy)" stroke="url(#gold)" stroke-width="9"/>
<rect x="28" y="28" width="344" height="644" rx="14" fill="none" stroke="#D9B45A" stroke-width="3"/>
<rect x="40" y="40" width="320" height="620" rx="9" fill="none" stroke="#D9B45A" stroke-opacity="0.45" stroke-width="1.5"/>
<circle cx="200" cy="350" r="160" fill="url(#glow)"/>
<circle cx="200" cy="350" r="120" fill="none" stroke="#D9B45A" stroke-width="3"/>
<circle cx="200" cy="350" r="106" fill="none" stroke="#D9B45A" stroke-opacity="0.7" stroke-width="2" stroke-dasharray="3 9"/>
<path d="{}" fill="url(#gold)" stroke="#8A6424" stroke-width="1.5"/>
<path d="{}" fill="#FBEBB0" fill-opacity="0.9"/>
<path d="{}" fill="url(#gold)"/><path d="{}" fill="url(#gold)" transform="rotate(180 200 590)"/>
<g fill="#D9B45A">{}</g></svg>)~",
            kGold, starPath(200, 350, 98, 26, 8), starPath(200, 350, 34, 10, 4, kPi / 4), crescent(200, 112, 30),
            crescent(200, 590, 30), [] {
                std::string dots;
                // The first element spells out the pair type, which lets the others be plain
                // braces. The four points mirror each other about the card's centre at (200, 350).
                for (auto [x, y] : {std::pair{70.f, 70.f}, {330.f, 70.f}, {70.f, 630.f}, {330.f, 630.f}})
                    dots += engine::format(R"~(<path d="{}"/>)~", starPath(x, y, 14, 4, 4));
                // Twelve dots, 30 degrees apart, on a circle of radius 138, just outside the ring
                // of radius 120.
                for (int i = 0; i < 12; ++i) {
                    float a = kPi * i / 6;
                    dots += engine::format(R"~(<circle cx="{:.1f}" cy="{:.1f}" r="3"/>)~", 200 + 138 * std::cos(a),
                                           350 + 138 * std::sin(a));
                }
                return dots;
            }());
        return engine::Sprite::fromSvg("card_back_drawn", svg, {400, 700});
    }();
    return sprite;
}

engine::Sprite veilSprite() {
    static const engine::Sprite sprite = [] {
        Scatter rnd;
        std::string stars;
        for (int i = 0; i < 70; ++i) {
            // The order of the draws fixes the pattern, so an extra call to next() would shift all
            // later stars. Multiplying two draws favours small values and so small stars: two
            // draws of 0.5 give a radius of 1.75, and the radius stays below 4.
            float x = rnd.next() * 1080, y = rnd.next() * 1920, r = 1 + rnd.next() * rnd.next() * 3;
            stars += engine::format(R"~(<circle cx="{:.0f}" cy="{:.0f}" r="{:.1f}" fill-opacity="{:.2f}"/>)~", x, y, r,
                                    0.25f + rnd.next() * 0.5f);
        }
        std::string svg = engine::format(
            R"~(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" viewBox="0 0 1080 1920"><defs>
<radialGradient id="v" cx="0.5" cy="0.46" r="0.75"><stop offset="0" stop-color="#2B3480" stop-opacity="0.72"/>
<stop offset="0.45" stop-color="#12163F" stop-opacity="0.9"/><stop offset="1" stop-color="#05041A" stop-opacity="0.98"/>
</radialGradient></defs><rect width="1080" height="1920" fill="url(#v)"/><g fill="#FBEBB0">{}</g></svg>)~",
            stars);
        return engine::Sprite::fromSvg("reading_veil", svg, {1080, 1920});
    }();
    return sprite;
}

engine::Sprite cameoRing(engine::Color top, engine::Color bottom) {
    auto hex = [](engine::Color c) {
        // Expects components from 0 to 1, since a larger or negative value would not fit the two
        // hex digits. A value of 0.5 becomes 127.5, rounds to 128 and prints as 80.
        auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
        return engine::format("#{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
    };
    // The even-odd rule turns the circle inside the square into a hole. Its arc ends at 120.01 and
    // not at 120 because SVG leaves out an arc whose two ends coincide; Z closes the tiny gap. The
    // gold stroke covers radii 105.5 to 114.5 and so hides the hole's edge at 112.
    std::string svg = engine::format(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240" viewBox="0 0 240 240"><defs>{}
<linearGradient id="surface" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{}"/>
<stop offset="1" stop-color="{}"/></linearGradient></defs>
<path d="M0 0 H240 V240 H0 Z M120 8 A112 112 0 1 0 120.01 8 Z" fill="url(#surface)" fill-rule="evenodd"/>
<circle cx="120" cy="120" r="110" fill="none" stroke="url(#gold)" stroke-width="9"/>
<circle cx="120" cy="120" r="101" fill="none" stroke="#FBEBB0" stroke-opacity="0.8" stroke-width="2"/>
<path d="{}" fill="url(#gold)"/></svg>)~",
        kGold, hex(top), hex(bottom), starPath(120, 12, 14, 4, 4));
    return engine::Sprite::fromSvg("cameo_ring", svg, {240, 240});
}

engine::Sprite jewelSprite() {
    return LuckyJewel();
}

engine::Sprite haloSprite() {
    static const engine::Sprite sprite = [] {
        std::string rays;
        for (int i = 0; i < 24; ++i) {
            // A ray every 15 degrees. w is half a ray's width in radians, about 2.6 degrees, so
            // each ray spans about 5 degrees and leaves about 10 open before the next.
            float a = kPi * i / 12, w = 0.045f;
            rays +=
                engine::format(R"~(<path d="M300 300 L{:.1f} {:.1f} L{:.1f} {:.1f} Z"/>)~", 300 + 300 * std::cos(a - w),
                               300 + 300 * std::sin(a - w), 300 + 300 * std::cos(a + w), 300 + 300 * std::sin(a + w));
        }
        std::string svg = engine::format(
            R"~(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="600" viewBox="0 0 600 600"><defs>
<radialGradient id="h" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFE9A8" stop-opacity="0.85"/>
<stop offset="0.35" stop-color="#F2DA90" stop-opacity="0.35"/><stop offset="1" stop-color="#D9B45A" stop-opacity="0"/>
</radialGradient><radialGradient id="r" cx="0.5" cy="0.5" r="0.5"><stop offset="0.2" stop-color="#FBEBB0" stop-opacity="0.35"/>
<stop offset="1" stop-color="#FBEBB0" stop-opacity="0"/></radialGradient></defs>
<g fill="url(#r)">{}</g><circle cx="300" cy="300" r="300" fill="url(#h)"/></svg>)~",
            rays);
        return engine::Sprite::fromSvg("reading_halo", svg, {600, 600});
    }();
    return sprite;
}

Node bundleImage(Node parent, std::string name, std::string bundle, std::string asset, Box box) {
    Node made = kit::place(parent, std::move(name), box.size, box.at);
    auto& picture = made.add<engine::Image>();
    // A picture whose proportions differ from the box is fitted without being stretched.
    picture.preserveAspect = true;
    // Lets a press reach what lies underneath, such as a card whose button sits on the parent.
    picture.raycastTarget = false;
    made.add<BundleImage>(std::move(bundle), std::move(asset));
    return made;
}

engine::Image& partnerPortrait(Node parent, Vec2 face, float scale) {
    // The anchor stands on the face and carries the scale, while the picture inside is shifted
    // down by the height of the face above its centre. Scaling therefore happens about the face,
    // which stays at the given point for every scale; with the scale on the picture itself, the
    // face would drift as it changed.
    Node anchor = kit::place(parent, "PortraitAnchor", {1400, 2560}, face);
    anchor->transform.scale = {scale, scale};
    Node picture = kit::place(anchor, "Portrait", {1400, 2560}, Vec2{0, -PartnerFaceOffset::kFaceAboveCentre});
    auto& image = picture.add<engine::Image>();
    image.raycastTarget = false;
    picture.add<BundleImage>();
    picture.add<PartnerFaceOffset>();
    return image;
}

engine::Image& cameo(Node parent, Box box, float scale, engine::Color top, engine::Color bottom) {
    // The window stops a little inside the ring's square, where the ring is solid: at the square's own edge its
    // smoothed pixels would let a thread of the portrait through.
    constexpr float kInside = 115.f / 120.f;
    // For a 240 wide box the window is 230 wide, so it reaches 115 from the centre. The ring's
    // hole has a radius of 112 and fits wholly inside, so the crop does not cut into the round
    // opening.
    Node window = kit::place(parent, "Cameo", box.size * kInside, box.at);
    window.add<engine::RectMask>();
    engine::ShapeStyle sky{.kind = engine::ShapeKind::Ellipse,
                           .fill = {engine::palette::navyLight, engine::palette::navyDeep}};
    kit::place(window, "Sky", box.size * kInside, Vec2{})
        .add<engine::Image>(kit::shapeSprite(sky, box.size * kInside))
        .raycastTarget = false;
    // The same nesting as in partnerPortrait: the scale sits on the outer node, so the face stays
    // on the window's centre.
    Node face = kit::place(window, "Face", {1400, 2560}, Vec2{});
    face->transform.scale = {scale, scale};
    Node picture = kit::place(face, "Picture", {1400, 2560}, Vec2{0, -PartnerFaceOffset::kFaceAboveCentre});
    auto& image = picture.add<engine::Image>();
    image.raycastTarget = false;
    picture.add<BundleImage>();
    // Has to be added last. The mask crops only to a square, and it is the ring lying over the
    // portrait that covers the corners and makes the window look round.
    kit::place(window, "Ring", box.size, Vec2{}).add<engine::Image>(cameoRing(top, bottom)).raycastTarget = false;
    return image;
}

// The node stays at scale zero, and so invisible, until the caller enables the returned animator.
engine::Animator& popIn(Node node, float delay) {
    auto pop = std::make_shared<engine::AnimationClip>("Pop");
    // The second zero key holds the object shut until the delay is over; without it the growth
    // would start at once. With a delay of 0.2 it opens at 0.2, overshoots to 1.12 at 0.55 and
    // settles at 1 at 0.75.
    pop->scale("", {{0, {0, 0}},
                    {delay, {0, 0}, engine::Ease::Out},
                    {delay + 0.35f, {1.12f, 1.12f}, engine::Ease::InOut},
                    {delay + 0.55f, {1, 1}}});
    auto breathe = std::make_shared<engine::AnimationClip>("Breathe");
    // Starts and ends at scale 1, which is also where Pop ends, so neither the change of state nor
    // the loop makes a jump.
    breathe->scale("", {{0, {1, 1}, engine::Ease::InOut}, {1.6f, {1.04f, 1.04f}, engine::Ease::InOut}, {3.2f, {1, 1}}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->state({.name = "Pop", .clip = pop})
        .state({.name = "Breathe", .clip = breathe, .loop = true})
        .transition({.from = "Pop", .to = "Breathe", .exitTime = 1.f});
    node->transform.scale = {0, 0};
    auto& animator = node.add<engine::Animator>(controller);
    animator.setEnabled(false);
    return animator;
}

void appState(engine::Scene& scene) {
    // Each call adds another AppSetting object, so call this once for a scene.
    auto& state = kit::sceneRoot(scene).addChild("AppSetting").add<AppSetting>();
    state.jsonCharText = Resources::LoadText("Json/CharacterList");
    state.jsonProfileText = Resources::LoadText("Json/ProfileList");
    state.jsonProfileNameText = Resources::LoadText("Json/ProfileNameList");
}

void catForTheReward(engine::Scene& scene) {
    // The service may live in this scene or in the persistent one, so both are searched, and
    // finding it in neither is no error.
    for (auto* root : {&scene.root(), &scene.engine().scenes().persistent().root()}) {
        auto* service = root->find("DialogMain");
        auto* dialogs = service ? service->get<DialogMain>() : nullptr;
        // A cat that is already set is kept, so repeated calls do no harm.
        if (dialogs && !dialogs->catPref) dialogs->catPref = catGuideTemplate();
    }
}

Node headerBar(engine::Scene& scene, std::string title, std::function<void()> back) {
    Node bar = kit::sceneRoot(scene).addChild("Header");
    bar->transform.size = theme::size::canvas;
    Node titleBar = kit::titleBar(bar, std::move(title), std::move(back), 0);
    // Relies on the node names that titleBar gives its children.
    titleBar.child("PointsBadge/Points").add<FortunePointChange>();
    return bar;
}

Node heartRow(Node parent, Vec2 at, float side, float step) {
    // From the first heart's centre to the last is four steps, and half a heart sticks out at each
    // end. With side 80 and step 90 the row is 440 wide and the centres lie at -180, -90, 0, 90
    // and 180.
    Node hearts = kit::place(parent, "Hearts", {step * 4 + side, side}, at);
    for (int i = 0; i < 5; ++i) {
        Node heart = kit::place(hearts, "Heart" + std::to_string(i + 1), {side, side}, Vec2{step * (i - 2), 0});
        heart.add<engine::Image>(emptyHeart()).raycastTarget = false;
        // The names count from 1 but the levels from 0, so Heart1 carries level value 0. The cast
        // relies on HeartLevel's values running from 0 to 4 in the order of the row.
        heart.add<SetFortuneHeart>().heartLevel = static_cast<SetFortuneHeart::HeartLevel>(i);
    }
    return hearts;
}

}  // namespace reading
