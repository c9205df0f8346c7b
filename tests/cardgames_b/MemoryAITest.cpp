// What Memory's partner remembers and turns.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "cardgames/memory/MemoryRules.h"

namespace CardGame {
namespace {

// The 2 is number 0 within its suit, the king 11 and the ace 12. Card(1, 5) is 13 + 3 = 16, so
// cards of equal rank leave the same remainder by 13.
constexpr int Card(int suit, int rank) {
    return suit * 13 + (rank == 1 ? 12 : rank - 2);
}

using Pairs = std::vector<std::array<int, MemoryGame::kTurnNum>>;

// The result follows the order of turning, not the field's. 5 and 20 keep the place of their first
// turning when they come again, and 8 drops out because it is not in the field.
TEST(MemoryRemembered, FirstTurningOrderAndOnlyCardsStillOnTheTable) {
    Pairs turned{{5, 20}, {7, 5}, {33, 20}, {8, 9}};
    std::vector<int> field{5, 7, 20, 33, 9};
    EXPECT_EQ(MemoryGame::RememberedCards(turned, field), (std::vector{5, 20, 7, 33, 9}));
    EXPECT_TRUE(MemoryGame::RememberedCards({}, field).empty());
}

// A table of ten pairs: rank r of hearts and diamonds for r = 2..11.
std::vector<int> Field() {
    std::vector<int> field;
    for (int rank = 2; rank <= 11; ++rank) {
        field.push_back(Card(0, rank));
        field.push_back(Card(1, rank));
    }
    return field;
}

TEST(MemoryAI, WindowFindsAKnownPairByLevel) {
    const auto field = Field();
    // Newest last: the 5 of hearts, then three cards, then the 5 of diamonds.
    const std::vector<int> saved{Card(0, 5), Card(0, 2), Card(0, 3), Card(0, 4), Card(1, 5)};
    // The pair's older card lies at the far end of the five saved ones, so a level knows the pair
    // only if its memory reaches that far. Knowledge does not simply rise with the level: 16 has
    // it, 36 does not.
    struct Case {
        int level;
        bool knows;
    } const cases[]{{1, false}, {5, false}, {6, false}, {16, true}, {36, false}, {41, true}};
    for (auto c : cases) {
        SCOPED_TRACE(c.level);
        MemoryGameAI ai;
        ai.SetInfo(c.level, false);
        engine::Random random(3);
        int first = ai.SelectCard(field, {}, saved, random);
        // Without a known pair the pick is not fixed, so nothing is expected of it.
        if (!c.knows) continue;
        EXPECT_EQ(first, Card(1, 5)) << "the newer card of the known pair";
        EXPECT_EQ(ai.SelectCard(field, std::vector{first}, saved, random), Card(0, 5));
    }
}

TEST(MemoryAI, TwoKnownPairsTakeTheOneReachingFurtherBack) {
    const auto field = Field();
    // The sevens lie at places 0 and 3, the eights at 1 and 2. The sevens win because their older
    // card is at place 0, and their newer card is turned first.
    const std::vector<int> saved{Card(0, 7), Card(0, 8), Card(1, 8), Card(1, 7)};
    MemoryGameAI ai;
    ai.SetInfo(45, false);
    engine::Random random(1);
    int first = ai.SelectCard(field, {}, saved, random);
    EXPECT_EQ(first, Card(1, 7));
    EXPECT_EQ(ai.SelectCard(field, std::vector{first}, saved, random), Card(0, 7));
}

TEST(MemoryAI, ASecondPickSkipsTheFirstCardItself) {
    const auto field = Field();
    // Level 1 remembers only the newest card; a first pick of that card cannot pair it with itself.
    const std::vector<int> saved{Card(0, 9)};
    MemoryGameAI ai;
    ai.SetInfo(1, false);
    engine::Random random(5);
    // Fifty turns give chance an opportunity to bring up either nine first; turns that open
    // another card are not checked.
    for (int i = 0; i < 50; ++i) {
        int first = ai.SelectCard(field, {}, saved, random);
        int second = ai.SelectCard(field, std::vector{first}, saved, random);
        if (first == Card(0, 9)) {
            EXPECT_NE(second, Card(1, 9)) << "its partner was never seen";
        }
        // The one saved card is the partner of the open card here, so even the shortest memory
        // completes the pair.
        if (first == Card(1, 9)) {
            EXPECT_EQ(second, Card(0, 9));
        }
        // Should the second pick repeat the open card, one more is asked for before the next turn
        // starts, and its answer is not used.
        if (second == first) ai.SelectCard(field, std::vector{first}, saved, random);
    }
}

TEST(MemoryAI, ReversePatterns) {
    const auto field = Field();
    // ThreeHit: the first three second picks of the visit match, later ones are random.
    MemoryGameAI three;
    three.SetInfo(49, true);
    engine::Random random(11);
    int matched = 0;
    // The saved list is empty, so these matches cannot come from remembered cards.
    for (int turn = 0; turn < 3; ++turn) {
        int first = three.SelectCard(field, {}, {}, random);
        int second = three.SelectCard(field, std::vector{first}, {}, random);
        EXPECT_NE(second, first);
        EXPECT_EQ(second % 13, first % 13);
        ++matched;
    }
    EXPECT_EQ(three.threeHitCounter, 3);
    three.SetInfo(50, true);
    int later = 0;
    // The same AI goes on after its three hits. A pick spread evenly over the other 19 cards would
    // match about twice in 40 turns, so the limit of 20 leaves wide room for chance.
    for (int turn = 0; turn < 40; ++turn) {
        int first = three.SelectCard(field, {}, {}, random);
        int second = three.SelectCard(field, std::vector{first}, {}, random);
        if (second % 13 == first % 13 && second != first) ++later;
        if (second == first) three.SelectCard(field, std::vector{first}, {}, random);
    }
    EXPECT_LT(later, 20);

    // HarfHit knows the second card about half the time and never uses memory.
    MemoryGameAI half;
    half.SetInfo(35, true);
    int hits = 0;
    // Both threes are saved on every turn: a partner that used them would pair each time and reach
    // 200 hits, far over the upper bound. Half knowledge gives about 100.
    const std::vector<int> saved{Card(0, 3), Card(1, 3)};
    for (int turn = 0; turn < 200; ++turn) {
        int first = half.SelectCard(field, {}, saved, random);
        int second = half.SelectCard(field, std::vector{first}, saved, random);
        if (second != first && second % 13 == first % 13) ++hits;
        if (second == first) half.SelectCard(field, std::vector{first}, saved, random);
    }
    EXPECT_GT(hits, 70);
    EXPECT_LT(hits, 140);

    // OneOpen remembers every turned card, however old.
    MemoryGameAI all;
    all.SetInfo(10, true);
    // The twos stand at both ends of eleven cards and the other ranks come in hearts only, so the
    // one pair has its older card ten places behind the newest.
    std::vector<int> many{Card(0, 2)};
    for (int rank = 3; rank <= 11; ++rank) many.push_back(Card(0, rank));
    many.push_back(Card(1, 2));
    EXPECT_EQ(all.SelectCard(field, {}, many, random), Card(1, 2));
}

}  // namespace
}  // namespace CardGame
