#include "readings/result/ReadingAssets.h"

#include "core/content/AssetBundleController.h"
#include "core/content/AssetBundleUtil.h"
#include "core/media/BundleAssets.h"
#include "engine/scene/Engine.h"

namespace {

// The bundle loader of the run: the controller's, or the one on the object that the bundle manager's tag marks.
BundleUtil::AssetBundleUtil* Bundles() {
    if (auto* controller = BundleUtil::AssetBundleController::instance(); controller && controller->util())
        return controller->util();
    if (!engine::Engine::exists()) return nullptr;
    auto* manager = engine::Engine::current().scenes().findWithTag(BundleAssets::kManagerTag);
    return manager ? manager->get<BundleUtil::AssetBundleUtil>() : nullptr;
}

}  // namespace

engine::SharedAudioClip ReadingAudioClip(const std::string& name) {
    auto* bundles = Bundles();
    if (!bundles || name.empty()) return nullptr;
    return bundles->GetBundleAudioClip("Audio", name);
}

engine::SharedVideoClip ReadingVideoClip(const std::string& name) {
    auto* bundles = Bundles();
    if (!bundles || name.empty()) return nullptr;
    return bundles->GetBundleVideoClip("Video", name);
}
