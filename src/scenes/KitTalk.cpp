/*
 * Builds the speech balloon and the talk panel around it. The balloon's text starts empty, to be
 * filled and revealed later, while an Animator drives its opacity through the CanvasGroup and its
 * scale. talkPanel wraps a balloon in a holder of the same size, puts the player on the holder and
 * hands it the portrait with a hidden cover. The balloon is built before the player is added, so
 * its objects are already there by then.
 */
#include <memory>
#include <string>
#include <utility>

#include "core/ui/TalkPanelPlayer.h"
#include "engine/motion/Animator.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextReveal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "scenes/Kit.h"

namespace kit {
namespace {

// A point of ivory with a gold edge on its two outer sides; its open side tucks under the balloon's edge.
const std::string kTail =
    R"~(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">)~"
    R"~(<path d="M60 8 L3 38 L60 52 Z" fill="#FFFCF3"/>)~"
    R"~(<path d="M60 8 L3 38 L60 52" fill="none" stroke="#D9B45A" stroke-width="5" stroke-linejoin="round"/></svg>)~";

engine::AnimationCurve fromTo(float from, float to, float seconds, engine::Ease ease = engine::Ease::Out) {
    return {{0, from, ease}, {seconds, to, ease}};
}

// Pops open when shown, over the pause before its words begin, so that they begin as it settles; closes when
// "finished" is set.
std::shared_ptr<const engine::AnimatorController> balloonMotion() {
    // Built on the first call and shared by every balloon after that; it is const because a change
    // would show in all of them.
    static const auto controller = [] {
        constexpr float kOpening = TalkPlayerBase::kRevealDelay;
        auto open = std::make_shared<engine::AnimationClip>("Open");
        // The fade ends before the scale does: with a reveal delay of 0.5 s, the balloon is opaque
        // at 0.4 s and reaches full size at 0.54 s.
        open->custom("", fromTo(0, 1, kOpening * 0.8f), groupAlpha);
        open->scale("", {{0, {0.88f, 0.88f}, engine::Ease::Out}, {kOpening + 0.04f, {1, 1}}});
        auto close = std::make_shared<engine::AnimationClip>("Close");
        close->custom("", fromTo(1, 0, 0.3f, engine::Ease::In), groupAlpha);
        close->scale("", {{0, {1, 1}, engine::Ease::In}, {0.3f, {0.94f, 0.94f}}});
        auto made = std::make_shared<engine::AnimatorController>();
        // Open leads on to Shown, which has no clip of its own. The transition to Close names no
        // starting state, so it is not tied to Shown and can also cut in while the balloon is
        // still opening.
        made->flag("finished")
            .state({.name = "Open", .clip = open})
            .state({.name = "Shown"})
            .state({.name = "Close", .clip = close})
            .transition({.from = "Open", .to = "Shown", .exitTime = 1.f})
            .transition({.to = "Close", .flags = {{"finished", true}}});
        return made;
    }();
    return controller;
}

}  // namespace

Node balloon(Node parent, BalloonLook look) {
    // There is no theme size to fall back on: BalloonLook supplies 700 by 250, and a caller that
    // replaces the box must give a size.
    Vec2 size = look.box.size;
    Node made = place(parent, "TalkBg", size, look.box.at);
    // groupAlpha needs this group; without it the clips would scale the balloon but not fade it.
    made.add<engine::CanvasGroup>();
    auto body = engine::looks::panel(Tone::Ivory);
    body.kind = engine::ShapeKind::RoundedRect;
    body.radius = 30;
    body.sparkle = engine::kClear;
    made.add<engine::Image>(shapeSprite(body, size));

    if (look.tail != BalloonLook::Tail::None) {
        float side = look.tail == BalloonLook::Tail::Left ? -1.f : 1.f;
        // On a balloon 700 wide the tail is centred 368 from the middle and starts at 338, so it
        // overlaps the edge at 350 by 12 units.
        Node tail = place(made, "Tail", {60, 60}, Vec2{side * (size.x / 2 + 18), size.y * 0.08f});
        auto& point = tail.add<engine::Image>(engine::Sprite::fromSvg("tail", kTail, {60, 60}));
        // The tail is drawn pointing left, so the right-hand one is mirrored.
        point.flipX = side > 0;
        point.raycastTarget = false;
    }
    if (!look.name.empty()) {
        engine::TextStyle words = theme::textStyle({.size = 32, .color = theme::color::lightText, .weight = 700});
        // A name 104 wide gives a tag of 200 and a text box of 150, which leaves room for the
        // lozenge's points.
        Vec2 tag{engine::TextLayout::measure(look.name, words).x + 96, 62};
        Node name = place(made, "Name", tag, Vec2{-size.x / 2 + 40 + tag.x / 2, size.y / 2 + 4});
        name.add<engine::Image>(shapeSprite(engine::looks::lozenge(Tone::Wine), tag)).raycastTarget = false;
        place(name, "Text", {tag.x - 50, tag.y}, Vec2{}).add<engine::Text>(look.name, words);
    }
    Node text = place(made, "TalkText", {size.x - 90, size.y - 70}, Vec2{0, -4});
    engine::TextStyle speech = theme::textStyle(theme::look::speech);
    speech.lineSpacing = 1.2f;
    // The box is fixed before any words are known, so long speech gets smaller instead of running
    // over.
    speech.overflow = engine::Overflow::Shrink;
    text.add<engine::Text>("", speech);
    // At this rate a line of 48 characters takes about two seconds.
    text.add<engine::TextReveal>().charactersPerSecond = 24;
    made.add<engine::Animator>(balloonMotion());
    return made;
}

TalkPanelPlayer& talkPanel(Node parent, BalloonLook look, engine::Image* portrait) {
    Node holder = place(parent, "TalkPanel", look.box.size, look.box.at);
    BalloonLook inner = look;
    // The holder has already taken the point, so the balloon sits at its centre. Keeping a point
    // of (0, -300) would apply it twice and put the balloon at -600.
    inner.box.at = Vec2{};
    balloon(holder, inner);
    auto& player = holder.add<TalkPanelPlayer>();
    if (portrait) {
        player.charImage = portrait;
        // A child of the portrait with its size, so the cover lies exactly over it and moves along
        // with it.
        Node cover = place(portrait->object(), "Cover", portrait->object().transform.size, Vec2{});
        auto& image = cover.add<engine::Image>();
        image.raycastTarget = false;
        // Follows the portrait's own rule, so that a picture on the cover lines up with the one
        // beneath.
        image.preserveAspect = portrait->preserveAspect;
        cover.hidden();
        player.coverImage = &image;
    }
    return player;
}

}  // namespace kit
