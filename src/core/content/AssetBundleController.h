#pragma once

#include <functional>
#include <string>

#include "core/content/AssetBundleUtil.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace BundleUtil {

// The app's way to its content: the live controller (`instance`) looks up assets for every screen and watches the
// start-up download, then hands over to the bundle-loading screen or opens the error panel. It shares the object
// "AssetBundleManager" with its AssetBundleUtil; the object outlives scene loads until something destroys it.
class AssetBundleController : public engine::Component {
public:
    // The error panel, set in the scene.
    engine::Template _errorCanvas;

    // The live controller, or null.
    static AssetBundleController* instance() { return _instance.get(); }

    void LoadSprite(std::string bundlePath, engine::Image* img, std::string fileName);
    engine::Sprite GetBundleSprite(const std::string& bundlePath, const std::string& fileName);
    engine::SharedAudioClip GetBundleAudioClip(const std::string& bundlePath, const std::string& fileName);
    engine::SharedVideoClip GetBundleVideoClip(const std::string& bundlePath, const std::string& fileName);
    int GetLoadBundleCount() const;
    float GetProgress() const;
    int GetLoadComplitedCount() const;
    void UnloadBundle();

    // Waits a frame at a time until the download is complete or has failed, then calls the matching action.
    engine::Routine CheckBundleLoadComplete(std::function<void()> completeAction, std::function<void()> errorAction);
    // Hands over to the bundle-loading screen: start for a returning user, the first-run steps for a new one.
    void BundleLoadCompleted();
    // Opens the error panel over the screen.
    void BundleLoadFailed();

    AssetBundleUtil* util() const { return _abu.get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<AssetBundleUtil> _abu;
    static inline engine::Ref<AssetBundleController> _instance;
};

}  // namespace BundleUtil
