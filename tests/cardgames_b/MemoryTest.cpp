/*
 * Plays Memory on a running table and checks whole sets, the deal, a pair, a miss and the wind.
 * The fixture adds access to the game's manager and turn phase to the shared harness. Apart from
 * the random sets, a test starts a level, waits for the phase it needs, lets table time pass and
 * then reads the field, the players and the game status. Cards are played by tapping where they
 * lie, so a tap goes through the same input as a player's finger.
 */
#include <gtest/gtest.h>

#include "GameTest.h"
#include "cardgame/cards/Card.h"
#include "cardgame/cards/CardModel.h"
#include "cardgame/cards/CardTap.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/talk/CardGameTalkManager.h"
#include "cardgames/memory/MemoryGame.h"
#include "engine/text/Text.h"

namespace gamesb {
namespace {

using namespace CardGame;
using namespace CardGame::MemoryGame;

class MemoryGameTest : public GameTest {
public:
    MemoryGameManager* Game() { return Get<MemoryGameManager>(); }
    MemoryGameTurnePhase* Turn() {
        return dynamic_cast<MemoryGameTurnePhase*>(Game()->phaseManager->GetPhase(PresidentPhase::Turne));
    }
    // The order of the conditions matters: the manager may not exist yet while a test waits, and
    // the turn phase is asked whether it is busy only once the game is in that phase. Seat 0 is
    // the user.
    bool UsersTurn() {
        return Game() && Phase(Game()) == PresidentPhase::Turne && !Turn()->IsBusy() &&
               Game()->gameStatus->turnePlayer == 0;
    }
    // A failed ASSERT here leaves only this helper; the calling test runs on.
    void TapCard(int number) {
        auto* card = Game()->field->CardOf(number);
        ASSERT_NE(card, nullptr);
        TapAt(CardCanvasPoint(*card));
    }
};

TEST_F(MemoryGameTest, RandomSetsEndAndPayAcrossNormalAndReverseLevels) {
    struct Case {
        int level;
        std::uint32_t seed;
    } const cases[]{{1, 3}, {5, 5}, {20, 8}, {35, 2}, {49, 4}, {50, 6}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " seed " << c.seed);
        EXPECT_EQ(PlaySetWithStrays(index(GameId::MemoryGame), c.level, c.seed, 1), "");
    }
}

TEST_F(MemoryGameTest, TenPairsInTwoSuitsThatFollowEachOther) {
    Start(index(GameId::MemoryGame), 12);
    ASSERT_TRUE(Until([&] { return UsersTurn(); }, 60));
    auto cards = Game()->field->FieldNumbers();
    ASSERT_EQ(cards.size(), 20u);
    for (int card : cards) {
        // Adding 13 gives the same rank one suit on, adding 39 one suit back, both wrapping at 52.
        // Card 3 finds 16 ahead, and 16 finds 3 behind, since 55 % 52 is 3.
        int partner = (card + 13) % 52;
        int before = (card + 39) % 52;
        bool paired = std::count(cards.begin(), cards.end(), partner) + std::count(cards.begin(), cards.end(), before);
        EXPECT_TRUE(paired) << card;
    }
}

// A pair is taken and the user goes again; two numbers that differ turn back and the partner takes the turn.
TEST_F(MemoryGameTest, APairKeepsTheTurnAndAMissPassesIt) {
    Start(index(GameId::MemoryGame), 12);
    ASSERT_TRUE(Until([&] { return UsersTurn(); }, 60));
    auto cards = Game()->field->FieldNumbers();
    int first = cards[0];
    int pair = -1;
    for (int card : cards)
        if (card != first && Card::Number(card) == Card::Number(first)) pair = card;
    // The second tap falls on a card that is already up and must not count as the turn's second
    // card.
    TapCard(first);
    TapCard(first);
    EXPECT_EQ(Game()->field->GetFlipCardNum(), 1) << "a card already up is not turned twice";
    TapCard(pair);
    Seconds(2.5);
    EXPECT_EQ(Game()->gamePlayers[0]->score, 1);
    EXPECT_EQ(Game()->field->FieldNumbers().size(), 18u);
    EXPECT_EQ(Game()->gameStatus->turnePlayer, 0);

    // The field is read again because the taken pair has left it.
    auto rest = Game()->field->FieldNumbers();
    int a = rest[0];
    int b = -1;
    for (int card : rest)
        if (Card::Number(card) != Card::Number(a)) b = card;
    TapCard(a);
    TapCard(b);
    // The wait must let the turn pass but end before the partner takes a pair, or the 18 cards
    // below would no longer hold.
    Seconds(2.5);
    EXPECT_EQ(Game()->gameStatus->turnePlayer, 1);
    EXPECT_EQ(Game()->field->FieldNumbers().size(), 18u);
    ASSERT_EQ(Game()->gameStatus->turnedPair.size(), 2u);
    // The two missed cards come back in the order they were tapped, without the pair taken
    // earlier.
    EXPECT_EQ(Game()->gameStatus->GetTurnedSaveCards(*Game()->field), (std::vector{a, b}));
}

// The wind: a second's pause, the partner's line, three seconds more, then every card up for a moment one after the
// other; the turns begin with every card down again and nothing remembered of what the wind showed.
TEST_F(MemoryGameTest, TheWindShowsEveryCardOnceAndLeavesNothingRemembered) {
    Start(index(GameId::MemoryGame), 12);
    ASSERT_TRUE(Until([&] { return Phase(Game()) == PresidentPhase::DistributeCards; }, 60));
    // The wind is forced by changing where the deal leads, which has to happen while the deal is
    // still running.
    dynamic_cast<MemoryGameDistributeCardPhase*>(Game()->phaseManager->GetPhase(PresidentPhase::DistributeCards))
        ->nextPhase = PresidentPhase::ShowMessage;
    ASSERT_TRUE(Until([&] { return Phase(Game()) == PresidentPhase::ShowMessage; }, 1));
    auto faces = [&] {
        int up = 0;
        for (auto& card : Game()->field->fieldCards) up += card->get<CardModel>()->IsFace();
        return up;
    };
    auto* partner = Get<CardGameMainIkemenUi>();
    auto* talk = Get<CardGameTalkManager>();
    Seconds(1.2);
    EXPECT_EQ(partner->talkMessageText->text(), talk->GetTlakData(TalkId::Wind).message);
    EXPECT_EQ(faces(), 0);
    // The first card turns at 4 s, the last at 5.9 s, each for 2.4 s, a flip lasting half a second.
    Seconds(4.2 - 1.2);
    EXPECT_EQ(faces(), 0) << "still turning";
    // At 6.6 s the last card has finished its flip (5.9 + 0.5 = 6.4), while the first began
    // turning back at 6.4 and, 0.2 s into that flip, still counts as face up. This is the short
    // stretch in which all twenty count.
    Seconds(6.6 - 4.2);
    EXPECT_EQ(faces(), 20);
    // The last card starts back at 5.9 + 2.4 = 8.3 s and is down by 8.8.
    Seconds(9.0 - 6.6);
    EXPECT_EQ(faces(), 0);
    EXPECT_EQ(Phase(Game()), PresidentPhase::ShowMessage) << "the turns begin 3.1 s after the last card turned";
    ASSERT_TRUE(Until([&] { return UsersTurn(); }, 0.3));
    EXPECT_TRUE(Game()->gameStatus->turnedPair.empty());
    EXPECT_TRUE(Game()->gameStatus->GetTurnedSaveCards(*Game()->field).empty());
}

}  // namespace
}  // namespace gamesb
