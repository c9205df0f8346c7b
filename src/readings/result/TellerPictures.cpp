/*
 * Loads the teller's small figure and his costume picture from their bundles, each once in Start,
 * and leaves the images alone when no teller is known.
 */
#include "readings/result/TellerPictures.h"

#include "core/media/BundleAssets.h"
#include "core/state/AppSetting.h"
#include "core/state/CharUtil.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "readings/result/ResultRecord.h"

void SetFortuneItemCharChange::Start() {
    int teller = TellerOf(TellerFortuneRecord(engine()));
    auto* image = object().get<engine::Image>();
    auto* bundles = BundleAssets::Find();
    if (teller < 0 || !image || !bundles) return;
    bundles->LoadBundleSprite("CharacterDataSd", *image, "SD_Char_" + std::to_string(teller));
}

void FortuneCharaChange::Start() {
    int teller = TellerOf(TellerFortuneRecord(engine()));
    if (teller < 0 || !animImage) return;
    if (auto* bundles = BundleAssets::Find())
        bundles->LoadBundleSprite("CharacterData", *animImage, AppSetting::GetClothesName(teller, false));
    // The picture has been asked for by now, so a widget with neither axis set still gets it and
    // keeps its place.
    if (!faceOffsetX && !faceOffsetY) return;
    auto offset = CharUtilAsset::CharUtil{}.GetCharFaceOffset(teller);
    auto& placed = animImage->object().transform;
    // Added to the position the scene gave, so running this twice would shift the picture twice.
    placed.position.x += faceOffsetX ? static_cast<float>(offset[0]) : 0.f;
    placed.position.y += faceOffsetY ? static_cast<float>(offset[1]) : 0.f;
    placed.z = 0;
}
