#pragma once

#include "cardgame/CardGameStatus.h"
#include "cardgames/blackjack/BlackJackRules.h"

namespace CardGame::BlackJack {

class BlackJackGameStatus : public CardGameStatus {
public:
    int targetNumber = 70;

    void Init() override { turnePlayer = 0; }
    // The partner moves first in the even games of the set.
    bool IsEnemyFirst() const { return gameCounter % 2 == 0; }
    const std::array<int, 14>& GetCardRank() const { return kCardRank; }
    int GetTargetNumber() const { return targetNumber; }
    void SetTargetNumber(int targetNum) { targetNumber = targetNum; }
};

}  // namespace CardGame::BlackJack
