#pragma once

#include <string>

#include "engine/gfx/Sprite.h"
#include "scenes/Kit.h"

namespace engine {
class Image;
class VideoPlayer;
}  // namespace engine
class SupremeResultCardDetail;

// What the premium reading's panels share: the stage they are built on and the pictures drawn for them.
namespace premium {

using engine::Vec2;
using kit::Box;
using kit::Node;

// The partner's standing picture under an anchor at `at`, scaled; the image is what the panels place and dress.
engine::Image& standingPortrait(Node parent, Vec2 at, float scale);
// A full-screen image that shows what the scene's video player plays.
Node videoImage(Node parent, std::string name, engine::VideoPlayer& player);
// The deep violet night of the reading, with a veil of light in its middle.
engine::Sprite nightSky();
// A ring of gold with the twelve signs' ticks, the seal the ceremony turns about.
engine::Sprite sealSprite();
// A line of gold with a diamond at its middle, for the foot of titles.
engine::Sprite rule(float width);

// Everything that follows the ceremony: the result panels from the closing video to the last one, and the close
// view of a card, which the scene lays over them.
// Returns the first panel, which the ceremony hands over to.
Node resultPanels(Node steps, Node overlay, engine::VideoPlayer& player);

}  // namespace premium
