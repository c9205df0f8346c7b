/*
 * Places the picture anew each frame from the current partner and clothesId, so a change of either
 * needs no further call.
 */
#include "readings/daily/PartnerFaceOffset.h"

#include "core/state/AppSetting.h"
#include "core/state/CharUtil.h"
#include "engine/scene/Object.h"

void PartnerFaceOffset::Update() {
    if (!AppSetting::charList) return;
    auto offset = CharUtilAsset::CharUtil{}.GetCharFaceOffset(AppSetting::mainCharId, clothesId);
    object().transform.position = {static_cast<float>(offset[0]), static_cast<float>(offset[1]) - kFaceAboveCentre};
}
