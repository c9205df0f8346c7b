/*
 * Checks the President rules as functions over a TableState and card numbers: which plays are
 * legal, what laying them does to the table, and how fouls, places, trades and the computer's
 * plays follow. Most table cases are built by after(), which lays the earlier plays through the
 * same checkPlayEnable and layPlay that are under test, so a break in either shows up in many
 * tests at once. Places and rigged deals are asked of objects that keep state between calls,
 * PresidentGameStatus and PresidentAI, so there the order of calls counts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CardNames.h"
#include "cardgames/president/PresidentGameStatus.h"
#include "cardgames/president/PresidentRules.h"

using namespace CardGame::PresidentGame;

namespace {

// The table after `plays` were laid in one trick, each checked as it is laid.
TableState after(std::initializer_list<std::vector<int>> plays, bool revolution = false) {
    TableState table{.isRevolution = revolution};
    for (const auto& play : plays) {
        const auto check = checkPlayEnable(table, play);
        // A fatal assertion cannot be used in a function that returns a value, so a refused play
        // is reported here and still laid.
        EXPECT_TRUE(check.enable) << "setting up the table";
        layPlay(table, play);
        // The kind of play comes from the check made before laying. The next check needs it on the
        // table to tell a pair or triple from a stairs of the same size.
        table.fieldStatus = check.fieldStatus;
    }
    return table;
}

}  // namespace

TEST(PresidentRules, LegalityOfPlaysOnAGivenTable) {
    struct Case {
        const char* what;
        TableState table;
        std::vector<int> play;
        bool enable;
        PresidentStaus kind;
    };
    // The lead cases share this untouched table. One joker fills one gap however wide: 3-JK-7
    // runs, but 3-JK-5-9 has a second gap and no joker left for it. In the later cases a higher
    // top is not enough for stairs: 4-5-6 follows A-2-3, whose top is 3, but not 3-4-5, whose top
    // 5 is above the new first card.
    const TableState empty;
    const Case cases[] = {
        {"stairs", empty, cards({"4H", "5H", "6H"}), true, PresidentStaus::Stairs},
        {"joker bridges a wide gap", empty, cards({"3H", "JK", "7H"}), true, PresidentStaus::Stairs},
        {"two gaps need two jokers", empty, cards({"3H", "JK", "5H", "JK2", "9H"}), true, PresidentStaus::Stairs},
        {"two gaps, one joker", empty, cards({"3H", "JK", "5H", "9H"}), false, PresidentStaus::None},
        {"ace is low in a stairs", empty, cards({"AH", "2H", "3H"}), true, PresidentStaus::Stairs},
        {"Q-K-A is no stairs", empty, cards({"QH", "KH", "AH"}), false, PresidentStaus::None},
        {"stairs of mixed suits", empty, cards({"4H", "5D", "6H"}), false, PresidentStaus::None},
        {"a pair with a joker", empty, cards({"5S", "5D", "JK"}), true, PresidentStaus::SameNumber},
        {"repeated number in a run", empty, cards({"3H", "3D", "4H"}), false, PresidentStaus::None},
        {"two different numbers", empty, cards({"3H", "4D"}), false, PresidentStaus::None},
        {"jokers alone", empty, cards({"JK", "JK2"}), true, PresidentStaus::SameNumber},
        {"nothing picked", empty, {}, false, PresidentStaus::None},
        {"a single beats a single", after({cards({"9C"})}), cards({"10D"}), true, PresidentStaus::SameNumber},
        {"an equal single does not", after({cards({"9C"})}), cards({"9D"}), false, PresidentStaus::None},
        {"wrong count", after({cards({"9C"})}), cards({"10D", "10H"}), false, PresidentStaus::None},
        {"2 beats an ace", after({cards({"AC"})}), cards({"2D"}), true, PresidentStaus::SameNumber},
        {"a pair on a pair", after({cards({"6C", "6D"})}), cards({"7S", "7D"}), true, PresidentStaus::SameNumber},
        {"a stairs on a pair", after({cards({"6C", "6D", "6H"})}), cards({"7S", "8S", "9S"}), false,
         PresidentStaus::None},
        {"nothing on a joker play", after({cards({"9C", "JK"})}), cards({"2S", "2D"}), false, PresidentStaus::None},
        {"stairs over A-2-3", after({cards({"AH", "2H", "3H"})}), cards({"4S", "5S", "6S"}), true,
         PresidentStaus::Stairs},
        {"stairs 4-5-6 over 3-4-5", after({cards({"3H", "4H", "5H"})}), cards({"4S", "5S", "6S"}), false,
         PresidentStaus::None},
        {"revolution: 3 beats a 2", after({cards({"2C"})}, true), cards({"3D"}), true, PresidentStaus::SameNumber},
        {"revolution: a king does not beat a 4", after({cards({"4C"})}, true), cards({"KD"}), false,
         PresidentStaus::None},
    };
    for (const auto& c : cases) {
        const auto check = checkPlayEnable(c.table, c.play);
        EXPECT_EQ(check.enable, c.enable) << c.what;
        // The kind is compared for legal plays only; the None in the refused rows is not checked.
        if (c.enable) {
            EXPECT_EQ(check.fieldStatus, c.kind) << c.what;
        }
        // None of these plays ends the trick at once; that answer is tested with the spade three
        // on a lone joker.
        EXPECT_FALSE(check.streamEnd) << c.what;
    }
}

TEST(PresidentRules, OnlyTheSpadeThreeBeatsALoneJokerEvenUnderALock) {
    const TableState lone = after({cards({"5H"}), cards({"JK"})});
    // A three of another suit, the strongest plain singles and the second joker all fail, so
    // neither number nor strength alone is enough.
    for (int c : cards({"3H", "2S", "JK2", "AS"})) EXPECT_FALSE(checkPlayEnable(lone, std::vector{c}).enable) << c;
    const auto spade = checkPlayEnable(lone, std::vector{kSpadeThree});
    EXPECT_TRUE(spade.enable);
    EXPECT_TRUE(spade.streamEnd);
    EXPECT_EQ(spade.fieldStatus, PresidentStaus::SameNumber);

    // Confirms that two heart singles in a row lock the suit. The next check lays the same two and
    // then a joker, and relies on that lock to show that the spade three passes although it is no
    // heart.
    TableState locked = after({cards({"3H"}), cards({"5H"})});
    ASSERT_TRUE(locked.isLock);
    EXPECT_TRUE(checkPlayEnable(after({cards({"3H"}), cards({"5H"}), cards({"JK"})}), std::vector{kSpadeThree}).enable);

    // A joker with other cards is no lone joker.
    EXPECT_FALSE(checkPlayEnable(after({cards({"9C", "JK"})}), cards({"3S", "3D"})).enable);
}

TEST(PresidentRules, ASingleOfOneSuitOnTheSameSuitLocksIt) {
    TableState table = after({cards({"3H"})});
    EXPECT_FALSE(table.isLock);
    // The return value says whether this very play started the lock. after() drops it, so layPlay
    // is called directly here.
    EXPECT_TRUE(layPlay(table, cards({"5H"})));
    table.fieldStatus = PresidentStaus::SameNumber;
    // The 9 of spades is stronger than the 5 but of another suit. The joker has no suit to match
    // and gets through the lock.
    EXPECT_FALSE(checkPlayEnable(table, cards({"9S"})).enable);
    EXPECT_TRUE(checkPlayEnable(table, cards({"9H"})).enable);
    EXPECT_TRUE(checkPlayEnable(table, cards({"JK"})).enable);
    // Once locked, laying more of the suit starts nothing new.
    EXPECT_FALSE(layPlay(table, cards({"9H"})));

    // Pairs have two suits, so they do not lock; stairs of one suit on stairs of that suit do.
    EXPECT_FALSE(after({cards({"4H", "4S"}), cards({"6H", "6S"})}).isLock);
    EXPECT_TRUE(after({cards({"4D", "5D", "6D"}), cards({"7D", "8D", "9D"})}).isLock);
    // The joker keeps the stairs legal, but the play is then no longer all diamonds, so nothing
    // locks.
    EXPECT_FALSE(after({cards({"4D", "5D", "6D"}), cards({"7D", "JK", "9D"})}).isLock);
    // A lead never locks.
    EXPECT_FALSE(after({cards({"4H"})}).isLock);
}

TEST(PresidentRules, TopNumberIsTheHighestNumberOfThePlay) {
    // The ace counts as low in a stairs, so the top of A-2-3 is 3 and not the ace or the 2, which
    // are stronger as singles.
    EXPECT_EQ(after({cards({"AH", "2H", "3H"})}).currentFieldNumber, 3);
    // A joker counts as 14, one above the king's 13, and so hides the number it was laid with.
    EXPECT_EQ(after({cards({"9C", "JK"})}).currentFieldNumber, 14);
    EXPECT_EQ(after({cards({"6D", "7D", "8D"})}).currentFieldNumber, 8);
    // The results follow the top number: 6-7-8 cuts because its top is 8, while 7-8-9 with top 9
    // and an 8 with a joker, top 14, do not.
    EXPECT_TRUE(isEightCut(after({cards({"8D"})})));
    EXPECT_TRUE(isEightCut(after({cards({"6D", "7D", "8D"})})));
    EXPECT_FALSE(isEightCut(after({cards({"8D", "JK"})})));
    EXPECT_FALSE(isEightCut(after({cards({"7D", "8D", "9D"})})));
}

TEST(PresidentRules, FourCardsTurnTheOrderAndFiveDoNot) {
    EXPECT_TRUE(isRevolutionPlay(cards({"5H", "5D", "5C", "5S"})));
    EXPECT_TRUE(isRevolutionPlay(cards({"5H", "6H", "7H", "8H"})));
    // Jokers count towards the four, so a pair filled up with both of them turns the order too.
    EXPECT_TRUE(isRevolutionPlay(cards({"5H", "5D", "JK", "JK2"})));
    EXPECT_FALSE(isRevolutionPlay(cards({"5H", "6H", "7H", "8H", "9H"})));
    EXPECT_FALSE(isRevolutionPlay(cards({"5H", "5D", "5C"})));
}

TEST(PresidentRules, FoulFinishesByTheFirstCard) {
    struct Case {
        const char* first;
        bool revolution;
        bool foul;
    };
    // The strongest number is foul to finish on: a 2 in the normal order, a 3 in a revolution.
    // Jokers and eights are foul in both, so a revolution swaps only the 2 and the 3.
    const Case cases[] = {
        {"2S", false, true}, {"3S", true, true},   {"JK", false, true}, {"JK", true, true},   {"8D", false, true},
        {"8D", true, true},  {"AS", false, false}, {"2S", true, false}, {"3S", false, false}, {"KH", false, false},
    };
    for (const auto& c : cases) EXPECT_EQ(isFoulFinish(card(c.first), c.revolution), c.foul) << c.first;
}

TEST(PresidentRules, FoulFinishesTakeTheLowestPlacesLeft) {
    // Each seat going out takes its place as the status counts it, a foul finish the lowest one left.
    auto places = [](std::initializer_list<bool> fouls) {
        // A fresh status for each list keeps the counts of one game out of the next.
        PresidentGameStatus status;
        status.SetGamePlayNum(kSeatCount);
        status.Init();
        std::vector<int> out;
        for (bool foul : fouls) {
            // The seat is counted as out before its place is read, and a foul is added only after.
            // The first foul thus reads 4 with none counted, and the next reads 3 with one
            // counted. In the first list C goes out third, but the foul before it moves C up to
            // place 2.
            status.AddDone();
            out.push_back(foul ? status.GetFoulDoneRank() : status.GetRank());
            if (foul) status.AddFoulPlayerCount();
        }
        return out;
    };
    // A out, B foul, C out, D last.
    EXPECT_EQ(places({false, true, false, false}), std::vector({1, 4, 2, 3}));
    EXPECT_EQ(places({true, true, false, false}), std::vector({4, 3, 1, 2}));
    EXPECT_EQ(places({false, false, false, false}), std::vector({1, 2, 3, 4}));

    EXPECT_EQ(rankOfPlace(1), PresidentRank::Top);
    EXPECT_EQ(rankOfPlace(2), PresidentRank::Top2);
    EXPECT_EQ(rankOfPlace(3), PresidentRank::Bottom2);
    EXPECT_EQ(rankOfPlace(4), PresidentRank::Bottom);
    EXPECT_EQ(rankText(PresidentRank::Top), "大富豪");
    // None of the four places gives Normal, so its text is asked for directly.
    EXPECT_EQ(rankText(PresidentRank::Normal), "平民");
}

TEST(PresidentRules, TrickEndsWhenAllButOneAreOutOrPassed) {
    // The two counts add up, and three of the four seats end the trick however they are made up: 1
    // and 2 do, as do 3 and 0, while 1 and 1 leave two seats in play.
    EXPECT_FALSE(isStreamOver(0, 2));
    EXPECT_TRUE(isStreamOver(0, 3));
    EXPECT_TRUE(isStreamOver(1, 2));
    EXPECT_FALSE(isStreamOver(1, 1));
    EXPECT_TRUE(isStreamOver(3, 0));
}

TEST(PresidentRules, HandsSortByStrengthThenSuit) {
    auto sorted = [](std::vector<int> hand, const CardRank& table) {
        // The hand is this lambda's own copy, so both orders below start from the same unsorted
        // cards.
        std::ranges::stable_sort(hand, [&](int a, int b) { return handOrderLess(a, b, table); });
        return hand;
    };
    const auto hand = cards({"2H", "JK", "3S", "AD", "3H", "KC", "10D"});
    EXPECT_EQ(sorted(hand, kNormalCardRank), cards({"3H", "3S", "10D", "KC", "AD", "2H", "JK"}));
    // A revolution is not the normal order read backwards: the numbers turn round, but 3H stays
    // before 3S and the joker stays last.
    EXPECT_EQ(sorted(hand, kRevolutionCardRank), cards({"2H", "AD", "KC", "10D", "3H", "3S", "JK"}));
}

TEST(PresidentRules, ComputerPlaysByTheTable) {
    struct Case {
        const char* what;
        std::vector<int> hand;  // sorted
        TableState table;
        std::vector<int> play;
    };
    // An empty play is a pass. The seat facing a lone joker holds the spade three, the one card
    // that could beat it, and passes all the same. Under the lock the 9 of spades is high enough
    // but the wrong suit, so the 10 of hearts goes. In the revolution case the threes are kept as
    // a pair and the king is now weaker than the 10, which leaves the 4.
    const Case cases[] = {
        {"leads all of its first number", cards({"4H", "4D", "4S", "7C", "KD"}), {}, cards({"4H", "4D", "4S"})},
        {"leads a pair of jokers", cards({"JK", "JK2"}), {}, cards({"JK", "JK2"})},
        {"keeps its pair, plays a single it holds once", cards({"5H", "5D", "6C", "9S"}), after({cards({"4S"})}),
         cards({"6C"})},
        {"passes rather than break a pair", cards({"5H", "5D"}), after({cards({"4S"})}), {}},
        {"a lone joker is a single", cards({"5H", "5D", "JK"}), after({cards({"2S"})}), cards({"JK"})},
        {"never beats a lone joker", cards({"3S", "5D"}), after({cards({"JK"})}), {}},
        {"keeps the lock", cards({"6C", "9S", "10H"}), after({cards({"3H"}), cards({"5H"})}), cards({"10H"})},
        {"a joker passes the lock", cards({"6C", "JK"}), after({cards({"3H"}), cards({"5H"})}), cards({"JK"})},
        {"pairs on a pair, exactly as many", cards({"6H", "6D", "6S", "9H", "9C"}), after({cards({"5S", "5D"})}),
         cards({"9H", "9C"})},
        {"jokers are no wild cards on a pair", cards({"7H", "JK"}), after({cards({"5S", "5D"})}), {}},
        {"passes on a stairs", cards({"7H", "8H", "9H", "10H"}), after({cards({"4S", "5S", "6S"})}), {}},
        {"passes on a joker play", cards({"2H", "2D", "JK2"}), after({cards({"9C", "JK"})}), {}},
        {"in revolution meets its strongest first", cards({"3H", "3D", "4C", "KS"}), after({cards({"10C"})}, true),
         cards({"4C"})},
    };
    // Vectors compare in order, so the chosen cards must also come back in the order listed.
    for (const auto& c : cases) EXPECT_EQ(enemyChoiceCards(c.hand, c.table), c.play) << c.what;
}

TEST(PresidentRules, TradeCards) {
    // The hand is in normal order, weakest first, so the high titles give from its front and the
    // low ones from its back. The outer titles trade two cards and the inner ones trade one.
    const auto hand = cards({"3H", "4D", "9S", "2C", "JK"});
    EXPECT_EQ(enemyTradeCards(hand, PresidentRank::Top), cards({"3H", "4D"}));
    EXPECT_EQ(enemyTradeCards(hand, PresidentRank::Top2), cards({"3H"}));
    EXPECT_EQ(enemyTradeCards(hand, PresidentRank::Bottom), cards({"2C", "JK"}));
    EXPECT_EQ(enemyTradeCards(hand, PresidentRank::Bottom2), cards({"JK"}));
    EXPECT_TRUE(enemyTradeCards(hand, PresidentRank::Normal).empty());
    // The top title owes no best cards; it gives its low ones instead.
    EXPECT_TRUE(bestCards(hand, PresidentRank::Top).empty());
}

TEST(PresidentRules, RiggedDealsByLevelInReverseModeOnly) {
    CardGame::PresidentAI ai;
    struct Case {
        int level;
        PresidentReversePattern pattern;
    };
    // Both edges of most bands are pinned, as with 7 and 8 or 46 and 47. The step from Pattern3 to
    // Pattern4 is only bounded: it lies somewhere from 28 to 36.
    const Case cases[] = {
        {1, PresidentReversePattern::Pattern1},  {7, PresidentReversePattern::Pattern1},
        {8, PresidentReversePattern::Pattern2},  {18, PresidentReversePattern::Pattern2},
        {19, PresidentReversePattern::Pattern3}, {27, PresidentReversePattern::Pattern3},
        {36, PresidentReversePattern::Pattern4}, {37, PresidentReversePattern::Pattern5},
        {46, PresidentReversePattern::Pattern5}, {47, PresidentReversePattern::Pattern6},
        {50, PresidentReversePattern::Pattern6},
    };
    for (const auto& c : cases) {
        ai.SetInfo(c.level, true);
        EXPECT_EQ(ai.GetPattern(), c.pattern) << c.level;
        // The same object has just held a pattern, so turning reverse mode off must clear it
        // again.
        ai.SetInfo(c.level, false);
        EXPECT_EQ(ai.GetPattern(), PresidentReversePattern::None) << c.level;
    }
}
