/*
 * Copies the bundle controller's figures into the slider and the text on each update, skipping
 * whichever of the two is not set. The second component makes its own object invisible at start
 * when the protocol setting is 0.
 */
#include "core/content/DownloadProgress.h"

#include "core/content/AssetBundleController.h"
#include "core/state/AppSetting.h"
#include "engine/base/Format.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

namespace BundleUtil {

void DownloadProgress::Update() {
    AssetBundleController* controller = AssetBundleController::instance();
    if (!controller) return;
    if (progressBar) progressBar->setValueWithoutNotify(controller->GetProgress());
    if (progressCount)
        progressCount->setText(
            engine::format("{}/{}", controller->GetLoadComplitedCount(), controller->GetLoadBundleCount()));
}

void LoadAssetBundleProgress::Start() {
    // With any other protocol the object is left as it is, and no canvas group is added.
    if (AppSetting::webBundleProtocol != 0) return;
    auto* group = object().get<engine::CanvasGroup>();
    (group ? *group : object().add<engine::CanvasGroup>()).alpha = 0;
}

}  // namespace BundleUtil
