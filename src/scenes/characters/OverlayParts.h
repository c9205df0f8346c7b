#pragma once

#include <functional>
#include <string>
#include <utility>

#include "characters/CharacterSource.h"
#include "characters/FaceAlign.h"
#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "scenes/Kit.h"

namespace engine {
class Image;
class Scene;
class Text;
}  // namespace engine

class CharacterSelectMain;

// The pieces that the character overlays share: their canvas, the copy of the partner as the screen beneath draws
// him, the tiles, the carousel's cells and the standing pictures.
namespace overlay {

using engine::Vec2;

// Where a standing picture's face goes, and at what scale.
struct Stand {
    Vec2 face;
    float scale = 1;
};
// The partner on the home hub and on the screens that open the select overlay, as they place him.
constexpr Stand kHubStand{{-190, 440}, 1.0f};
// The viewed character in the profile overlays' carousel, and where the carousel's middle lies.
constexpr Stand kProfileStand{{0, 520}, 0.62f};
constexpr float kCarouselY = 190;

// The overlay's canvas "CanvasChar", clear until the overlay's main fades it in, over the hall. The hall takes every
// touch, so that nothing reaches the screen beneath. The main sits on the scene's object "Main".
kit::Node canvas(engine::Scene& scene, CharacterSelectMain** main = nullptr);
// A dark veil over everything placed before it, so that what follows reads over the pictures.
kit::Node veil(kit::Node parent, float alpha = 0.62f);
// The partner as the screen beneath draws him, per the name of that screen.
kit::Node partnerCopy(kit::Node parent, std::string name);

// A standing picture, 1400 by 2560 at `stand.scale`, its centre placed so that a face at the anchor lands on
// `stand.face`. It shows nothing until it has a sprite.
engine::Image& standingPicture(kit::Node parent, std::string name, Stand stand);
// The same under a parent "<name>Align" that moves it by the face offset of the character it shows, so that every
// character's face lands on `stand.face`.
engine::Image& alignedPicture(kit::Node parent, std::string name, Stand stand, CharacterSource source,
                              FaceAlign::Costume costume = FaceAlign::Costume::Current);

// A character's tile, as the tile lists make it; a press calls the tile's handler for the overlay it is in.
enum class TileAction { Select, Start, Game, Lounge };
engine::Template tile(TileAction action);
constexpr Vec2 kTileSize{220, 292};

// A cell of the profile carousel, with its "scroll" look.
engine::Template profileCell();

// Empty words on one line in a look, filled in later.
engine::Text& text(kit::Node parent, std::string name, Vec2 at, Vec2 size, const theme::Look& look);

// The navy panel with a gold edge that the overlays put their lists in.
kit::Node listPanel(kit::Node parent, Vec2 at, Vec2 size);

// A button whose press calls `method` of a component of its own, which `setup` fills in.
template <typename C>
kit::ButtonSpec pressing(kit::ButtonSpec spec, void (C::*method)(), std::function<void(C&)> setup = {}) {
    spec.setup = [method, setup](engine::Object& button) {
        auto& component = button.add<C>();
        if (setup) setup(component);
        if (auto* press = button.get<engine::Button>()) press->onClick.add(kit::bind(component, method));
    };
    return spec;
}

// A round button with an emblem whose press calls `method` of a component of its own.
template <typename C>
C& iconPressing(kit::Node parent, Icon icon, kit::Box box, void (C::*method)(), std::string name) {
    kit::Node made = kit::iconButton(parent, icon, {}, box);
    made->setName(std::move(name));
    auto& component = made.add<C>();
    if (auto* press = made.get<engine::Button>()) press->onClick.add(kit::bind(component, method));
    return component;
}

}  // namespace overlay
