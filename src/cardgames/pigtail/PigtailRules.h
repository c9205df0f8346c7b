#pragma once

#include <optional>
#include <span>
#include <vector>

#include "cardgame/EnemyAI.h"
#include "engine/scene/Time.h"

// Pigtail's rules over card numbers: when a play takes the pile, how the computer seats choose, who lost.
namespace CardGame::Pigtail {

// The pile's top as the rules see it: no top (-1) has no suit and the number 0, so nothing matches it.
bool Matches(int card, int trashTop);

// A computer seat's choice for its turn: the first hand card that would stay on the pile; else, for the partner,
// with `peekPercent` chance, up to five random looks at circle cards for one that would stay; else the circle's
// last card. Returns the chosen card number. The circle must not be empty.
struct Choice {
    int card = -1;
    bool fromHand = false;
};
Choice ChooseCard(std::span<const int> hand, std::span<const int> circle, int trashTop, bool canPeek, int peekPercent,
                  engine::Random& random);

// The user wins when another seat ends with more cards than the user; a tie for the most cards loses.
bool UserWins(std::span<const int> handSizes);

inline constexpr int kPeekTries = 5;

}  // namespace CardGame::Pigtail

namespace CardGame {

// The partner's chance in percent to look at face-down circle cards when no hand card is safe.
class PigtailAI : public LevelTableAI<int> {
public:
    static constexpr LevelTable<int> kNormal =
        LevelRuns<int>({{0, 5}, {3, 5}, {6, 5}, {9, 5}, {12, 5}, {15, 5}, {18, 5}, {21, 5}, {24, 5}, {27, 4}, {30, 1}});
    static constexpr LevelTable<int> kReverse = LevelRuns<int>({{30, 9}, {40, 8}, {50, 9}, {60, 13}, {70, 9}, {80, 2}});

    PigtailAI() : LevelTableAI(kNormal, kReverse) {}
    int GetPersent() const { return Lookup(); }
};

}  // namespace CardGame
