/*
 * Opens the character selection over the registration and, once a partner is chosen, closes the
 * registration. OnClick changes the partner and the user's record in memory, saves both changes
 * with one call, and only then announces the bonus and leaves. The order matters: the dialog's
 * lines are computed from values before and after the bonus, and the fades start when the save has
 * been requested.
 */
#include "home/startup/StartStep5.h"

#include <algorithm>

#include "core/state/AppSetting.h"
#include "core/state/CharUtil.h"
#include "core/state/Constants.h"
#include "core/ui/DialogMain.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "home/startup/StartMain.h"
#include "home/startup/StartupMain.h"

using DateUtility::DateForm;
using DateUtility::DateUtil;

void StartStep5::Start() {
    _now = DateUtil::Now();
    auto& scenes = engine().scenes();
    // The name is taken before the selection scene is loaded, while the active scene is still the
    // one this step belongs to.
    if (auto* active = scenes.active()) AppSetting::characterChangeSceneName = active->name();
    // Additive loading keeps the registration scene alive below, so this step is still there to
    // receive OnClick.
    scenes.load(kSelectScene, engine::LoadMode::Additive);
}

void StartStep5::OnClickNext() {
    ShowNextStep();
}

void StartStep5::OnClick() {
    // The bonus is paid once, however often the selection reports.
    if (_finished) return;
    if (!AppSetting::appData || !AppSetting::charList) {
        engine::engineError("StartStep5: no save record to finish the registration in");
        return;
    }
    // Set only after the records are known to exist, so a call that failed above can be repeated.
    _finished = true;
    auto& data = *AppSetting::appData;
    CharUtilAsset::CharUtil levels;
    auto& partner = AppSetting::charList->GetCharData(AppSetting::mainCharId);
    // The level is read on both sides of the bonus; the dialog names a new level only if the two
    // differ, and otherwise gets an empty line.
    int before = levels.Point2Level(partner.heartPoint);
    partner.AddHeartPoint(Constants::LoginStartBonusHeart);
    int after = levels.Point2Level(partner.heartPoint);
    std::string levelLine = before == after
                                ? std::string()
                                : engine::format("パートナーとの親密度が<color=#F44>Lv.{}</color>になった！", after);

    // StoryMain reads this flag: from now on the intro story runs as a replay.
    data.appFirstAccess = true;
    data.AddUserPoint(Constants::LoginStartBonusPoint);
    // Computed after the bonus points were added. With a threshold of 1000 and 300 points the line
    // says 700; at or past the threshold it says 0, not a negative number.
    int remaining = std::max(0, Constants::UserSupremePoint - data.userPoint);
    data.AddUserTicket(Constants::LoginStartBonusTicket);
    data.userLastLogin = DateUtil::Format(DateUtil::Now(), DateForm::DateTime);
    AppSetting::SaveAppData(true);

    DialogMain::pushDialogStatus(
        DataDialog("DialogLoginStart",
                   {{"Title", "<color=#F44>【スタートダッシュ！】</color>"},
                    {"Text1", engine::format("<color=#F44>×{}</color> 獲得", Constants::LoginStartBonusHeart)},
                    {"Text2", levelLine},
                    {"Text3", engine::format("<color=#BC981F>{}</color>", Constants::LoginStartBonusPoint)},
                    {"Text5", engine::format("あと<color=#BC981F>{}pt</color>でシュプレムタロット解放", remaining)}},
                   "TopMenuScene"));

    auto* main = engine().scenes().find("Main");
    // The fade runs on the controller, not on this step. Its 0.6 seconds end before the one-second
    // canvas fade that brings the scene change.
    if (auto* start = main ? main->get<StartMain>() : nullptr)
        start->startRoutine(start->FadeOutSoundCoroutine(0.6f));
    else
        engine::engineError("StartStep5: no StartMain on \"Main\" to fade the music");
    startup::fadeCanvas(*this, true, 1.f,
                        [] { engine::Engine::current().scenes().load("TopMenuScene", engine::LoadMode::Single); });
}
