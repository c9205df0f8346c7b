#pragma once

#include <string_view>

#include "engine/gfx/Sprite.h"

namespace engine {
class Image;
}

// The content bundles as the shared components use them: the bundle manager on the object tagged
// "AssetBundleManager" answers these.
class BundleAssets {
public:
    static constexpr std::string_view kManagerTag = "AssetBundleManager";

    virtual ~BundleAssets() = default;

    // The sprite of a loaded bundle; empty when the name is empty, the bundle is not loaded or lacks it.
    virtual engine::Sprite BundleSprite(std::string_view bundle, std::string_view name) = 0;
    // Puts the sprite into the image once its bundle is ready, which may be frames later.
    virtual void LoadBundleSprite(std::string_view bundle, engine::Image& image, std::string_view name) = 0;

    // The bundle manager of the run; null while there is none.
    static BundleAssets* Find();
};
