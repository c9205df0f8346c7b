#pragma once

namespace CardGame {

class GameRewardManager;

// What the card table's unit knows of a game: the manager component of each game implements it.
class ICardGameManager {
public:
    virtual ~ICardGameManager() = default;
    // A fresh game: new status, seats bound to it, a new phase table idling in None.
    virtual void Initialize() = 0;
    // Starts the game; `gameCount` is its number within the unit, from 1.
    virtual void GameStart(int gameCount) = 0;
    // True once the game's phase is GameEnd.
    virtual bool IsFinished() = 0;
    virtual GameRewardManager* GetGameReward() = 0;
};

}  // namespace CardGame
