#pragma once

#include <array>
#include <memory>
#include <string>

#include "cardgame/GameTypes.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace CardGame {

class ICardGameManager;
class CardGameUiController;
class EntryPlayers;
class CardGameTalkManager;

// One unit of games of one kind: the next game when one ends, the reward at the end.
class CardGameUnitManager {
public:
    static constexpr std::string_view kReturnScene = "GameCharacterSelectScene";

    CardGameUnitManager(ICardGameManager* gameManager, CardGameUiController* uiController, int gameCount);

    int gameCount = 0;
    int currentGameCounter = 0;
    ICardGameManager* cardGameManager = nullptr;
    engine::Ref<CardGameUiController> uiController;
    bool isOnece = false;

    void UnitStart() { NextGame(); }
    void Update();
    void NextGame();
    void GameEnd();
    // Pays the partner's heart and the user's points and queues the reward dialog for that scene.
    static void SetGetPointDialog(int heart, int point, const std::string& setSceneName);
};

// The card table's entry: reads the game the room chose, seats the characters and runs the unit.
class GameContoller : public engine::Component {
public:
    static constexpr int kTableFrameRate = 60;
    static constexpr int kAppFrameRate = 30;

    int gameId = 0;
    // The game objects by GameId; an empty entry is a game not on this table.
    std::array<engine::Ref<engine::Object>, kGameKinds> games;
    engine::Ref<CardGameUiController> uiController;
    engine::Ref<EntryPlayers> entryPlayers;
    engine::Ref<CardGameTalkManager> talkManager;
    // Shown when the stored id names no game of this table.
    engine::Ref<engine::Object> emptyTable;
    std::unique_ptr<CardGameUnitManager> unitManager;

    ICardGameManager* CurrentManager() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace CardGame
