/*
 * Finds the run's bundle manager anew on each call and passes the request on to it. When none is
 * found, both functions log what was asked for and return without a picture or a clip.
 */
#include "home/hub/HubAssets.h"

#include <string>

#include "core/content/AssetBundleUtil.h"
#include "core/media/BundleAssets.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace hub {

void LoadSprite(std::string_view bundle, engine::Image& image, std::string_view name) {
    if (auto* bundles = BundleAssets::Find())
        bundles->LoadBundleSprite(bundle, image, name);
    else
        engine::logInfo("No bundles to show {} of {}", name, bundle);
}

engine::SharedAudioClip AudioClip(std::string_view bundle, std::string_view name) {
    // A line without a voice has an empty name; it yields null without a log entry.
    if (name.empty()) return nullptr;
    auto* manager = engine::Engine::current().scenes().findWithTag(BundleAssets::kManagerTag);
    auto* util = manager ? manager->get<BundleUtil::AssetBundleUtil>() : nullptr;
    if (!util) {
        engine::logInfo("No bundles to play {} of {}", name, bundle);
        return nullptr;
    }
    return util->GetBundleAudioClip(std::string(bundle), std::string(name));
}

}  // namespace hub
