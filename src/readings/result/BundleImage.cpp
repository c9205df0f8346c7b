/*
 * Ties the image's alpha to whether it has a sprite, and at the start asks the bundles for the
 * named picture.
 */
#include "readings/result/BundleImage.h"

#include "core/media/BundleAssets.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

void BundleImage::Awake() {
    if (auto* image = object().get<engine::Image>()) image->color.a = image->sprite ? 1.f : 0.f;
}

void BundleImage::Start() {
    auto* image = object().get<engine::Image>();
    if (!image) return;
    image->color.a = image->sprite ? 1.f : 0.f;
    if (assetFileName.empty()) return;
    if (auto* bundles = BundleAssets::Find()) bundles->LoadBundleSprite(bundleName, *image, assetFileName);
}

// Checked again on each update because the sprite can arrive after Start.
void BundleImage::Update() {
    if (auto* image = object().get<engine::Image>()) image->color.a = image->sprite ? 1.f : 0.f;
}
