#include "readings/result/ReadingAssets.h"

#include "core/content/AssetBundleController.h"

engine::SharedAudioClip ReadingAudioClip(const std::string& name) {
    auto* bundles = BundleUtil::AssetBundleController::instance();
    if (!bundles || name.empty()) return nullptr;
    return bundles->GetBundleAudioClip("Audio", name);
}

engine::SharedVideoClip ReadingVideoClip(const std::string& name) {
    auto* bundles = BundleUtil::AssetBundleController::instance();
    if (!bundles || name.empty()) return nullptr;
    return bundles->GetBundleVideoClip("Video", name);
}
