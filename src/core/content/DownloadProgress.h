#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace BundleUtil {

// The download's progress: the running bundle's share on the slider, and "finished/listed" in the text, failed
// bundles counted as finished.
class DownloadProgress : public engine::Component {
public:
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Text> progressCount;

protected:
    void Update() override;
};

// Hides the progress when the bundles come from a local folder, where there is nothing to wait for.
class LoadAssetBundleProgress : public engine::Component {
protected:
    void Start() override;
};

}  // namespace BundleUtil
