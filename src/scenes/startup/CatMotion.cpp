/*
 * Turns numbered sprites into looping clips and gathers them as the states of one animator
 * controller. The order in which the states are added decides where the cat starts.
 */
#include "scenes/startup/CatMotion.h"

#include <string>
#include <utility>
#include <vector>

#include "core/media/Resources.h"
#include "engine/base/Format.h"
#include "engine/gfx/Sprite.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"

namespace {

// The frames "Cat/<state>_0", "Cat/<state>_1", … shown one after another at that rate.
std::shared_ptr<engine::AnimationClip> frames(const char* state, int count, float perSecond) {
    // Frame i is keyed at i / perSecond, and the clip ends one frame after the last key. Walk has
    // 4 frames at 8 per second: keys at 0, 0.125, 0.25 and 0.375, length 0.5, so the last frame
    // shows as long as the others. The rate must not be 0.
    std::vector<std::pair<float, engine::Sprite>> keys;
    for (int i = 0; i < count; ++i)
        keys.emplace_back(static_cast<float>(i) / perSecond,
                          Resources::LoadSprite(engine::format("Cat/cat_{}_{}", state, i)));
    auto clip = std::make_shared<engine::AnimationClip>(state, static_cast<float>(count) / perSecond);
    clip->sprites("", std::move(keys));
    return clip;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> catMotion(std::string_view first) {
    std::vector<engine::AnimatorState> states{{.name = "walk", .clip = frames("walk", 4, 8), .loop = true},
                                              {.name = "talk", .clip = frames("talk", 2, 6), .loop = true},
                                              {.name = "sleep", .clip = frames("sleep", 2, 1), .loop = true}};
    auto made = std::make_shared<engine::AnimatorController>();
    // Two passes put the wanted state in front. A name that matches none adds nothing here, and
    // "walk" then leads.
    for (auto& state : states)
        if (state.name == first) made->state(state);
    for (auto& state : states)
        if (state.name != first) made->state(state);
    return made;
}
