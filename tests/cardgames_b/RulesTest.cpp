// The four games' rules and opponents as functions of card numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "cardgame/CardGameManager.h"
#include "cardgame/EnemyAI.h"
#include "cardgames/memory/MemoryRules.h"
#include "cardgames/pageone/PageOneGame.h"
#include "cardgames/pageone/PageOneRules.h"
#include "cardgames/pigtail/PigtailRules.h"
#include "cardgames/speed/SpeedRules.h"

namespace CardGame {
namespace {

// Card numbers by suit and rank: H(1) is the ace of hearts, S(13) the king of spades.
constexpr int CardOf(int suit, int rank) {
    // Ranks 2 to 13 take places 0 to 11 in their suit and the ace takes 12, so H(2) is 0, H(1) is
    // 12, D(2) is 13 and S(1) is 51. The rank is not range-checked: a rank of 0 would give -2 plus
    // the suit's offset, a card of the wrong suit or none.
    return suit * 13 + (rank == 1 ? 12 : rank - 2);
}
// Hearts hold 0 to 12.
constexpr int H(int rank) {
    return CardOf(0, rank);
}
// Diamonds hold 13 to 25, so a red card is a number below 26.
constexpr int D(int rank) {
    return CardOf(1, rank);
}
// Clubs hold 26 to 38.
constexpr int C(int rank) {
    return CardOf(2, rank);
}
// Spades hold 39 to 51.
constexpr int S(int rank) {
    return CardOf(3, rank);
}

TEST(LevelTables, RowsByLevelWithLevelZeroOnTheFirstRow) {
    struct Row {
        int level;
        float speedNormal, speedReverse;
        int peekNormal, peekReverse, declare, ace, depth;
    };
    // Rows sit on both sides of the levels where a value changes: 5 and 6 bracket the normal
    // speed's step from 2.8 to 2.6, 9 and 10 the reverse peek's step from 30 to 40. The memory
    // depth is not monotonic: it goes from 6 at level 32 down to 2 at level 36, then up to 8 at
    // level 41, so the tables can't be replaced by a rising formula.
    const std::vector<Row> rows{
        {0, 2.8f, 2.0f, 0, 30, 5, 30, 0},      {1, 2.8f, 2.0f, 0, 30, 5, 30, 0},
        {5, 2.8f, 2.0f, 0, 30, 5, 30, 0},      {6, 2.6f, 2.0f, 3, 30, 5, 30, 2},
        {7, 2.6f, 1.8f, 3, 30, 5, 30, 2},      {9, 2.6f, 1.8f, 3, 30, 5, 40, 2},
        {10, 2.6f, 1.8f, 3, 40, 5, 40, 2},     {11, 2.4f, 1.6f, 6, 40, 25, 40, 2},
        {18, 2.4f, 1.6f, 9, 50, 25, 60, 4},    {22, 2.2f, 1.4f, 12, 50, 50, 60, 4},
        {31, 2.2f, 1.4f, 18, 60, 75, 80, 6},   {32, 2.0f, 1.2f, 18, 60, 75, 80, 6},
        {36, 2.0f, 1.2f, 21, 60, 75, 80, 2},   {40, 2.0f, 1.2f, 21, 70, 75, 80, 2},
        {41, 1.8f, 1.0f, 24, 70, 100, 100, 8}, {49, 1.5f, 0.5f, 27, 80, 100, 100, 8},
        {50, 1.5f, 0.5f, 30, 80, 100, 100, 8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.level);
        SpeedAI speed;
        // The same object is set twice, normal and then reverse, so the second SetInfo must
        // replace what the first one left.
        speed.SetInfo(row.level, false);
        EXPECT_FLOAT_EQ(speed.GetSpeed(), row.speedNormal);
        speed.SetInfo(row.level, true);
        EXPECT_FLOAT_EQ(speed.GetSpeed(), row.speedReverse);
        PigtailAI pigtail;
        pigtail.SetInfo(row.level, false);
        EXPECT_EQ(pigtail.GetPersent(), row.peekNormal);
        pigtail.SetInfo(row.level, true);
        EXPECT_EQ(pigtail.GetPersent(), row.peekReverse);
        PageOneAI pageOne;
        pageOne.SetInfo(row.level, false);
        EXPECT_EQ(pageOne.GetPercent(), row.declare);
        // Level plays no part in two of the four values: the ace percentage is 0 in a normal game
        // and the declare percentage is 100 in a reverse one.
        EXPECT_EQ(pageOne.GetAcePercent(), 0);
        pageOne.SetInfo(row.level, true);
        EXPECT_EQ(pageOne.GetPercent(), 100);
        EXPECT_EQ(pageOne.GetAcePercent(), row.ace);
        // The memory game's values are read straight from its tables with LevelEntry, without an
        // AI object.
        EXPECT_EQ(LevelEntry(MemoryGameAI::kNormalDepth, row.level), row.depth);
    }
    // The pattern changes on entering levels 31 and 49, so both neighbours of each step are
    // checked.
    EXPECT_EQ(LevelEntry(MemoryGameAI::kReversePattern, 30), MemoryGameReversePattern::OneOpen);
    EXPECT_EQ(LevelEntry(MemoryGameAI::kReversePattern, 31), MemoryGameReversePattern::HarfHit);
    EXPECT_EQ(LevelEntry(MemoryGameAI::kReversePattern, 48), MemoryGameReversePattern::HarfHit);
    EXPECT_EQ(LevelEntry(MemoryGameAI::kReversePattern, 49), MemoryGameReversePattern::ThreeHit);
}

TEST(LevelTables, ReverseLevelsAndTheLevel50Draw) {
    // Passed as the draw for levels 0 to 49, where the level alone must decide. A call records a
    // failure and then returns 0 so that the loop can go on.
    auto never = [] {
        ADD_FAILURE() << "drawn below level 50";
        return 0;
    };
    for (int level = 0; level < 50; ++level) {
        // Multiples of five, level 0 among them, and also 49.
        bool memory = level == 49 || level % 5 == 0;
        EXPECT_EQ(DecideReverse(GameId::MemoryGame, level, never), memory) << level;
    }
    const std::vector<std::pair<GameId, std::vector<int>>> sets{{GameId::Speed, {6, 10, 22, 32, 41, 49}},
                                                                {GameId::PigTail, {4, 11, 20, 29, 37, 43, 49}},
                                                                {GameId::PageOne, {7, 15, 23, 33, 43, 49}}};
    // Levels missing from a game's list must come out normal, so a stray reverse level fails as
    // surely as a lost one.
    for (const auto& [game, levels] : sets)
        for (int level = 0; level < 50; ++level)
            EXPECT_EQ(DecideReverse(game, level, never), std::count(levels.begin(), levels.end(), level) == 1)
                << index(game) << " at " << level;
    // Level 50 is settled by the draw, and the cut differs by game: 29 is the last reversing draw
    // in Speed, 30 in the memory game.
    for (auto [game, draw, reverse] : {std::tuple{GameId::Speed, 29, true},
                                       {GameId::Speed, 30, false},
                                       {GameId::MemoryGame, 30, true},
                                       {GameId::MemoryGame, 31, false}})
        EXPECT_EQ(DecideReverse(game, 50, [&] { return draw; }), reverse);
}

TEST(SpeedRules, NeighbouringNumbersFitAndWrapAtTheAce) {
    struct Case {
        int a, b;
        bool fits;
    } const cases[]{{1, 13, true}, {13, 1, true},  {1, 2, true},   {12, 13, true}, {5, 4, true},
                    {5, 5, false}, {1, 12, false}, {2, 13, false}, {3, 5, false}};
    for (auto c : cases) EXPECT_EQ(Speed::CanPlayCard(c.a, c.b), c.fits) << c.a << " on " << c.b;
    // Fits takes card numbers where CanPlayCard takes ranks. An absent card, -1, fits nothing on
    // either side, and its suit and rank must not be worked out from it.
    EXPECT_TRUE(Speed::Fits(H(1), S(13)));
    EXPECT_FALSE(Speed::Fits(H(1), -1));
    EXPECT_FALSE(Speed::Fits(-1, H(2)));
}

TEST(SpeedRules, RightPileFirstAndThePartnersChoice) {
    // The piles are passed right then left, and the answer names the left one when true. The 5
    // fits both the 4 and the 6 here, so false means the right pile won; an empty optional, not
    // false, means that no pile takes the card.
    EXPECT_EQ(Speed::PileFor(H(5), C(4), S(6)), false);
    EXPECT_EQ(Speed::PileFor(H(5), C(9), S(6)), true);
    EXPECT_EQ(Speed::PileFor(H(5), C(9), S(9)), std::nullopt);
    EXPECT_EQ(Speed::PileFor(H(5), -1, -1), std::nullopt);

    // Any slot that fits the right pile goes before a slot that fits the left one.
    auto play = Speed::ChoosePlay({C(6), -1, C(10), D(2)}, H(9), S(5));
    // Slot 0 comes earlier and its 6 fits the left 5, yet slot 2 is chosen because its 10 fits the
    // right 9.
    ASSERT_TRUE(play);
    EXPECT_EQ(play->slot, 2);
    EXPECT_FALSE(play->isLeft);
    // Nothing here is next to the right pile's 11, so the search falls back to the left 5, which
    // takes the 4 in slot 3. The empty slot 1 is passed over without shifting the slot numbers.
    play = Speed::ChoosePlay({C(8), -1, C(3), D(4)}, H(11), S(5));
    ASSERT_TRUE(play);
    EXPECT_EQ(play->slot, 3);
    EXPECT_TRUE(play->isLeft);
    EXPECT_FALSE(Speed::CanPlay({C(8), -1, C(8), -1}, H(11), S(3)));
    EXPECT_FALSE(Speed::CanPlay({-1, -1, -1, -1}, H(11), S(3)));
    // With both piles empty no card can be played, whatever the hand holds.
    EXPECT_FALSE(Speed::CanPlay({C(2), C(12), D(13), D(1)}, -1, -1));
}

TEST(PigtailRules, ASuitOrANumberTakesThePile) {
    // An empty pile, -1, matches nothing, so the first card laid on it never takes it.
    EXPECT_FALSE(Pigtail::Matches(H(3), -1));
    EXPECT_TRUE(Pigtail::Matches(H(3), S(3)));
    EXPECT_TRUE(Pigtail::Matches(H(3), H(7)));
    EXPECT_FALSE(Pigtail::Matches(H(3), D(4)));

    // These four cases fit a user, counted first, who wins when some other seat holds more cards.
    // 5 wins against 2 and 6 although 2 is lower, while sharing the highest count, as in 8, 8, 5
    // or 0, 0, 0, does not win.
    EXPECT_TRUE(Pigtail::UserWins(std::array{5, 8, 8}));
    EXPECT_TRUE(Pigtail::UserWins(std::array{5, 2, 6}));
    EXPECT_FALSE(Pigtail::UserWins(std::array{8, 8, 5}));
    EXPECT_FALSE(Pigtail::UserWins(std::array{0, 0, 0}));
}

TEST(PigtailRules, ComputerSeatsPreferASafeHandCardThenPeekThenTheLastCircleCard) {
    // A fixed seed makes the 200 draws below the same on each run.
    engine::Random random(7);
    const std::vector<int> circle{H(2), D(5), C(6), S(7)};
    // A safe hand card goes first, in hand order; on an empty pile the first hand card is safe.
    auto choice = Pigtail::ChooseCard(std::vector{H(4), S(2), C(3)}, circle, H(2), true, 100, random);
    // C3 is neither a heart nor a 2, so it can be laid on H2 without taking the pile.
    EXPECT_EQ(choice.card, C(3)) << "H4 shares the pile's suit, S2 its number";
    EXPECT_TRUE(choice.fromHand);
    EXPECT_EQ(Pigtail::ChooseCard(std::vector{H(4)}, circle, -1, false, 0, random).card, H(4));
    // Without a safe hand card: a seat that cannot peek takes the last circle card.
    choice = Pigtail::ChooseCard(std::vector{H(4)}, circle, H(2), false, 100, random);
    // The percentage of 100 has no effect when the seat may not peek. H4 stays in hand because it
    // would match the pile's hearts.
    EXPECT_EQ(choice.card, S(7));
    EXPECT_FALSE(choice.fromHand);
    // The seat may peek here but at 0 percent, so it takes the last card although D5 earlier in
    // the circle would be safe too.
    EXPECT_EQ(Pigtail::ChooseCard({}, circle, H(2), true, 0, random).card, S(7));
    // A peeking seat finds the one safe circle card in most turns; the rest fall back to the last circle card.
    const std::vector<int> risky{H(5), D(2), S(2), D(4), H(7)};
    // Against H2, D4 is the one safe card: H5 and H7 share the suit, D2 and S2 the number. The
    // last card, H7, is risky on purpose, so a fallback can be told from a find.
    int safe = 0;
    for (int i = 0; i < 200; ++i) {
        int card = Pigtail::ChooseCard({}, risky, H(2), true, 100, random).card;
        ASSERT_TRUE(card == D(4) || card == H(7)) << card;
        if (card == D(4)) ++safe;
    }
    // Even at 100 percent some turns must miss, hence the upper bound. The limits are loose and do
    // not pin the exact chance.
    EXPECT_GT(safe, 100);
    EXPECT_LT(safe, 200);
}

TEST(PageOneRules, RanksTricksAndLegalPlays) {
    // Strength differs from the printed rank: the ace counts 13, the king 12 and the two 1.
    EXPECT_EQ(PageOne::CardRank(H(1)), 13);
    EXPECT_EQ(PageOne::CardRank(H(13)), 12);
    EXPECT_EQ(PageOne::CardRank(H(2)), 1);
    // The result is the place of the winning card among the two arguments, 0 or 1. The pairs share
    // a suit, since a reply has to follow the suit led.
    EXPECT_EQ(PageOne::TrickWinner(S(1), S(13)), 0);
    EXPECT_EQ(PageOne::TrickWinner(S(2), S(3)), 1);
    EXPECT_EQ(PageOne::TrickWinner(D(10), D(9)), 0);

    // With -1 there is no card to follow, so any card may be led.
    EXPECT_TRUE(PageOne::CanPlay(C(5), -1));
    EXPECT_TRUE(PageOne::CanPlay(C(5), C(1)));
    EXPECT_FALSE(PageOne::CanPlay(S(5), C(1)));
    EXPECT_FALSE(PageOne::CanDraw(std::vector{H(2)}, -1)) << "a leader never draws";
    // C4 could follow the clubs, so drawing is refused; with D4 in its place nothing follows and
    // drawing is allowed. An empty hand may draw as well.
    EXPECT_FALSE(PageOne::CanDraw(std::vector{H(2), C(4)}, C(9)));
    EXPECT_TRUE(PageOne::CanDraw(std::vector{H(2), D(4)}, C(9)));
    EXPECT_TRUE(PageOne::CanDraw({}, C(9)));
}

TEST(PageOneRules, ThePartnerPlaysItsLastFittingCard) {
    const std::vector<int> hand{C(2), H(9), C(13), D(3)};
    // The choice goes by place in the hand, not by strength: leading, it is the low D3 because it
    // lies last.
    EXPECT_EQ(PageOne::ChooseCard(hand, -1), D(3));
    EXPECT_EQ(PageOne::ChooseCard(hand, C(1)), C(13));
    EXPECT_EQ(PageOne::ChooseCard(hand, H(1)), H(9));
    // No spade is held, so there is nothing to play and the caller has to handle the empty result.
    EXPECT_EQ(PageOne::ChooseCard(hand, S(1)), std::nullopt);
}

// A hand of eight spreads 0.275 apart about its base; one too long for the span closes up evenly within it, about the
// same middle, each card still nearer than the one before.
TEST(PageOneRules, HandsSpreadThenCloseUpWithinTheirSpan) {
    const engine::Vec3 base{0.5f, -2, 1};
    struct Case {
        int n;
        float span, first, last;
    } const cases[]{{8, 0, 0.5f - 1.1f, 0.5f + 0.825f},
                    {8, 3.4f, 0.5f - 1.1f, 0.5f + 0.825f},
                    {40, 0, 0.5f - 5.5f, 0.5f + 5.225f},
                    {40, 3.4f, 0.3625f - 1.7f, 0.3625f + 1.7f}};
    // Card i lies at (i - n / 2) * 0.275 from the base, so eight cards run from -1.1 to +0.825 and
    // their middle is half a step, 0.1375, to the left. A span of 0 sets no limit. Forty cards
    // would take 39 * 0.275 = 10.725, more than 3.4, so they close up to 1.7 on each side of 0.5 -
    // 0.1375 = 0.3625.
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " cards, span " << c.span);
        auto first = PageOne::HandPosition(base, c.n, 0, c.span);
        auto last = PageOne::HandPosition(base, c.n, c.n - 1, c.span);
        EXPECT_NEAR(first.x, c.first, 1e-4);
        EXPECT_NEAR(last.x, c.last, 1e-4);
        EXPECT_FLOAT_EQ(last.y, -2);
        // Depth keeps its full step of 0.2 per card even when the hand closes up: the fortieth
        // card lies at 1 - 7.8 = -6.8.
        EXPECT_NEAR(last.z, 1 - 0.2f * static_cast<float>(c.n - 1), 1e-4);
    }
    // The half-step shift holds for a single card too, so n / 2 must not be rounded down to 0.
    EXPECT_FLOAT_EQ(PageOne::HandPosition(base, 1, 0, 3.4f).x, 0.5f - 0.1375f);
}

}  // namespace
}  // namespace CardGame
