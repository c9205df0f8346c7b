#pragma once

#include "cardgame/EnemyAI.h"

namespace CardGame {

// The chance in percent, per partner level, that the partner pulls an ace from the deck at the start of his turn.
class BlackJackAI : public LevelTableAI<int> {
public:
    static constexpr std::pair<int, int> kNormalRuns[]{{0, 7}, {20, 10}, {30, 16}, {50, 9}, {60, 8}};
    static constexpr std::pair<int, int> kReverseRuns[]{{30, 8}, {40, 9}, {60, 16}, {70, 7}, {60, 2}, {80, 8}};

    BlackJackAI() : LevelTableAI(LevelRuns(kNormalRuns), LevelRuns(kReverseRuns)) {}

    int GetAcePercent() const { return Lookup(); }
};

}  // namespace CardGame
