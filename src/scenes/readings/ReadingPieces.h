#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/gfx/Sprite.h"
#include "scenes/Kit.h"

namespace engine {
class Animator;
class Scene;
}  // namespace engine

// Pieces that the reading screens share: pictures drawn in code where the content's own are missing or not needed,
// and the ways the screens place the content's pictures.
namespace reading {

using engine::Vec2;
using kit::Box;
using kit::Node;

// The back of a tarot card in the app's navy and gold, 4:7, for a card whose picture is not there yet.
engine::Sprite cardBackSprite();
// A full-screen night veil, darkest at the edges, with a soft glow in the middle.
engine::Sprite veilSprite();
// A circle of gold for a portrait cut to a round window: the square outside the circle shades from `top` to
// `bottom`, so that on a surface of those colours the window looks round.
engine::Sprite cameoRing(engine::Color top, engine::Color bottom);
// A faceted jewel, the mark of the lucky colour.
engine::Sprite jewelSprite();
// A soft halo of light behind a card or an item.
engine::Sprite haloSprite();

// An image that shows a picture of the content bundles and nothing while it has none.
Node bundleImage(Node parent, std::string name, std::string bundle, std::string asset, Box box);
// The partner's standing picture, his face on `face` at scale `scale`, and the image that the talk panel changes.
engine::Image& partnerPortrait(Node parent, Vec2 face, float scale);
// A round window on a portrait, on a surface that shades from `top` to `bottom` behind the window: the image whose
// face lies on the window's centre at `scale`. The picture is placed by the caller's component (his face offset).
engine::Image& cameo(Node parent, Box box, float scale, engine::Color top, engine::Color bottom);
// The app-wide state, rebuilt from the local store when the screen loads.
void appState(engine::Scene& scene);
// A reward that a reading pushes is shown on the hub, where the cat may add a word to it: the dialog service, which
// outlives the screens, needs the cat for that.
void catForTheReward(engine::Scene& scene);
// The header "Header" over a reading's pages: the title bar with the user's points, whose back button calls `back`.
Node headerBar(engine::Scene& scene, std::string title, std::function<void()> back);
// The same header, whose back button carries the screen's back button component `Back`, which a press calls.
template <class Back>
Back& readingHeader(engine::Scene& scene, std::string title) {
    auto back = std::make_shared<engine::Ref<Back>>();
    Node bar = headerBar(scene, std::move(title), [back] {
        if (*back) (*back)->OnClick();
    });
    auto& leave = bar.child("TitleBar/BackButton").add<Back>();
    *back = &leave;
    return leave;
}

// The five hearts of a result level "Hearts", `side` wide each and `step` apart, filled up to the stored result's
// level.
Node heartRow(Node parent, Vec2 at, float side, float step);

// An animator that pops its object in from nothing and then lets it float, for pictures that arrive.
engine::Animator& popIn(Node node, float delay = 0);

}  // namespace reading
