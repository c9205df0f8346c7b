#include <gtest/gtest.h>

#include "GameTest.h"
#include "cardgame/CardGameDifficulty.h"
#include "cardgame/cards/CardModel.h"
#include "cardgame/cards/CardTap.h"
#include "cardgames/speed/SpeedManager.h"

namespace gamesb {
namespace {

using namespace CardGame;
using namespace CardGame::Speed;

class SpeedGame : public GameTest {
public:
    SpeedManager* Game() { return Get<SpeedManager>(); }
    SpeedUser* User() { return dynamic_cast<SpeedUser*>(Game()->gamePlayers[0].get()); }
    SpeedPlayer* Partner() { return Game()->gamePlayers[1].get(); }
    bool Playing() { return Game() && Game()->IsPlaying(); }
};

TEST_F(SpeedGame, RandomSetsEndAndPayAcrossNormalAndReverseLevels) {
    struct Case {
        int level;
        std::uint32_t seed;
    } const cases[]{{0, 3}, {6, 5}, {25, 8}, {49, 2}, {50, 4}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " seed " << c.seed);
        EXPECT_EQ(PlaySetWithStrays(index(GameId::Speed), c.level, c.seed, 2), "");
    }
}

TEST_F(SpeedGame, DealsEachColourToItsSeatAndKeepsFourCardsInHand) {
    Start(index(GameId::Speed), 10);
    ASSERT_TRUE(Until([&] { return Playing(); }));
    for (int seat = 0; seat < 2; ++seat) {
        auto* player = Game()->gamePlayers[static_cast<std::size_t>(seat)].get();
        auto slots = player->SlotNumbers();
        auto deck = player->DeckNumbers();
        EXPECT_EQ(deck.size(), 21u) << "26 cards, four in hand and one flipped";
        for (int card : slots) {
            ASSERT_GE(card, 0);
            EXPECT_EQ(seat == 0 ? Card::IsRed(card) : Card::IsBlack(card), true) << card;
        }
    }
    // The right pile is the user's, the left one the partner's.
    EXPECT_TRUE(Card::IsRed(Game()->field->GetFieldCard(false)));
    EXPECT_TRUE(Card::IsBlack(Game()->field->GetFieldCard(true)));
}

// A card that fits neither pile stays where it is; one that fits goes to the right pile first, and its slot is
// refilled from the deck at once.
TEST_F(SpeedGame, ATapPlaysOnlyWhatFits) {
    Start(index(GameId::Speed), 10);
    ASSERT_TRUE(Until([&] { return Playing(); }));
    auto* user = User();
    auto& field = *Game()->field;
    int right = field.GetFieldCard(false);
    int left = field.GetFieldCard(true);
    for (int slot = 0; slot < kHandSlots; ++slot) {
        auto card = user->slots[static_cast<std::size_t>(slot)];
        int number = CardGamePlayer::Model(card)->cardIndex;
        auto pile = PileFor(number, right, left);
        std::size_t deckBefore = user->playerDeck.size();
        EXPECT_EQ(user->PlayCard(*card), pile.has_value());
        Frames();
        if (!pile) {
            EXPECT_EQ(user->slots[static_cast<std::size_t>(slot)], card);
            continue;
        }
        EXPECT_EQ(field.GetFieldCard(*pile), number);
        EXPECT_EQ(user->playerDeck.size(), deckBefore - 1);
        EXPECT_NE(user->slots[static_cast<std::size_t>(slot)], nullptr);
        return;
    }
}

// The partner waits a whole interval after the last card that landed: at level 49 in reverse half a second.
TEST_F(SpeedGame, ThePartnerPlaysAfterAQuietInterval) {
    Start(index(GameId::Speed), 49);
    ASSERT_TRUE(Until([&] { return Playing(); }, 30));
    auto* ai = Get<CardGameDifficulty>()->GetDifficuly<SpeedAI>();
    ASSERT_NE(ai, nullptr);
    EXPECT_TRUE(ai->reverse);
    EXPECT_FLOAT_EQ(ai->GetSpeed(), 0.5f);
    auto& field = *Game()->field;
    auto piles = [&] { return field.leftFieldCards.size() + field.rightFieldCards.size(); };
    ASSERT_TRUE(Until([&] { return Partner()->CanPlayCard() && !field.IsAddedCard(); }, 30));
    auto before = piles();
    Seconds(0.3);
    EXPECT_EQ(piles(), before) << "too early";
    ASSERT_TRUE(Until([&] { return piles() > before; }, 1));
}

// The user plays the last card while the partner has nothing to play: the game ends, and no stall flips a card
// onto the piles afterwards.
TEST_F(SpeedGame, AStallAsTheGameEndsFlipsNothing) {
    Start(index(GameId::Speed), 1);
    ASSERT_TRUE(Until([&] { return Playing(); }));
    auto* user = User();
    auto* partner = Partner();
    auto& field = *Game()->field;
    // The user keeps one card that fits the right pile; the partner keeps cards that fit nothing.
    int right = field.GetFieldCard(false);
    int fitting = -1;
    for (int card = 0; card < 26 && fitting < 0; ++card)
        if (Fits(card, right)) fitting = card;
    ASSERT_GE(fitting, 0);
    for (auto& card : user->playerDeck) card->destroy();
    user->playerDeck.clear();
    for (std::size_t slot = 1; slot < kHandSlots; ++slot) {
        user->slots[slot]->destroy();
        user->slots[slot] = {};
    }
    CardGamePlayer::Model(user->slots[0])->cardIndex = fitting;
    for (auto& card : partner->slots)
        if (Fits(CardGamePlayer::Model(card)->cardIndex, right) ||
            Fits(CardGamePlayer::Model(card)->cardIndex, field.GetFieldCard(true)))
            CardGamePlayer::Model(card)->cardIndex = Card::Number(right) == 7 ? 26 + 10 : 26 + 5;
    auto before = field.leftFieldCards.size() + field.rightFieldCards.size() + 1;
    Frames();
    TapAt(CardCanvasPoint(*user->slots[0]));
    Seconds(6);
    EXPECT_TRUE(Game()->gameStatus->IsFinished());
    EXPECT_EQ(field.leftFieldCards.size() + field.rightFieldCards.size(), before);
    EXPECT_EQ(partner->DeckNumbers().size(), 21u);
}

}  // namespace
}  // namespace gamesb
