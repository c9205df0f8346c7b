/*
 * Builds the gallery page for things that move: a shine, particles, a keyframed animation, a path
 * with a follower, a small world seen through a camera and a cutout fade. Most of it is set up
 * once and then left to the engine's components. Two parts answer taps. A picker on the card table
 * turns a tap into a ray and lifts the card it hits, and the fade button looks up the scene's fade
 * cover and runs it out and back in.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/motion/Animator.h"
#include "engine/motion/CutoutFade.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Path.h"
#include "engine/motion/Shine.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Events.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics.h"
#include "engine/world/SpriteRenderer.h"
#include "gallery/Gallery.h"

namespace gallery {
namespace {

using engine::Vec2;
using kit::Node;
using kit::Tone;

// The viewBox is 120 by 200, the same size that table passes to fromSvg, so one drawing unit is
// one sprite unit.
const std::string kCardBack =
    R"~(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="200" viewBox="0 0 120 200"><defs>)~"
    R"~(<linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2B3480"/>)~"
    R"~(<stop offset="1" stop-color="#12163F"/></linearGradient></defs>)~"
    R"~(<rect x="3" y="3" width="114" height="194" rx="10" fill="url(#b)" stroke="#D9B45A" stroke-width="5"/>)~"
    R"~(<rect x="14" y="14" width="92" height="172" rx="5" fill="none" stroke="#D9B45A" stroke-width="1.5"/>)~"
    R"~(<path d="M60 58 C63 88 72 97 100 100 C72 103 63 112 60 142 C57 112 48 103 20 100 C48 97 57 88 60 58 Z" )~"
    R"~(fill="#E9C66A"/><circle cx="60" cy="100" r="30" fill="none" stroke="#D9B45A" stroke-width="1.5"/></svg>)~";

// Casts the tap into the card table's world and lifts the card that it hits.
class CardPicker : public engine::Component, public engine::PointerClickHandler {
public:
    // Turns the tap's screen position into a ray; without it, taps are ignored.
    engine::Ref<engine::Camera> camera;
    // Optional: the lift works without it, and only the message is skipped.
    engine::Ref<engine::Text> report;

    // Looks for a card first, then lowers the one lifted before, then lifts the new one. Tapping
    // the lifted card again takes 0.5 off and adds it back, so it stays up and highlighted.
    void OnPointerClick(engine::PointerEvent& event) override {
        if (!camera) return;
        auto hit = engine::Physics::raycast(camera->screenPointToRay(event.position));
        // Returns before anything is lowered, so a tap that misses leaves the last card lifted.
        if (!hit || !hit->object) return;
        // Empty before the first hit, and tested each time because the card may have left the
        // scene since.
        if (_lifted) {
            _lifted->transform.position.y -= 0.5f;
            // Resets to plain white, not to a remembered colour; cards that start with their own
            // tint would lose it here.
            if (auto* card = _lifted->get<engine::SpriteRenderer>()) card->setColor(engine::kWhite);
        }
        _lifted = hit->object.get();
        _lifted->transform.position.y += 0.5f;
        if (auto* card = _lifted->get<engine::SpriteRenderer>()) card->setColor(theme::color::goldLight);
        if (report) report->setText("当たったカード：" + _lifted->name());
    }

private:
    // The card now raised by 0.5 and tinted, so the next hit knows what to put back.
    engine::Ref<engine::Object> _lifted;
};

// Builds a one-clip controller that turns from 0 to 45 and back while growing to 1.3 and shrinking
// again. The last keys equal the first, so a repeat starts without a jump.
std::shared_ptr<const engine::AnimatorController> twinkle() {
    auto clip = std::make_shared<engine::AnimationClip>("Twinkle");
    clip->rotation("", {{0, 0, engine::Ease::InOut}, {1, 45, engine::Ease::InOut}, {2, 0}});
    clip->scale("", {{0, {1, 1}, engine::Ease::InOut}, {1, {1.3f, 1.3f}, engine::Ease::InOut}, {2, {1, 1}}});
    return engine::AnimatorController::single(clip, true);
}

void table(Node page) {
    Node felt = kit::place(page, "Table", {1000, 520}, Vec2{0, -260});
    auto look = engine::looks::panel(Tone::Navy);
    look.fill = {theme::color::feltLight, theme::color::feltDeep};
    felt.add<engine::Image>(kit::shapeSprite(look, {1000, 520}));
    // Smaller than the felt by 20 on each side, so that the mask cuts the cards off inside the
    // frame and not across it.
    Node inside = kit::place(felt, "Inside", {960, 480}, Vec2{});
    inside.add<engine::RectMask>();
    Node world = kit::place(inside, "World", {}, Vec2{0, 0});
    // Makes the z given to each card below decide the drawing order among them.
    world->sortChildrenByDepth = true;
    auto& camera = world.add<engine::Camera>();
    camera.orthographicSize = 10;
    auto back = engine::Sprite::fromSvg("card", kCardBack, {120, 200});
    for (int i = 0; i < 5; ++i) {
        // The five cards fan out around the middle: x runs -3.6, -1.8, 0, 1.8, 3.6 while the
        // rotation runs 8, 4, 0, -4, -8 and z goes from 0 to -0.4.
        Node card = kit::place(world, "カード" + std::to_string(i + 1), {}, Vec2{-3.6f + 1.8f * i, -0.4f});
        card->transform.rotation = 8.f - 4.f * i;
        card->transform.z = -i * 0.1f;
        auto& sprite = card.add<engine::SpriteRenderer>(back);
        // World units, in about the same 3 to 5 proportion as the 120 by 200 drawing, so the card
        // is not distorted.
        sprite.size = {1.6f, 2.66f};
        // The picker's raycast finds cards by their colliders; a card without one could not be
        // tapped.
        card.add<engine::BoxCollider>();
    }
    // One picker on the felt serves every card, since it learns from the ray which one was meant.
    auto& picker = felt.add<CardPicker>();
    picker.camera = &camera;
    Node told = kit::label(felt, "カードをタップ", theme::look::caption, {.at = Vec2{0, -210}, .size = {600, 44}});
    picker.report = told.get<engine::Text>();
}

}  // namespace

void buildMotion(Node page) {
    section(page, "シャインとパーティクル", {0, 750});
    Node shiny = kit::place(page, "Shiny", {420, 200}, Vec2{-260, 600});
    shiny.add<engine::Image>(kit::shapeSprite(engine::looks::panel(Tone::Gold), {420, 200}));
    kit::label(shiny, "シャイン", theme::look::onGold, {.at = Vec2{}, .size = {360, 80}});
    auto& shine = shiny.add<engine::Shine>();
    shine.interval = 0.8f;

    Node sparks = kit::place(page, "Sparks", {200, 200}, Vec2{260, 600});
    auto& particles = sparks.add<engine::ParticleSystem>();
    particles.looping = true;
    particles.duration = 2;
    particles.rateOverTime = 40;
    particles.startLifetime = {0.8f, 1.6f};
    particles.startSpeed = {60, 180};
    particles.startSize = {10, 26};
    particles.startColor = {theme::color::goldLight, theme::color::gold};
    particles.gravity = {0, -60};
    particles.sprite = iconSprite(Icon::Sparkle);
    particles.additive = true;
    // White from start to end with only the alpha falling to 0, so each particle fades out instead
    // of vanishing.
    particles.colorOverLifetime = engine::Gradient{{0, engine::kWhite}, {1, engine::kWhite.withAlpha(0)}};
    caption(page, "パーティクル", {260, 470});

    section(page, "アニメーターとパス", {0, 420});
    Node star = kit::place(page, "Star", {150, 150}, Vec2{-260, 270});
    star.add<engine::Image>(iconSprite(Icon::Sparkle));
    star.add<engine::Animator>(twinkle());
    caption(page, "アニメーター", {-260, 130});

    Node orbit = kit::place(page, "Orbit", {300, 300}, Vec2{260, 270});
    auto& curve = orbit.add<engine::PathCurve>(engine::Path::circle({0, 0}, 120));
    // Gathers the dots so that the curve can space them all in one call; until then they lie
    // together at their default place.
    std::vector<engine::Object*> dots;
    for (int i = 0; i < 24; ++i) {
        Node dot = kit::place(orbit, "Dot", {10, 10});
        dot.add<engine::Image>(
            kit::shapeSprite({.kind = engine::ShapeKind::Ellipse, .fill = {theme::color::gold}}, {10, 10}));
        dots.push_back(dot);
    }
    curve.distribute(dots);
    // Starts at (120, 0), already on the circle of radius 120, so it does not jump onto the path.
    Node rider = kit::place(orbit, "Coin", {70, 70}, Vec2{120, 0});
    rider.add<engine::Image>(iconSprite(Icon::Coin));
    auto& follower = rider.add<engine::PathFollower>();
    // The coin is a child of the orbit that owns the curve, so both share one frame of
    // coordinates.
    follower.path = &curve;
    follower.speed = 160;
    caption(page, "パスを辿る", {260, 100});

    section(page, "ワールドとカメラ（タップで当たり判定）", {0, 40});
    table(page);

    section(page, "カットアウトフェード", {0, -580});
    Node button = kit::button(page, kit::secondary("フェード").named("FadeButton"), {.at = Vec2{0, -690}});
    // The click comes after this function has returned, so the handler holds a Ref that it can
    // test, not the local Node.
    engine::Ref<engine::Object> button_(&button.object());
    button.get<engine::Button>()->onClick.add([button_] {
        if (!button_) return;
        // Looked up at each click, by name from the scene's root; a scene without such a canvas,
        // or with no CutoutFade on it, leaves the button without effect.
        auto* fade = button_->scene().root().find("FadeCanvas");
        auto* cover = fade ? fade->get<engine::CutoutFade>() : nullptr;
        if (!cover) return;
        // Set before the fade starts, so that the cutout closes around the button itself.
        cover->centre = button_->canvasPosition();
        engine::Ref<engine::CutoutFade> keep(cover);
        // The fade in starts from the callback of the fade out, so the two cannot overlap. The Ref
        // is tested again because the cover may have gone in the meantime.
        cover->FadeOut(0.7f, [keep] {
            if (keep) keep->FadeIn(0.7f);
        });
    });
}

}  // namespace gallery
