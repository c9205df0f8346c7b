/*
 * Loads the costume sprite of the current partner into an image and moves the image by that
 * costume's offset. Place reads the partner from AppSetting, Shift looks the offset up, and Scaled
 * limits it to the axes asked.
 */
#include "readings/premium/SupremePortrait.h"

#include <string>

#include "core/media/BundleAssets.h"
#include "core/state/AppSetting.h"
#include "core/state/CharUtil.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace SupremePortrait {

engine::Vec2 Scaled(std::array<int, 2> offset, Axes axes, engine::Vec2 scale) {
    // The cast to int cuts toward zero: 3.5 becomes 3, -3.5 becomes -3.
    auto cut = [](int value, float by) { return static_cast<float>(static_cast<int>(static_cast<float>(value) * by)); };
    // An offset of {7, -7} at scale 0.5 on x alone gives {3, 0}.
    return {axes.x ? cut(offset[0], scale.x) : 0.f, axes.y ? cut(offset[1], scale.y) : 0.f};
}

engine::Vec2 Shift(int charId, int costume, Offsets table, Axes axes, engine::Vec2 scale) {
    if (table == Offsets::None) return {};
    CharUtilAsset::CharUtil util;
    auto offset =
        table == Offsets::Face ? util.GetCharFaceOffset(charId, costume) : util.GetCharFootOffset(charId, costume);
    return Scaled(offset, axes, scale);
}

void Place(engine::Image& image, int costume, Offsets table, Axes axes) {
    // Starting from the present position makes shifts add up: a second call with an offset table
    // moves the picture again.
    Place(image, costume, table, axes, image.object().transform.position);
}

void Place(engine::Image& image, int costume, Offsets table, Axes axes, engine::Vec2 from) {
    int partner = AppSetting::mainCharId;
    std::string name = AppSetting::GetClothesName(partner, costume, false);
    if (auto* bundles = BundleAssets::Find()) bundles->LoadBundleSprite("CharacterData", image, name);
    auto& transform = image.object().transform;
    transform.position = from + Shift(partner, costume, table, axes, transform.scale);
}

}  // namespace SupremePortrait

void SupremeCharaChange::Start() {
    if (!charImage) return;
    using namespace SupremePortrait;
    // Either flag selects the face table; with neither, only the sprite changes.
    Offsets table = faceOffsetX || faceOffsetY ? Offsets::Face : Offsets::None;
    Place(*charImage, 1, table, {.x = faceOffsetX, .y = faceOffsetY});
}
