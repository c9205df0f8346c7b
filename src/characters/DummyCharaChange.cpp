/*
 * Runs once, at start, and takes its decisions from the name of the calling scene. It first picks
 * the image, bundle and sprite, then hides the other images, loads the sprite and last shifts the
 * picture for two of the callers. FaceAlign's CallerCopy applies the other axis of the shift for
 * those two, so the two classes must change together.
 */
#include "characters/DummyCharaChange.h"

#include <string>

#include "characters/CharacterAssets.h"
#include "core/state/AppSetting.h"
#include "core/state/CharUtil.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace {

// A face offset at the image's scale, cut toward zero to whole units.
float scaled(int offset, float scale) {
    // The cast drops the fraction: an offset of -15 at scale 0.5 gives -7.5 and so -7.
    return static_cast<float>(static_cast<int>(static_cast<float>(offset) * scale));
}

}  // namespace

void DummyCharaChange::Start() {
    const int id = AppSetting::mainCharId;
    const std::string& caller = AppSetting::characterChangeSceneName;
    CharUtilAsset::CharUtil util;

    // These defaults stand for a caller that none of the branches names.
    engine::Image* shown = dummyImage1.get();
    std::string bundle(CharacterAssets::kPictures);
    std::string sprite = AppSetting::GetClothesName(id, false);
    if (caller == "TopMenuScene") {
        shown = dummyImage2.get();
        sprite = AppSetting::GetClothesNameTop(id, false);
    } else if (caller == "FortuneMiniScene") {
        shown = dummyImage3.get();
        bundle = CharacterAssets::kSmallPictures;
        sprite = "SD_Char_" + std::to_string(id);
    } else if (caller == "FortuneSupremeScene") {
        sprite = AppSetting::GetClothesName(id, static_cast<int>(Constants::CLOTHES::FORTUNE_POSE), false);
    } else if (caller == "FortuneScene" || caller == "FortuneTomorrowScene") {
        sprite = AppSetting::GetClothesName(id, static_cast<int>(Constants::CLOTHES::NORMAL), false);
    }

    // Comes before the null check, so the other pictures are hidden even when the chosen one is
    // absent.
    for (engine::Image* image : {dummyImage1.get(), dummyImage2.get(), dummyImage3.get()})
        if (image) image->object().setActive(image == shown);
    if (!shown) return;
    CharacterAssets::loadSprite(*shown, bundle, sprite);

    auto& place = shown->object().transform;
    if (caller == "TopMenuScene") {
        // Adds to the position the scene gave the picture, so a second run would shift it twice.
        place.position.x += scaled(util.GetCharFaceOffset(id)[0], place.scale.x);
        place.z = 0;
    } else if (caller == "FortuneSupremeScene") {
        int pose = static_cast<int>(Constants::CLOTHES::FORTUNE_POSE);
        place.position.y += scaled(util.GetCharFaceOffset(id, pose)[1], place.scale.y);
        place.z = 0;
    }
}
