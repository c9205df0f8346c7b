#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}
namespace BundleUtil {
class AssetBundleUtil;
}

// The voice sample of the profile overlays: one of the viewed character's two sample lines, drawn at random, cut
// short by the next press.
class CharaSelectVoiceStopAndPlay : public engine::Component {
public:
    static constexpr int kFirstSample = 39;
    static constexpr int kSamples = 2;

    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<BundleUtil::AssetBundleUtil> assetBundleUtil;

    void OnClick();
    void OnClickStartScene() { OnClick(); }

protected:
    void Start() override;
};
