/*
 * Checks poker hand ranking, the partner's discards and the slot speed by level by calling the
 * rules directly, with no table or scene built. Hands are written by name and turned into numbers
 * by cards(), so each row reads like a hand record.
 */
#include <gtest/gtest.h>

#include <map>

#include "CardNames.h"
#include "cardgames/poker/PockerRoleUtil.h"
#include "engine/scene/Time.h"

using namespace CardGame::Pocker;

TEST(PockerRules, HandsByName) {
    struct Case {
        std::vector<int> hand;
        const char* name;
        int rank;
    };
    // An ace ends a run after the king or begins one before the 2, but a run does not wrap round
    // it: Q-K-A-2-3 is no hand in mixed suits and a plain flush in one suit.
    const Case cases[] = {
        {cards({"10S", "JS", "QS", "KS", "AS"}), "ロイヤルストレートフラッシュ", 10},
        {cards({"9H", "10H", "JH", "QH", "KH"}), "ストレートフラッシュ", 9},
        {cards({"AD", "2D", "3D", "4D", "5D"}), "ストレートフラッシュ", 9},
        {cards({"7H", "7D", "7C", "7S", "2D"}), "フォーカード", 8},
        {cards({"7H", "7D", "7C", "2S", "2D"}), "フルハウス", 7},
        {cards({"2C", "5C", "9C", "JC", "KC"}), "フラッシュ", 6},
        {cards({"AD", "2S", "3D", "4H", "5D"}), "ストレート", 5},
        {cards({"10D", "JS", "QD", "KH", "AD"}), "ストレート", 5},
        {cards({"QD", "KS", "AD", "2H", "3D"}), "役なし", 1},
        {cards({"QD", "KD", "AD", "2D", "3D"}), "フラッシュ", 6},
        {cards({"9H", "9D", "9C", "2S", "5D"}), "スリーカード", 4},
        {cards({"9H", "9D", "5C", "5S", "2D"}), "ツーペア", 3},
        {cards({"AH", "AD", "5C", "7S", "2D"}), "ワンペア", 2},
        {cards({"AH", "3D", "5C", "7S", "9D"}), "役なし", 1},
        // Six cards while the user holds a drawn card: a flush and a straight each over the whole hand.
        {cards({"2H", "4H", "5H", "6H", "8H", "3S"}), "ストレートフラッシュ", 9},
        {cards({"7H", "7D", "7C", "7S", "2D", "2H"}), "フォーカード", 8},
    };
    for (const auto& c : cases) {
        const auto role = PockerRoleUtil::CheckRole(c.hand);
        EXPECT_EQ(role.roleName, c.name) << c.name;
        EXPECT_EQ(role.roleRank, c.rank) << c.name;
    }
}

TEST(PockerRules, NoKickersAndNoPairHeights) {
    const auto aces = PockerRoleUtil::CheckRole(cards({"AH", "AD", "5C", "7S", "9D"}));
    const auto twos = PockerRoleUtil::CheckRole(cards({"2H", "2D", "5H", "7D", "9C"}));
    // The rank holds only the kind of hand, so both pairs give 2 whatever their height or side
    // cards.
    EXPECT_EQ(aces.roleRank, twos.roleRank);
    const auto flush = PockerRoleUtil::CheckRole(cards({"2C", "5C", "9C", "JC", "KC"}));
    const auto straight = PockerRoleUtil::CheckRole(cards({"10D", "JS", "QD", "KH", "AD"}));
    EXPECT_GT(flush.roleRank, straight.roleRank);
}

TEST(PockerRules, PartnerExchangesAtMostFourAndNeverTheDrawnCard) {
    // The fixed seed makes the counts the same on every run.
    engine::Random random(7);
    std::map<std::size_t, int> counts;
    constexpr int kTurns = 20000;
    for (int t = 0; t < kTurns; ++t) {
        const auto discards = enemyDiscards(random);
        ASSERT_LE(discards.size(), 4u);
        for (int index : discards) ASSERT_TRUE(index >= 0 && index < 5);
        // Each exchange goes on only while its discard index is above the exchanges made.
        for (std::size_t k = 0; k + 1 < discards.size(); ++k) ASSERT_GT(discards[k], static_cast<int>(k));
        ++counts[discards.size()];
    }
    // The chance of going on falls with each exchange: 4/5, 3/5, 2/5, 1/5. Two exchanges are thus
    // 0.8 * 0.6 * 0.6 = 0.288, and four are 0.8 * 0.6 * 0.4 * 0.2 = 0.0384.
    const std::map<std::size_t, double> expected{{0, 0.2}, {1, 0.32}, {2, 0.288}, {3, 0.1536}, {4, 0.0384}};
    // A size that never came up reads as 0 here and fails, since even the smallest share is above
    // the tolerance.
    for (auto [n, p] : expected) EXPECT_NEAR(counts[n] / double(kTurns), p, 0.015) << n;
}

TEST(PockerRules, SlotSpeedRisesWithLevelInReverseModeOnly) {
    CardGame::PockerAI ai;
    struct Case {
        int level;
        float reverse;
    };
    const Case cases[] = {{1, 1.3f},  {4, 1.3f},  {10, 1.3f}, {11, 1.6f}, {20, 1.6f},
                          {29, 1.9f}, {37, 2.2f}, {43, 2.5f}, {50, 2.5f}};
    for (const auto& c : cases) {
        // One object serves all rows, so each SetInfo must fully replace the level and mode set
        // before.
        ai.SetInfo(c.level, true);
        EXPECT_FLOAT_EQ(ai.GetSlotSpeed(), c.reverse) << c.level;
        ai.SetInfo(c.level, false);
        EXPECT_FLOAT_EQ(ai.GetSlotSpeed(), 1.0f) << c.level;
    }
}
