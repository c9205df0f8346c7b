/*
 * Pays a reward into the loaded save record and words the result for the reward dialog.
 * PushRewardDialog pays at once, when the request is pushed, and not when DialogMain later shows
 * it.
 */
#include "core/ui/RewardDialog.h"

#include <algorithm>

#include "core/state/AppSetting.h"
#include "core/state/CharUtil.h"
#include "core/state/Constants.h"
#include "core/ui/DialogMain.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

DialogContent PayReward(int heart, int point, RewardWording wording) {
    // Without a loaded record nothing is paid and no texts are returned.
    if (!AppSetting::charList || !AppSetting::appData) {
        engine::engineError("reward: no save record is loaded");
        return {};
    }
    CharUtilAsset::CharUtil levels;
    auto& partner = AppSetting::charList->GetCharData(AppSetting::mainCharId);
    // Taken before the points are added, because partner refers to the live record and the old
    // level could not be read afterwards.
    int before = levels.Point2Level(partner.heartPoint);
    partner.AddHeartPoint(heart);
    int after = levels.Point2Level(partner.heartPoint);
    AppSetting::appData->AddUserPoint(point);
    // Counted after the payment and held at zero: a user 10 points past the threshold reads 0, not
    // -10.
    int rest = std::max(0, Constants::UserSupremePoint - AppSetting::appData->userPoint);

    const char* gained = wording == RewardWording::Reading ? "獲得！" : " 獲得";
    return {
        {"Text1", engine::format("<color=#F44>×{}</color>{}", heart, gained)},
        {"Text2", after > before ? engine::format("パートナーとの親密度が<color=#F44>Lv.{}</color>になった！", after)
                                 : std::string()},
        {"Text3", engine::format("<color=#BC981F>{}</color>", point)},
        {"Text5", engine::format("あと<color=#BC981F>{}pt</color>でシュプレムタロット解放", rest)},
    };
}

void PushRewardDialog(int heart, int point, std::string showSceneName) {
    DialogMain::pushDialogStatus(DataDialog("DialogGetPoint", PayReward(heart, point), std::move(showSceneName)));
}
