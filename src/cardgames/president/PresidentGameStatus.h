#pragma once

#include "cardgame/CardGameStatus.h"
#include "cardgames/president/PresidentRules.h"

namespace CardGame::PresidentGame {

// The state of one game of President beyond whose turn it is: places taken, fouls, revolution, lock and pace.
class PresidentGameStatus : public CardGameStatus {
public:
    int lastPlayedPlayerId = 0;
    int doneCount = 0;  // seats out, foul finishes included
    int gameCount = 2;  // games in a set
    bool isRevolution = false;
    bool isLock = false;
    int foulPlayerNum = 0;
    // Factor on the game's waits and messages: a third once the user is out.
    float gameSpeed = 1;
    // The spade three was laid on a lone joker: that play ends the trick.
    bool isStreamEnd = false;

    void Init() override {
        CardGameStatus::Init();
        doneCount = 0;
        isRevolution = false;
        isLock = false;
        foulPlayerNum = 0;
        gameSpeed = 1;
        isStreamEnd = false;
    }

    void AddDone() { ++doneCount; }
    int GetDoneNum() const { return doneCount; }
    // The place of a seat going out now; a foul finish takes the lowest place not yet taken by a foul.
    int GetRank() const { return doneCount - foulPlayerNum; }
    int GetFoulDoneRank() const { return gamePlayerNum - foulPlayerNum; }
    void AddFoulPlayerCount() { ++foulPlayerNum; }
    void Revolution() { isRevolution = !isRevolution; }
    void SetGameSpeed(float speed) { gameSpeed = 1 / speed; }
    float GetGameSpeed() const { return gameSpeed; }
    const CardRank& GetCardRank() const { return cardRank(isRevolution); }
    static const CardRank& GetNormalCardRank() { return kNormalCardRank; }
    static const CardRank& GetRevolutionCardRank() { return kRevolutionCardRank; }

    void SetLastPlayedPlayer(int seat) { lastPlayedPlayerId = seat; }
    int GetLastPlayedPlayerId() const { return lastPlayedPlayerId; }
    void SetTurnPlayer(int seat) { turnePlayer = seat; }
    bool IsRevolution() const { return isRevolution; }
    bool IsLock() const { return isLock; }
    void SetLock(bool lock) { isLock = lock; }
    bool IsStreamEnd() const { return isStreamEnd; }
    void SetStremaEnd(bool end) { isStreamEnd = end; }
};

}  // namespace CardGame::PresidentGame
