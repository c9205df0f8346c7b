#pragma once

#include <memory>

#include "cardgame/CardGamePhaseManager.h"
#include "cardgame/CardGameStatus.h"
#include "cardgame/GameTypes.h"
#include "cardgame/ICardGameManager.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class DeckView;
class SystemMessage;

namespace CardGame {

class CardGameUiController;
class ReverseMode;
class GameRewardManager;
class CardGameDifficulty;
class EntryPlayers;
class CardGameTalkManager;

// The table parts that every game's manager and phases use; the scene data sets them.
struct CardTable {
    engine::Ref<DeckView> deckView;
    engine::Ref<CardGameUiController> uiController;
    engine::Ref<SystemMessage> systemMessage;
    engine::Ref<ReverseMode> reverseMode;
    engine::Ref<GameRewardManager> rewardManager;
    engine::Ref<CardGameDifficulty> gameDifficulty;
    engine::Ref<EntryPlayers> entryPlayers;
    engine::Ref<CardGameTalkManager> talkManager;
};

// Whether a game at the partner's level is played in reverse: a reverse level, or level 50 and a draw from 0 to 99
// below the game's bound. `draw` is asked only at level 50.
bool DecideReverse(GameId game, int level, const std::function<int()>& draw);

// What all seven games' managers do alike: the start banner, the reverse decision, the talk loop and the stepping
// of the phase table. A game's manager derives it and supplies its status, seats, phases and resets.
class CardGameManager : public engine::Component, public ICardGameManager {
public:
    CardTable table;
    std::unique_ptr<CardGamePhaseManager> phaseManager;

    void Initialize() override;
    void GameStart(int gameCount) override;
    bool IsFinished() override { return phaseManager && phaseManager->IsFinish(); }
    GameRewardManager* GetGameReward() override { return table.rewardManager.get(); }

    virtual GameId GetGameId() const = 0;
    const GameRules& Rules() const { return kGameRules[static_cast<std::size_t>(index(GetGameId()))]; }
    // The partner's level, 0 to 50.
    int PartnerLevel() const;

protected:
    // A fresh status bound to the seats and a fresh phase table (through `phaseManager`).
    virtual void InitializeGame() = 0;
    // The game's own resets once the reverse decision is made and the AI is tuned, before the deal.
    virtual void ResetForGame(int gameCount) = 0;
    // One frame of the phase table; President waits for its messages, PageOne and Pigtail recycle discards after.
    virtual void StepPhases();

    void Update() override;

private:
    void StartRoutine(int gameCount);
    void Continue(int gameCount);
    engine::Routine TalkLoop();
    engine::RoutineId _talkLoop = 0;
};

}  // namespace CardGame
