/*
 * Fills a component of the same object with one bundle asset whose names are set as data. Start
 * does the shared part: it checks the names, finds the util by tag and gives it the current
 * address. The subclass then picks its target component and passes the request on, which may
 * finish frames later.
 */
#include "core/content/AssetBundleLoaders.h"

#include "core/content/AssetBundleUtil.h"
#include "core/state/AppSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"

namespace BundleUtil {

void AssetBundleLoader::Start() {
    if (bundleName.empty() || assetFileName.empty()) return;
    engine::Object* manager = engine().scenes().findWithTag("AssetBundleManager");
    AssetBundleUtil* util = manager ? manager->get<AssetBundleUtil>() : nullptr;
    // Reached both when no object has the tag and when the tagged one carries no util.
    if (!util) {
        engine::engineError("{} wants {} of {} but there is no AssetBundleManager", object().name(), assetFileName,
                            bundleName);
        return;
    }
    // Must come before load: a request builds its address from these values when its turn comes.
    util->SetDomain(AppSetting::webBundleUrl, AppSetting::webBundleProtocol);
    load(*util);
}

void AssetBundleLoadSprite::load(AssetBundleUtil& util) {
    auto* image = object().get<engine::Image>();
    if (!image)
        engine::engineError("{} has no image to load {} into", object().name(), assetFileName);
    else
        util.LoadSprite(bundleName, image, assetFileName);
}

void AssetBundleLoadAudioClip::load(AssetBundleUtil& util) {
    auto* source = object().get<engine::AudioSource>();
    if (!source)
        engine::engineError("{} has no audio source to load {} into", object().name(), assetFileName);
    else
        util.LoadAudioClip(bundleName, source, assetFileName);
}

void AssetBundleLoadVideoClip::load(AssetBundleUtil& util) {
    auto* player = object().get<engine::VideoPlayer>();
    if (!player) {
        engine::engineError("{} has no video player to load {} into", object().name(), assetFileName);
        return;
    }
    util.LoadVideoClip(bundleName, player, assetFileName);
    player->setTime(0);
    player->setFrame(0);
}

}  // namespace BundleUtil
