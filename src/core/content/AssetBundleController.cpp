/*
 * Keeps one controller alive across scene loads and turns the outcome of the start-up download
 * into a hand-over or an error panel. Awake settles which copy is live, and Start lets only that
 * one watch the AssetBundleUtil on the same object. The other methods forward to that util and
 * give an empty or zero result when there is none.
 */
#include "core/content/AssetBundleController.h"

#include "core/content/BundleHandOff.h"
#include "core/state/AppSetting.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace BundleUtil {

void AssetBundleController::Awake() {
    if (_instance && _instance.get() != this) {
        // A second copy of the persistent object, made by a later visit to the loading scene.
        object().destroy();
        // Leaves before _instance is touched, so the first copy stays the live one.
        return;
    }
    _instance = this;
    _abu = object().get<AssetBundleUtil>();
    engine().scenes().keepAcrossLoads(object());
}

void AssetBundleController::Start() {
    // The copy turned away in Awake must not watch as well, or the hand-over could happen twice.
    if (_instance.get() != this) return;
    if (!_abu) engine::engineError("AssetBundleManager has no AssetBundleUtil");
    startRoutine(CheckBundleLoadComplete([this] { BundleLoadCompleted(); }, [this] { BundleLoadFailed(); }));
}

engine::Routine AssetBundleController::CheckBundleLoadComplete(std::function<void()> completeAction,
                                                               std::function<void()> errorAction) {
    // The error has to end the wait too: with three bundles and the second failing, the count
    // stops at 2 and GetComplete stays false.
    auto waiting = [this] { return _abu && !_abu->GetComplete() && !_abu->GetError(); };
    while (waiting()) co_await engine::nextFrame;
    // The util went away during the wait, so there is no outcome to report and neither action
    // runs.
    if (!_abu) co_return;
    // Tested before success because failures are counted as well: if the last listed bundle fails,
    // GetComplete and GetError are both true.
    if (_abu->GetError()) {
        if (errorAction) errorAction();
    } else if (completeAction) {
        completeAction();
    }
}

void AssetBundleController::BundleLoadCompleted() {
    engine::Object* panel = engine().scenes().find("CanvasPanel");
    BundleHandOff* handOff = panel ? panel->get<BundleHandOff>() : nullptr;
    if (!handOff) {
        engine::engineError("The bundles are loaded but no CanvasPanel takes over");
        return;
    }
    // Without appData the user is treated as new.
    if ((AppSetting::appData && AppSetting::appData->appFirstAccess))
        handOff->OnClickStart();
    else
        handOff->OnClickInit();
}

void AssetBundleController::BundleLoadFailed() {
    if (!_errorCanvas) {
        engine::engineError("The bundles failed to load and AssetBundleController has no error panel");
        return;
    }
    engine::instantiate(_errorCanvas, object());
}

void AssetBundleController::LoadSprite(std::string bundlePath, engine::Image* img, std::string fileName) {
    if (_abu) _abu->LoadSprite(std::move(bundlePath), img, std::move(fileName));
}

engine::Sprite AssetBundleController::GetBundleSprite(const std::string& bundlePath, const std::string& fileName) {
    return _abu ? _abu->GetBundleSprite(bundlePath, fileName) : engine::Sprite{};
}

engine::SharedAudioClip AssetBundleController::GetBundleAudioClip(const std::string& bundlePath,
                                                                  const std::string& fileName) {
    return _abu ? _abu->GetBundleAudioClip(bundlePath, fileName) : nullptr;
}

engine::SharedVideoClip AssetBundleController::GetBundleVideoClip(const std::string& bundlePath,
                                                                  const std::string& fileName) {
    return _abu ? _abu->GetBundleVideoClip(bundlePath, fileName) : nullptr;
}

int AssetBundleController::GetLoadBundleCount() const {
    return _abu ? _abu->GetAssetBundleCount() : 0;
}

float AssetBundleController::GetProgress() const {
    return _abu ? _abu->GetCurrentProgress() : 0;
}

int AssetBundleController::GetLoadComplitedCount() const {
    return _abu ? _abu->GetLoadComplitedCount() : 0;
}

void AssetBundleController::UnloadBundle() {
    if (_abu) _abu->UnloadBundle();
}

}  // namespace BundleUtil
