/*
 * Loads character sprites into images when a component starts, is enabled or is told to redraw.
 * The partner's pictures go by mainCharId, those of the viewed character by selectCharId, so both
 * must be set before the component draws. Two of the components also shift the picture by the
 * partner's face offset.
 */
#include "characters/CharaPictures.h"

#include <string>

#include "characters/CharacterAssets.h"
#include "core/state/AppSetting.h"
#include "core/state/CharUtil.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace {

// The face offset of the partner's current costume on the axes asked for, scaled and cut toward zero when
// `scaled`.
engine::Vec2 faceShift(const engine::Transform& place, bool onX, bool onY, bool scaled) {
    auto offset = CharUtilAsset::CharUtil().GetCharFaceOffset(AppSetting::mainCharId);
    auto axis = [scaled](bool on, int value, float scale) {
        if (!on) return 0.f;
        if (!scaled) return static_cast<float>(value);
        // The cast drops the fraction toward zero: an offset of 15 at scale 0.5 gives 7, and -15
        // gives -7.
        return static_cast<float>(static_cast<int>(static_cast<float>(value) * scale));
    };
    return {axis(onX, offset[0], place.scale.x), axis(onY, offset[1], place.scale.y)};
}

void showPartner(engine::Image& image) {
    CharacterAssets::loadSprite(image, CharacterAssets::kPictures,
                                AppSetting::GetClothesName(AppSetting::mainCharId, false));
}

}  // namespace

void CharaChange::Start() {
    if (!screenCharImage) return;
    _placed = screenCharImage->object().transform.position;
    _started = true;
    Redraw();
}

void CharaChange::Redraw() {
    if (!screenCharImage) return;
    auto& place = screenCharImage->object().transform;
    // The offset below is added to the current position, so without going back first each redraw
    // would push the picture further.
    if (_started) place.position = _placed;
    showPartner(*screenCharImage);
    if (!faceOffsetX && !faceOffsetY) return;
    place.position += faceShift(place, faceOffsetX, faceOffsetY, true);
    place.z = 0;
}

void CharaAnimChange::Start() {
    if (!animImage) return;
    auto& place = animImage->object().transform;
    showPartner(*animImage);
    if (!faceOffsetX && !faceOffsetY) return;
    // Unlike CharaChange this runs once and keeps no starting position, so the shift is applied a
    // single time.
    place.position += faceShift(place, faceOffsetX, faceOffsetY, false);
    place.z = 0;
}

void CharaIconChange::Redraw() {
    if (icon)
        CharacterAssets::loadSprite(*icon, CharacterAssets::kPictures,
                                    "change_icon_" + std::to_string(AppSetting::mainCharId));
}

void CharaImageSet::OnEnable() {
    if (auto* image = object().get<engine::Image>())
        CharacterAssets::loadSprite(*image, CharacterAssets::kPictures,
                                    AppSetting::GetClothesName(AppSetting::selectCharId, false));
}

void CharaZoomImageSet::OnEnable() {
    if (auto* image = object().get<engine::Image>())
        CharacterAssets::loadSprite(*image, CharacterAssets::kPictures,
                                    AppSetting::GetClothesName(AppSetting::selectCharId, clothesNumber, false));
}
