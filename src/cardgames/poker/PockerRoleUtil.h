#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/EnemyAI.h"
#include "cardgame/cards/Card.h"

namespace engine {
class Random;
}

// Poker's rules over bare card numbers (0..51: hearts, diamonds, clubs, spades, 2 to ace in each): the hand's name
// and rank, the partner's random exchanges, and the card slot's speed.
namespace CardGame::Pocker {

using Card::Number;
using Card::SuitIndex;

// The outcome of evaluating a hand; a higher rank is a better hand, and nothing below the rank counts.
struct PockerRole {
    std::string roleName;
    int roleRank = 1;
};

// Hands of any size: five at the showdown, six while the user holds a drawn card.
struct PockerRoleUtil {
    static PockerRole CheckRole(std::span<const int> cards);
    static bool IsRoyalFlush(std::span<const int> cards);
    static bool IsStraightFlush(std::span<const int> cards);
    static bool IsFourCard(std::span<const int> cards) { return IsSameCards(cards, 4); }
    static bool IsFullHouse(std::span<const int> cards);
    static bool IsFlash(std::span<const int> cards);
    static bool IsStraight(std::span<const int> cards);
    static bool IsThreeCard(std::span<const int> cards) { return IsSameCards(cards, 3); }
    static bool IsTwoPair(std::span<const int> cards);
    static bool IsOnePair(std::span<const int> cards) { return IsSameCards(cards, 2); }
    // Some number occurs at least `num` times.
    static bool IsSameCards(std::span<const int> cards, int num);
};

// The partner's turn, drawn up front: the index of the hand (0..4, never the card just drawn) it throws away after
// each draw. One random number both picks the discard and bounds the exchanges, so it makes at most four.
std::vector<int> enemyDiscards(engine::Random& random);

constexpr int kChangeNum = 5;  // the most exchanges in one turn
constexpr int kSlotCards = 10;

inline constexpr std::array kReverseLevels{4, 11, 20, 29, 37, 43, 49};
constexpr int kLevel50ReverseBound = 30;

}  // namespace CardGame::Pocker

namespace CardGame {

// Poker's difficulty is the speed of the user's card slot, faster at higher levels in reverse mode.
class PockerAI : public LevelTableAI<float> {
public:
    // Normal mode keeps the slot's own speed at every level.
    static constexpr std::pair<float, int> kNormalRuns[]{{1.0f, 50}};
    static constexpr std::pair<float, int> kReverseRuns[]{{1.3f, 10}, {1.6f, 10}, {1.9f, 10}, {2.2f, 10}, {2.5f, 10}};

    PockerAI() : LevelTableAI(LevelRuns(kNormalRuns), LevelRuns(kReverseRuns)) {}
    float GetSlotSpeed() const { return Lookup(); }
};

}  // namespace CardGame
