#pragma once

#include <array>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

class SceneEntry;

// The game room's choice of game, on the scene's "Canvas": the title of the chosen game in colours that run round
// the wheel, the choice kept in the local store for the other card-game screens, and the how-to pages.
class GameSceneUiController : public engine::Component {
public:
    engine::Ref<engine::Text> gameTitleText;
    engine::Template howToDialog;
    // The way on to the partner screen, which names the game when its table is not open yet.
    engine::Ref<SceneEntry> playEntry;

    std::array<float, 3> colors{255, 0, 0};
    int colorIndex = 2;
    float changeNum = 120;

    // An id outside the seven games is refused.
    void GameSelect(int gameId);
    void OnClickHowToButton();

protected:
    void Update() override;
};

// One title panel of the room, "Game" and its id under "GameTitlePanel". Shown, it makes its game the choice; a
// press steps on to the next game, after the last to the first.
class GameSelectButton : public engine::Component {
public:
    engine::Ref<GameSceneUiController> uiCtrl;
    int gameNumber = 0;

    void OnClick();

protected:
    void OnEnable() override;
};
