#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}
namespace BundleUtil {
class AssetBundleUtil;
}

// How the character screens reach the content: the bundle component of the object tagged "AssetBundleManager".
// Nothing here complains about a missing asset: a picture not yet in the content shows nothing, a sound is silent.
namespace CharacterAssets {

constexpr std::string_view kPictures = "CharacterData";
constexpr std::string_view kSmallPictures = "CharacterDataSd";
constexpr std::string_view kSounds = "Audio";

// The bundle component of the run; null while there is none.
BundleUtil::AssetBundleUtil* bundles();

// Puts a sprite into the image once its bundle is ready, which may be frames later.
void loadSprite(engine::Image& image, std::string_view bundle, const std::string& name);
// A sprite of a bundle already loaded; empty when it is not there.
engine::Sprite sprite(std::string_view bundle, const std::string& name);
// A sound of "Audio"; null when it is not there.
engine::SharedAudioClip sound(const std::string& name);

// "voice_chr" + the id in two digits + "_" + the number in two digits, as the voices are named.
std::string voiceName(int charId, int number);

}  // namespace CharacterAssets

// Draws nothing of its object while the object's image has no sprite, so that a picture that is not in the content
// leaves no blank box behind.
class HideIfBlank : public engine::Component {
public:
    void Adjust(engine::DrawState& state) const override;
};
