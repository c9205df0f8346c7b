/*
 * Builds the opening as one hidden step with a single animation clip that drives it from dark to
 * dark. The clip finds its targets by child name, so the names in motion() and those placed in
 * opening() must stay the same. The returned controller holds the step and its animator;
 * buildTopMenuScene gives it the step that follows.
 */
#include "scenes/home/Opening.h"

#include <memory>

#include "engine/motion/Animator.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "home/hub/TopMenuSteps.h"
#include "scenes/home/HubArt.h"

namespace {

using engine::Ease;
using kit::groupAlpha;
using kit::Node;
using kit::Vec2;

constexpr float kLength = 5.2f;

std::shared_ptr<const engine::AnimatorController> motion() {
    auto clip = std::make_shared<engine::AnimationClip>("Opening", kLength);
    // The empty path is the step itself: it is full from 0.5 to 4.4 seconds and gone at 5.2, and
    // it fades every part with it.
    clip->custom("", {{0, 0, Ease::Out}, {0.5f, 1}, {4.4f, 1, Ease::In}, {kLength, 0}}, groupAlpha);
    clip->custom("Ring", {{0.2f, 0, Ease::Out}, {1.3f, 1}}, groupAlpha);
    clip->scale("Ring", {{0.2f, {0.55f, 0.55f}, Ease::Out}, {1.5f, {1, 1}}, {kLength, {1.06f, 1.06f}}});
    clip->rotation("Ring", {{0, -40, Ease::Out}, {kLength, 12}});
    clip->custom("Title", {{1.0f, 0, Ease::Out}, {1.8f, 1}}, groupAlpha);
    // Rises by 30 while it fades in; the first key repeats the y of -280 at which opening() places
    // the title.
    clip->position("Title", {{1.0f, {0, -280}, Ease::Out}, {1.8f, {0, -250}}});
    clip->custom("Latin", {{1.6f, 0, Ease::Out}, {2.3f, 1}}, groupAlpha);
    clip->custom("Sparkles", {{1.2f, 0, Ease::Out}, {2.0f, 1}, {3.4f, 0.6f}, {4.2f, 1}}, groupAlpha);
    clip->scale("Sparkles", {{1.2f, {0.9f, 0.9f}, Ease::InOut}, {3.0f, {1.05f, 1.05f}}, {4.4f, {0.95f, 0.95f}}});
    return engine::AnimatorController::single(clip);
}

}  // namespace

TopMenuStep1& opening(kit::Node canvas) {
    Node step = kit::place(canvas, "Step1", theme::size::canvas, Vec2{});
    // Each target of groupAlpha needs its own CanvasGroup, and starting at 0 keeps it unseen until
    // its first key.
    step.add<engine::CanvasGroup>(0.f);
    auto& animator = step.add<engine::Animator>(motion());

    // The dim over the hall takes the tap that skips the opening.
    Node veil = kit::place(step, "Veil", theme::size::canvas, Vec2{});
    veil.add<engine::Image>().color = engine::Color::rgb(0x0B0A26, 0.72f);
    auto& skip = veil.add<engine::Button>();
    // Without this a press would tint the dim.
    skip.transition = engine::Button::Transition::None;

    Node ring = kit::place(step, "Ring", {760, 760}, Vec2{0, 200});
    ring.add<engine::CanvasGroup>(0.f);
    kit::image(ring, hubart::starRing(), {.at = Vec2{}, .size = {760, 760}});

    Node sparkles = kit::place(step, "Sparkles", theme::size::canvas, Vec2{});
    sparkles.add<engine::CanvasGroup>(0.f);
    // Paired by index with kSizes, so both need six entries for the loop.
    constexpr Vec2 kStars[] = {{-380, 560}, {360, 640}, {-300, -120}, {400, 40}, {-120, 720}, {220, -200}};
    constexpr float kSizes[] = {46, 60, 34, 40, 28, 36};
    for (int i = 0; i < 6; ++i)
        kit::image(sparkles, iconSprite(Icon::Sparkle), {.at = kStars[i], .size = {kSizes[i], kSizes[i]}});

    Node title = kit::place(step, "Title", {960, 150}, Vec2{0, -280});
    title.add<engine::CanvasGroup>(0.f);
    kit::label(title, "タロットホールへ ようこそ", {.size = 66, .color = theme::color::goldLight, .weight = 800},
               {.at = Vec2{}, .size = {960, 110}});
    Node latin = kit::place(step, "Latin", {960, 60}, Vec2{0, -380});
    latin.add<engine::CanvasGroup>(0.f);
    kit::label(latin, "WELCOME TO THE TAROT HALL", theme::look::latin, {.at = Vec2{}, .size = {960, 60}});

    auto& controller = step.add<TopMenuStep1>();
    controller.nowStep = &step.object();
    controller.playAnim = &animator;
    skip.onClick.add(kit::bind(controller, &TopMenuStep1::OnClick));
    step.hidden();
    return controller;
}
