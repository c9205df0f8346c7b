/*
 * Lets the user step through the room's games and keeps the choice. Showing a title panel or
 * pressing it ends in GameSelect, which updates the titles and stores the id; the how-to button
 * reads that stored id back.
 */
#include "cardgame/room/GameSceneUiController.h"

#include <algorithm>
#include <string>

#include "cardgame/dialogs/GameSuspendDialog.h"
#include "cardgame/room/GameRoom.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/text/Text.h"
#include "home/hub/SceneEntry.h"

void GameSceneUiController::GameSelect(int gameId) {
    if (gameId < 0 || gameId >= GameRoom::kGameCount) {
        engine::logInfo("ゲームIDが不正");
        return;
    }
    std::string title(GameRoom::kTitles[gameId]);
    if (gameTitleText) gameTitleText->setText(title);
    if (playEntry) playEntry->title = title;
    GameRoom::StoreGameId(gameId);
}

void GameSceneUiController::OnClickHowToButton() {
    if (!howToDialog) return;
    auto& made = engine::instantiate(howToDialog, object());
    if (auto* dialog = made.getInChildren<CardGame::GameHowToDialog>(true))
        dialog->ShowHowToDialog(GameRoom::StoredGameId());
}

void GameSceneUiController::Update() {
    if (!gameTitleText) return;
    // One channel moves at a time, at 120 a second. From 255, 0, 0 blue rises to 255 in about 2.1
    // seconds, then red falls, then green rises; a channel above 128 is sent down, others up.
    float& component = colors[colorIndex];
    component = std::min(component + changeNum * time().deltaTime, 255.f);
    if (component >= 255 || component <= 0) {
        colorIndex = (colorIndex + 1) % 3;
        changeNum = colors[colorIndex] > 128 ? -120.f : 120.f;
    }
    gameTitleText->setColor(engine::Color{colors[0] / 255, colors[1] / 255, colors[2] / 255, 1});
}

void GameSelectButton::OnEnable() {
    if (uiCtrl) uiCtrl->GameSelect(gameNumber);
}

void GameSelectButton::OnClick() {
    object().setActive(false);
    auto* titles = object().parent();
    int count = titles ? static_cast<int>(titles->children().size()) : 0;
    // With seven panels, 5 leads to 6, and 6 leads back to 0.
    int next = gameNumber + 1 < count ? gameNumber + 1 : 0;
    // Selected directly, so the choice moves on even when no panel of that name is found.
    if (uiCtrl) uiCtrl->GameSelect(next);
    if (auto* panel = titles ? titles->find("Game" + std::to_string(next)) : nullptr) panel->setActive(true);
}
