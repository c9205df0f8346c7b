#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Random;
}

// Poker's rules over bare card numbers (0..51: hearts, diamonds, clubs, spades, 2 to ace in each): the hand's name
// and rank, the partner's random exchanges, and the card slot's speed.
namespace CardGame::Pocker {

// 1 (ace) to 13.
constexpr int cardNumber(int card) {
    constexpr std::array<int, 13> kRanks{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1};
    return kRanks[card % 13];
}
constexpr int cardSuit(int card) {
    return card / 13;
}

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
class PockerAI {
public:
    static constexpr std::array<float, 50> kReverseAIList = [] {
        std::array<float, 50> list{};
        constexpr std::array kFactors{1.3f, 1.6f, 1.9f, 2.2f, 2.5f};
        for (int i = 0; i < 50; ++i) list[i] = kFactors[i / 10];
        return list;
    }();
    // Normal mode keeps the slot's own speed at every level.
    static constexpr std::array<int, 50> kNormalAIList = [] {
        std::array<int, 50> list{};
        list.fill(1);
        return list;
    }();

    void SetInfo(int level, bool reverse);
    float GetSlotSpeed() const;

    int level = 1;
    bool reverse = false;
    const std::array<int, 50>& normalAIList = kNormalAIList;
    const std::array<float, 50>& reverseAIList = kReverseAIList;
};

}  // namespace CardGame
