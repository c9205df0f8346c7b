#pragma once

namespace CardGame {

// Whose turn it is, how many seats play and which game of the unit this is. Each game's status derives it.
class CardGameStatus {
public:
    virtual ~CardGameStatus() = default;

    int turnePlayer = 0;  // seat 0 is the user
    int gamePlayerNum = 0;
    int gameCounter = 0;

    virtual void Init() { turnePlayer = 0; }
    virtual void SetGamePlayNum(int num) { gamePlayerNum = num; }
    virtual void NextTurne() {
        if (gamePlayerNum > 0) turnePlayer = (turnePlayer + 1) % gamePlayerNum;
    }
    void SetGameCount(int count) { gameCounter = count; }
    int GetCurentTurnePlayerId() const { return turnePlayer; }
};

}  // namespace CardGame
