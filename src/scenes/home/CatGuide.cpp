/*
 * Builds the talking cat guide and the frame animations for it and for the cat that strolls
 * through the hall. The template carries buildCat, which sets up one instance and gives its
 * CatController pointers to the group, the cat, the animator and the balloon's text. Both motion
 * functions offer the same state names and timings, but one writes to an Image through a custom
 * curve and the other keys sprites directly. Each controller is made on its first request and then
 * shared.
 */
#include "scenes/home/CatGuide.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/media/Resources.h"
#include "engine/base/Format.h"
#include "engine/motion/Animator.h"
#include "engine/text/Text.h"
#include "engine/text/TextReveal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "home/hub/CatController.h"
#include "scenes/Kit.h"

namespace {

using engine::Vec2;

// At kCatScale the cat is 240 units across, so at the start of the path, x 680, its left edge lies
// at 560.
constexpr Vec2 kCatSize{300, 300};
constexpr float kCatScale = 0.8f;
// The cat's path: its controller walks it from x 0 to x -1100 at a height of 420 within this parent, so from just
// beyond the right edge to the left of the screen, a little above the tab bar.
constexpr Vec2 kPathOrigin{680, -1100};

// Frames are numbered from 0, "Cat/cat_walk_0" to "Cat/cat_walk_3" for a count of 4. A missing
// picture keeps its slot, so the later frames do not move forward.
std::vector<engine::Sprite> frames(const char* state, int count) {
    std::vector<engine::Sprite> made;
    for (int i = 0; i < count; ++i) made.push_back(Resources::LoadSprite(engine::format("Cat/cat_{}_{}", state, i)));
    return made;
}

// The frames one after another on the image, the image drawing nothing where a frame is missing.
std::shared_ptr<engine::AnimationClip> framesClip(const char* state, int count, float perSecond) {
    auto clip = std::make_shared<engine::AnimationClip>(state, count / perSecond);
    engine::AnimationCurve index;
    // Step easing holds an index until the next key. Four frames at 8 per second give keys at 0,
    // 0.125, 0.25 and 0.375 s in a clip of 0.5 s, so the last frame is held as long as the others.
    for (int i = 0; i < count; ++i) index.add({i / perSecond, static_cast<float>(i), engine::Ease::Step});
    // The sprites are loaded once, here, and live inside the callback, which looks up the Image
    // again at each sample.
    clip->custom("", index, [shown = frames(state, count)](engine::Object& cat, float at) {
        auto* image = cat.get<engine::Image>();
        if (!image || shown.empty()) return;
        // Adding 0.5 rounds the curve's float to the nearest index, and the clamps keep it within
        // the list. The empty check above has to come first, since size() - 1 would wrap around on
        // an empty list.
        auto frame = std::min(shown.size() - 1, static_cast<std::size_t>(std::max(0.f, at) + 0.5f));
        image->sprite = shown[frame];
        // An Image without a sprite would still paint its plain colour, so alpha hides it.
        image->color.a = image->sprite ? 1.f : 0.f;
    });
    return clip;
}

std::shared_ptr<engine::AnimationClip> spriteClip(const char* state, int count, float perSecond) {
    auto clip = std::make_shared<engine::AnimationClip>(state, count / perSecond);
    std::vector<std::pair<float, engine::Sprite>> keys;
    auto shown = frames(state, count);
    for (int i = 0; i < count; ++i) keys.emplace_back(i / perSecond, shown[i]);
    clip->sprites("", std::move(keys));
    return clip;
}

void buildCat(engine::Object& root) {
    root.transform.size = theme::size::canvas;
    auto& group = root.add<engine::CanvasGroup>(0.f);
    group.blocksRaycasts = false;
    auto& controller = root.add<CatController>();
    controller.canvasGroup = &group;

    engine::Object& path = root.addChild("CatPath");
    path.transform.position = kPathOrigin;
    engine::Object& cat = path.addChild("Cat");
    cat.transform.size = kCatSize;
    cat.transform.scale = {kCatScale, kCatScale};
    // Read from the controller, which therefore has to be added before the cat is placed.
    cat.transform.position = controller.startPosition;
    auto& picture = cat.add<engine::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    // Invisible until the first animation sample sets the alpha along with a sprite; otherwise a
    // blank box could show.
    picture.color.a = 0;
    controller.catObject = &cat;
    controller._animator = &cat.add<engine::Animator>(catMotion());

    kit::Node talk = kit::balloon(
        root,
        {.box = {.at = Vec2{140, -640}, .size = {760, 232}}, .name = "案内猫", .tail = kit::BalloonLook::Tail::Left});
    talk.hidden();
    controller.talkPanelObj = &talk.object();
    kit::Node words = talk.child("TalkText");
    controller.talkMessageText = words.get<engine::Text>();
    controller.reveal = words.get<engine::TextReveal>();
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> catMotion() {
    // The static local is built on the first call, frames included; later calls hand out the same
    // const controller.
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->state({.name = "walk", .clip = framesClip("walk", 4, 8), .loop = true})
            .state({.name = "talk", .clip = framesClip("talk", 2, 6), .loop = true})
            .state({.name = "sleep", .clip = framesClip("sleep", 2, 2)})
            .state({.name = "last", .clip = framesClip("last", 3, 4)});
        return made;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> strollingCatMotion() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->state({.name = "walk", .clip = spriteClip("walk", 4, 8), .loop = true})
            .state({.name = "talk", .clip = spriteClip("talk", 2, 6), .loop = true})
            .state({.name = "sleep", .clip = spriteClip("sleep", 2, 2)})
            .state({.name = "last", .clip = spriteClip("last", 3, 4)});
        return made;
    }();
    return controller;
}

engine::Template catGuideTemplate() {
    return {"CatGuide", buildCat};
}
