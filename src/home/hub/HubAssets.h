#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {
class Image;
}

// The hub's pictures and sounds from the content bundles, through the bundle manager of the run. Without one (a
// screen shown on its own) pictures stay empty and clips silent.
namespace hub {

void LoadSprite(std::string_view bundle, engine::Image& image, std::string_view name);
// A clip of a bundle that is loaded already; null when it is not there.
engine::SharedAudioClip AudioClip(std::string_view bundle, std::string_view name);

}  // namespace hub
