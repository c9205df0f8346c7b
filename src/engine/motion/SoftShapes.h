#pragma once

#include <memory>

#include "engine/gfx/Picture.h"

namespace engine {

// White shapes drawn at whatever resolution they are shown, for effects to tint.

// A round dot that fades from the centre to its edge.
std::shared_ptr<const Picture> softDot();

// A band across the picture's width, brightest down its middle and fading to both sides.
std::shared_ptr<const Picture> softBand();

// A square that is white except for a round hole filling it, with a smooth rim.
std::shared_ptr<const Picture> circleHole();

// What another picture leaves transparent, in white: the inverse of its alpha.
std::shared_ptr<const Picture> invertedMask(std::shared_ptr<const Picture> mask);

}  // namespace engine
