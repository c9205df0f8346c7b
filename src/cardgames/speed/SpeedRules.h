#pragma once

#include <array>
#include <optional>

#include "cardgame/EnemyAI.h"

// Speed's rules over card numbers: what fits a pile, where a tapped card goes, what the partner plays.
namespace CardGame::Speed {

inline constexpr int kHandSlots = 4;
using Slots = std::array<int, kHandSlots>;  // card numbers, -1 for an empty slot

// Two ranks fit when they differ by one, an ace and a king included.
bool CanPlayCard(int num, int num2);
// A card fits a pile whose top is the card number `top`; an empty pile (-1) takes nothing.
bool Fits(int card, int top);
// Where a card goes: the right pile when it fits there, else the left one (true), else nowhere.
std::optional<bool> PileFor(int card, int rightTop, int leftTop);

struct Play {
    int slot = 0;
    bool isLeft = false;
};
// The first slot whose card fits the right pile, else the first that fits the left one.
std::optional<Play> ChoosePlay(const Slots& slots, int rightTop, int leftTop);
bool CanPlay(const Slots& slots, int rightTop, int leftTop);

}  // namespace CardGame::Speed

namespace CardGame {

// The partner's play interval in seconds: it plays after that long without a card landing on a pile.
class SpeedAI : public LevelTableAI<float> {
public:
    static constexpr LevelTable<float> kNormal =
        LevelRuns<float>({{2.8f, 5}, {2.6f, 5}, {2.4f, 11}, {2.2f, 10}, {2.0f, 9}, {1.8f, 8}, {1.5f, 2}});
    static constexpr LevelTable<float> kReverse =
        LevelRuns<float>({{2.0f, 6}, {1.8f, 4}, {1.6f, 11}, {1.4f, 10}, {1.2f, 9}, {1.0f, 8}, {0.5f, 2}});

    SpeedAI() : LevelTableAI(kNormal, kReverse) {}
    float GetSpeed() const { return Lookup(); }
};

}  // namespace CardGame
