/*
 * Opens the game room with either its opening or its main panel, and leads on to the profile
 * screen.
 */
#include "cardgame/room/GameMain.h"

#include "core/state/AppSetting.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

void GameMain::Start() {
    engine().setTargetFrameRate(kFrameRate);
    auto* data = AppSetting::appData.get();
    // Without app data the visit counts as a first one: the opening shows, but nothing is
    // recorded.
    bool visited = data && data->roomFirstAccess[kRoomFlag];
    if (openingPanel) openingPanel->setActive(!visited);
    if (mainPanel) mainPanel->setActive(visited);
    // The screen's fade covers it until it is lifted, the opening too.
    TransitionFadeIn();
    if (visited) {
        AppSetting::CatAnimation(CatMessageLocation::Game, catPref);
        return;
    }
    if (data) {
        data->roomFirstAccess[kRoomFlag] = true;
        AppSetting::SaveAppData(true);
    }
}

void GameMain::OnClickMypageButton() {
    auto* active = engine().scenes().active();
    // Noted before the fade out, while this scene is still the active one.
    AppSetting::returnSceneName = active ? active->name() : std::string();
    TransitionFadeOut("ProfileScene");
}
