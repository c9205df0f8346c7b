#pragma once

#include <array>
#include <span>
#include <vector>

#include "cardgame/EnemyAI.h"
#include "engine/scene/Time.h"

// Memory's rules over card numbers: what the partner remembers and which card it turns.
namespace CardGame::MemoryGame {

inline constexpr int kPairNum = 10;
inline constexpr int kTurnNum = 2;

// Every card still on the table that was turned in a finished turn, in the order of its first turning.
std::vector<int> RememberedCards(std::span<const std::array<int, kTurnNum>> turnedPair,
                                 std::span<const int> fieldCards);

}  // namespace CardGame::MemoryGame

namespace CardGame {

enum class MemoryGameReversePattern { OneOpen = 0, HarfHit = 1, ThreeHit = 2 };

// The partner's choice of cards in Memory. Normal play remembers a window of the newest turned cards, deeper at
// higher levels; reverse play remembers everything, half knows the second card, or forces the first three matches.
class MemoryGameAI : public ICardGameEnemyAI {
public:
    static constexpr LevelTable<int> kNormalDepth = LevelRuns<int>({{0, 5}, {2, 10}, {4, 15}, {6, 5}, {2, 5}, {8, 10}});
    static constexpr LevelTable<MemoryGameReversePattern> kReversePattern =
        LevelRuns<MemoryGameReversePattern>({{MemoryGameReversePattern::OneOpen, 30},
                                             {MemoryGameReversePattern::HarfHit, 18},
                                             {MemoryGameReversePattern::ThreeHit, 2}});

    void SetInfo(int level, bool reverse) override;
    // One card of `fieldCards` to turn; `turnCards` are the cards up in this turn, `saved` the remembered ones.
    int SelectCard(std::span<const int> fieldCards, std::span<const int> turnCards, std::span<const int> saved,
                   engine::Random& random);

    int level = 1;
    bool reverse = false;
    // Second cards forced to match so far, over the table visit; the cards chosen in this turn, first pick first.
    int threeHitCounter = 0;
    std::vector<int> selectedCards;
    // The memory depth and the reverse pattern by level, read at level - 1.
    LevelTable<int> normalAIList = kNormalDepth;
    LevelTable<MemoryGameReversePattern> reverseAIList = kReversePattern;

private:
    int WindowPick(std::span<const int> fieldCards, std::span<const int> saved, bool oneOpen, engine::Random& random);
    int RandomPick(std::span<const int> fieldCards, engine::Random& random);
    int Take(int card, bool unlessListed);
};

}  // namespace CardGame
