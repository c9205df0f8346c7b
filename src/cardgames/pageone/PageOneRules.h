#pragma once

#include <array>
#include <optional>
#include <span>

#include "cardgame/EnemyAI.h"

// PageOne's rules over card numbers: card strength, legal plays, who takes a trick, what the partner plays.
namespace CardGame::PageOne {

inline constexpr int kPenaltyCards = 5;

// Strength within a suit: the ace is the highest (13), the 2 the lowest (1).
int CardRank(int card);
// The seat that leads the next trick: the partner (1) when the user's card is not the stronger one.
int TrickWinner(int userCard, int partnerCard);
// The follower must play the led suit; a leader (no lead card, -1) may play anything.
bool CanPlay(int card, int leadCard);
// A follower may draw only when no card of its hand follows suit.
bool CanDraw(std::span<const int> hand, int leadCard);
// The partner leads with its last card and follows with its last card of the led suit.
std::optional<int> ChooseCard(std::span<const int> hand, int leadCard);

inline constexpr std::array<int, 4> kAces{12, 25, 38, 51};

}  // namespace CardGame::PageOne

namespace CardGame {

// How often the partner declares, and, in reverse play, how often it pulls an ace when it cannot follow.
class PageOneAI : public LevelTableAI<int> {
public:
    static constexpr LevelTable<int> kDeclare = LevelRuns<int>({{5, 10}, {25, 10}, {50, 10}, {75, 10}, {100, 10}});
    static constexpr LevelTable<int> kAce = LevelRuns<int>({{30, 8}, {40, 9}, {60, 13}, {80, 10}, {100, 10}});

    PageOneAI() : LevelTableAI(kDeclare, kAce) {}
    int GetPercent() const { return reverse ? 100 : LevelEntry(normalAIList, level); }
    int GetAcePercent() const { return reverse ? LevelEntry(reverseAIList, level) : 0; }
};

}  // namespace CardGame
