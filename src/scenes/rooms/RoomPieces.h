#pragma once

#include <memory>
#include <string>

#include "core/media/StepPanel.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "scenes/Kit.h"
#include "scenes/home/HubArt.h"

namespace engine {
class Scene;
}
class RoomMain;

// What the three rooms' scenes share: the app-wide state, the room's picture, the header with the way to the
// user's page, the first visit's opening and the masks that the steps fade through.
namespace room {

using engine::Vec2;
using kit::Node;

constexpr float kHeaderHeight = 140;

// The app-wide state, rebuilt from the local store when the room loads.
void appState(engine::Scene& scene);
// The room's picture of the bundle "Lounge" over the whole canvas.
Node picture(Node parent, std::string name);
// The bar across the top: the user's page on a medallion, the room's name and the user's points.
Node header(Node parent, RoomMain& main, std::string title);
// The first visit's opening: the room's name in gold over a veil, for `seconds`; a skip button leaves it early.
// Its step component is `Open`, given the panel that follows.
template <typename Open>
Open& opening(Node canvas, hubart::Tab room, std::string title, std::string words, engine::Object& next);
// Tracks that fade the image, or the group, of the object at `path` (empty: the animator's own).
void fadeImage(engine::AnimationClip& clip, std::string path, engine::AnimationCurve curve);
void fadeGroup(engine::AnimationClip& clip, std::string path, engine::AnimationCurve curve);
// Fades its image from a colour to clear: "mask_fade_in".
std::shared_ptr<const engine::AnimatorController> maskFade();
// Fades a step's group in: "top_fade_in".
std::shared_ptr<const engine::AnimatorController> stepFade();
// A full-screen mask that the steps fade through, clear until played.
engine::Animator& mask(Node parent);
// A dark veil that keeps words readable over a picture.
Node veil(Node parent, Vec2 size, Vec2 at, float alpha = 0.7f);

// The opening's words: the room's emblem in a ring of stars, its name in gold letters and on a ribbon, and a
// greeting under a gold rule, in a gilt frame on the night. The group is named "Words".
Node openingWords(Node parent, hubart::Tab room, std::string title, std::string words, Vec2 at);
// The opening's panel and its animation, for `opening`.
Node openingPanel(Node canvas, hubart::Tab room, std::string title, std::string words);
void skipButton(Node panel, std::function<void()> skip);

template <typename Open>
Open& opening(Node canvas, hubart::Tab room, std::string title, std::string words, engine::Object& next) {
    Node panel = openingPanel(canvas, room, std::move(title), std::move(words));
    auto& open = panel.add<Open>(Steps{.now = panel, .next = &next});
    skipButton(panel, kit::bind(open, &Open::OnClick));
    return open;
}

}  // namespace room
