#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace BundleUtil {

class AssetBundleUtil;

// Loads one asset of a bundle into its own object before the first frame: the sprite of its image, the clip of its
// audio source or of its video player. Nothing when either name is empty.
class AssetBundleLoader : public engine::Component {
public:
    std::string bundleName;
    std::string assetFileName;

protected:
    void Start() override;
    // Asks the bundle loader for the asset; the target is this object's own.
    virtual void load(AssetBundleUtil& util) = 0;
};

class AssetBundleLoadSprite : public AssetBundleLoader {
protected:
    void load(AssetBundleUtil& util) override;
};

class AssetBundleLoadAudioClip : public AssetBundleLoader {
protected:
    void load(AssetBundleUtil& util) override;
};

class AssetBundleLoadVideoClip : public AssetBundleLoader {
protected:
    void load(AssetBundleUtil& util) override;
};

}  // namespace BundleUtil

namespace BundleLoadData {

// Which sprite an image shows, as data for those that load it.
struct AssetBundleLoadData {
    engine::Ref<engine::Image> spriteImage;
    std::string bundlePath;
    std::string assetFileName;
};

}  // namespace BundleLoadData
