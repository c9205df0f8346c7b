/*
 * Serves BundleAssets from a map of sprites, found by name alone, whatever bundle is asked for.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/media/BundleAssets.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace coreui {

// The content bundles, holding a few named sprites.
struct FakeBundles : engine::Component, BundleAssets {
    engine::Sprite BundleSprite(std::string_view, std::string_view name) override {
        auto it = sprites.find(std::string(name));
        // An unknown name gives an empty sprite, which LoadBundleSprite then puts in place of the
        // image's earlier one.
        return it == sprites.end() ? engine::Sprite() : it->second;
    }
    void LoadBundleSprite(std::string_view bundle, engine::Image& image, std::string_view name) override {
        image.sprite = BundleSprite(bundle, name);
    }
    std::map<std::string, engine::Sprite> sprites;
};

}  // namespace coreui
