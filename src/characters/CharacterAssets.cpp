/*
 * Fetches the character screens' sprites and sounds by bundle and name. Sounds go through the
 * component that bundles() finds by its tag, sprites through the facade of BundleAssets, and a
 * missing engine, manager or facade ends in an empty result instead of a failure.
 */
#include "characters/CharacterAssets.h"

#include "core/content/AssetBundleUtil.h"
#include "core/media/BundleAssets.h"
#include "engine/base/Format.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"

namespace CharacterAssets {

BundleUtil::AssetBundleUtil* bundles() {
    if (!engine::Engine::exists()) return nullptr;
    auto* manager = engine::Engine::current().scenes().findWithTag(BundleAssets::kManagerTag);
    return manager ? manager->get<BundleUtil::AssetBundleUtil>() : nullptr;
}

void loadSprite(engine::Image& image, std::string_view bundle, const std::string& name) {
    if (auto* facade = engine::Engine::exists() ? BundleAssets::Find() : nullptr)
        facade->LoadBundleSprite(bundle, image, name);
}

engine::Sprite sprite(std::string_view bundle, const std::string& name) {
    auto* facade = engine::Engine::exists() ? BundleAssets::Find() : nullptr;
    return facade ? facade->BundleSprite(bundle, name) : engine::Sprite();
}

engine::SharedAudioClip sound(const std::string& name) {
    auto* util = bundles();
    return util ? util->GetBundleAudioClip(std::string(kSounds), name) : nullptr;
}

// Id 7 with number 4 gives "voice_chr07_04"; two digits are the least width, so larger numbers are
// not cut.
std::string voiceName(int charId, int number) {
    return engine::format("voice_chr{:02}_{:02}", charId, number);
}

}  // namespace CharacterAssets

// Judged anew at each call and written only to the draw state, so the object shows again by itself
// once a sprite arrives.
void HideIfBlank::Adjust(engine::DrawState& state) const {
    auto* image = object().get<engine::Image>();
    if (image && !image->shownSprite()) state.opacity = 0;
}
