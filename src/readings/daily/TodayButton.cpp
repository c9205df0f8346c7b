/*
 * Hands the move to the daily reading to the SceneMain on "Main"; without that object or
 * controller it logs an error and the hub stays as it is.
 */
#include "readings/daily/TodayButton.h"

#include "core/media/SceneMain.h"
#include "core/state/AppSetting.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

void TodayButton::OnClick() {
    auto* main = engine().scenes().find("Main");
    auto* controller = main ? main->get<SceneMain>() : nullptr;
    if (!controller) {
        engine::engineError("TodayButton: no screen controller on \"Main\"");
        return;
    }
    controller->TransitionFadeOut("FortuneScene", engine::LoadMode::Single);
}

void TodayButton::OnClickTestClear() {
    if (AppSetting::appData) AppSetting::appData->FortuneResult = {};
}
