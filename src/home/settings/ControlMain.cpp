/*
 * Opens the settings screen on one of two panels, chosen by whether the record says the screen was
 * visited before. Start marks and saves the first visit, and the my-page button stores this
 * scene's name as the way back.
 */
#include "home/settings/ControlMain.h"

#include "core/state/AppSetting.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace {

constexpr int kSettingsRoom = 5;

void showPanel(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void ControlMain::Start() {
    engine().setTargetFrameRate(30);
    // Read before the flag is set below, so the first visit still counts as unseen. Without a
    // record the opening panel shows and nothing is saved.
    bool seen = AppSetting::appData && AppSetting::appData->roomFirstAccess[kSettingsRoom];
    if (!seen && AppSetting::appData) {
        AppSetting::appData->roomFirstAccess[kSettingsRoom] = true;
        AppSetting::SaveAppData(true);
    }
    showPanel(openingPanel, !seen);
    showPanel(mainPanel, seen);
    // The opening panel fades itself in; the screen's cover goes either way.
    TransitionFadeIn();
}

void ControlMain::OnClickMypageButton() {
    if (fading()) return;
    if (auto* active = engine().scenes().active()) AppSetting::returnSceneName = active->name();
    TransitionFadeOut("ProfileScene");
}
