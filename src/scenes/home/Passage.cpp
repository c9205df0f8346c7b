/*
 * Builds two hidden groups, each a full-screen stack with one 2.4-second animation that ends in
 * plain night. The order in which group() places the children is the order in which they are
 * drawn, from the veil up to the night. The clip reaches them by name. The pictures of "Bg" and
 * "Card" are not named here, so they have to be set before the group is shown. passage() must run
 * before readings(), which looks the canvas up by name and attaches its controller there.
 */
#include "scenes/home/Passage.h"

#include <memory>
#include <string>

#include "engine/motion/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "home/hub/BundlePicture.h"
#include "scenes/Kit.h"
#include "scenes/home/HubArt.h"

namespace {

using engine::Ease;
using kit::groupAlpha;
using kit::Node;
using kit::Vec2;

constexpr float kPassageLength = 2.4f;

// Changes the alpha alone and keeps the image's colour; an object without an Image is left as it
// is.
void imageAlpha(engine::Object& object, float alpha) {
    if (auto* image = object.get<engine::Image>()) image->color.a = alpha;
}

// The passage: the reading's room rises over the hall, its card comes up from the entry and turns towards the
// user in a growing light, and a flash gives way to the night from which the reading fades in.
std::shared_ptr<const engine::AnimatorController> motion(const char* name, Vec2 from, float scale, bool turn) {
    auto clip = std::make_shared<engine::AnimationClip>(name, kPassageLength);
    clip->custom("", {{0, 0, Ease::Out}, {0.45f, 1}}, groupAlpha);
    clip->position("Card", {{0.15f, from, Ease::InOut}, {1.0f, {0, 140}, Ease::Out}, {1.9f, {0, 160}}});
    if (turn) {
        // The turn is a squeeze in width: at a scale of 2.0 the card is 0.1 wide and 1.8 high at
        // 0.55 seconds, then 2.0 both ways at 1.0.
        clip->scale("Card", {{0.15f, {1, 1}, Ease::InOut},
                             {0.55f, {0.05f * scale, scale * 0.9f}, Ease::InOut},
                             {1.0f, {scale, scale}, Ease::Out},
                             {1.9f, {scale * 1.08f, scale * 1.08f}}});
    } else {
        clip->scale(
            "Card",
            {{0.15f, {1, 1}, Ease::InOut}, {1.0f, {scale, scale}, Ease::Out}, {1.9f, {scale * 1.08f, scale * 1.08f}}});
    }
    clip->custom("Glow", {{0.5f, 0, Ease::Out}, {1.1f, 0.9f}, {1.9f, 1}}, imageAlpha);
    clip->scale("Glow", {{0.5f, {0.6f, 0.6f}, Ease::Out}, {1.9f, {4.2f, 4.2f}}});
    clip->custom("Flash", {{1.7f, 0, Ease::In}, {2.0f, 0.95f, Ease::Out}, {kPassageLength, 0}}, imageAlpha);
    // Starts just before the flash peaks at 2.0 and reaches full as the flash reaches 0, so the
    // hall never shows through between them.
    clip->custom("Night", {{1.95f, 0, Ease::Linear}, {kPassageLength, 1}}, imageAlpha);
    return engine::AnimatorController::single(clip);
}

void group(Node canvas, const char* name, Vec2 from, float scale, bool turn) {
    Node made = kit::place(canvas, name, theme::size::canvas, Vec2{});
    made.add<engine::CanvasGroup>(0.f);
    made.add<engine::Animator>(motion(name, from, scale, turn));

    // Under the room's picture, so the passage looks whole before the picture arrives.
    Node veil = kit::place(made, "Veil", theme::size::canvas, Vec2{});
    veil.add<engine::Image>(backdropSprite(Backdrop::Night)).raycastTarget = false;
    // The passage takes every touch while it runs.
    Node stand = kit::place(made, "Room", theme::size::canvas, Vec2{});
    // Keeps its raycastTarget, unlike the images around it, so touches stop here.
    stand.add<engine::Image>().color = engine::Color::rgb(0x0B0A26, 0.35f);
    Node room = kit::place(made, "Bg", theme::size::canvas, Vec2{});
    auto& picture = room.add<engine::Image>();
    picture.raycastTarget = false;
    room.add<BundlePicture>();

    Node glow = kit::place(made, "Glow", {400, 400}, Vec2{0, 150});
    auto& light = glow.add<engine::Image>(hubart::glow());
    light.raycastTarget = false;
    light.color.a = 0;

    // Starts at the same `from` as the first key, so the card doesn't jump when the clip begins.
    Node card = kit::place(made, "Card", {520, 220}, from);
    auto& face = card.add<engine::Image>();
    face.preserveAspect = true;
    face.raycastTarget = false;
    card.add<BundlePicture>();

    Node flash = kit::place(made, "Flash", theme::size::canvas, Vec2{});
    auto& white = flash.add<engine::Image>();
    white.color = engine::Color::rgb(0xFFF8E4, 0.f);
    Node night = kit::place(made, "Night", theme::size::canvas, Vec2{});
    auto& dark = night.add<engine::Image>();
    dark.color = engine::Color::rgb(0x0B0A26, 0.f);
    made.hidden();
}

}  // namespace

void passage(engine::Scene& scene) {
    Node canvas = kit::place(kit::sceneRoot(scene), "TransitionCanvas_New", theme::size::canvas, Vec2{});
    // The y values are those of the hub's two rows of entries, -400 for the wide and -645 for the
    // small; moving a row there means moving it here.
    group(canvas, "Group1", {0, -400}, 1.7f, false);
    group(canvas, "Group2", {0, -645}, 2.0f, true);
}
