#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "GameTest.h"
#include "cardgame/cards/Card.h"
#include "cardgame/cards/CardGrip.h"
#include "cardgame/cards/CardModel.h"
#include "cardgame/cards/CardTap.h"
#include "cardgame/cards/DeckView.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/table/SystemMessage.h"
#include "cardgame/unit/GameRewardManager.h"
#include "cardgames/pageone/PageOneGame.h"
#include "engine/text/Text.h"

namespace gamesb {
namespace {

using namespace CardGame;
using namespace CardGame::PageOne;

class PageOneGame : public GameTest {
public:
    PageOneManager* Game() { return Get<PageOneManager>(); }
    PageOneUser* User() { return dynamic_cast<PageOneUser*>(Game()->gamePlayers[0].get()); }
    PageOnePlayer* Partner() { return Game()->gamePlayers[1].get(); }
    bool UsersTurn() {
        return Game() && Phase(Game()) == PresidentPhase::Turne && User()->IsTurne() && !User()->IsDecided();
    }
    // What the table holds, for a failure's message.
    std::string State() {
        auto* game = Game();
        return fmt::format(
            "phase {} turn {} user {} (turn {} decided {} pending {}) partner {} (turn {} decided {}) "
            "trick {} trash {} deck {}",
            static_cast<int>(Phase(game)), game->gameStatus->turnePlayer, User()->HandNumbers(), User()->IsTurne(),
            User()->IsDecided(), User()->penaltyPending, Partner()->HandNumbers(), Partner()->IsTurne(),
            Partner()->IsDecided(), game->field->FieldNumbers(), game->field->TrashNumbers(),
            game->table.deckView->deck->GetCards().size());
    }
};

TEST_F(PageOneGame, RandomSetsEndAndPayAcrossNormalAndReverseLevels) {
    struct Case {
        int level;
        std::uint32_t seed;
    } const cases[]{{0, 3}, {7, 5}, {20, 8}, {43, 2}, {50, 6}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " seed " << c.seed);
        // Hands grow long when a follower draws for the led suit: a set of random play may take hours of play.
        auto error = PlaySetWithStrays(index(GameId::PageOne), c.level, c.seed, 2, 36000);
        EXPECT_EQ(error, "") << (Game() ? State() : "");
    }
}

}  // namespace
}  // namespace gamesb

namespace gamesb {
namespace {

using namespace CardGame;
using namespace CardGame::PageOne;

// Leaves the seat with only these card numbers in hand.
void KeepOnly(PageOnePlayer& seat, const std::vector<int>& numbers) {
    while (seat.hand.size() > numbers.size()) {
        seat.hand.back()->destroy();
        seat.hand.pop_back();
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) CardGamePlayer::Model(seat.hand[i])->cardIndex = numbers[i];
}

// "出す" on an undeclared last card plays nothing; the partner points it out, and the user can play nothing until
// the five penalty cards have come.
TEST_F(PageOneGame, AnUndeclaredLastCardIsPenalisedBeforeItCanBePlayed) {
    Start(index(GameId::PageOne), 12);
    ASSERT_TRUE(Until([&] { return UsersTurn(); }));
    auto* user = User();
    KeepOnly(*user, {user->HandNumbers()[0]});
    user->Raise(*user->hand[0]);
    user->DecideButtonAction();
    EXPECT_FALSE(user->IsDecided());
    Frames(3);
    EXPECT_TRUE(user->penaltyPending);
    EXPECT_TRUE(Game()->field->fieldCards.empty());
    user->PageOne();
    user->Raise(*user->hand[0]);
    user->DecideButtonAction();
    EXPECT_FALSE(user->IsDecided()) << "played while the penalty was under way";
    ASSERT_TRUE(Until([&] { return !user->penaltyPending; }, 3));
    EXPECT_EQ(user->GetHand().size(), 6u);
    EXPECT_FALSE(Game()->gameStatus->GetIndicatePageOne(0));
}

// A leader who plays the last card wins at once, before the partner answers.
TEST_F(PageOneGame, TheLeadersLastCardEndsTheGame) {
    Start(index(GameId::PageOne), 12);
    ASSERT_TRUE(Until([&] { return UsersTurn(); }));
    auto* user = User();
    KeepOnly(*user, {user->HandNumbers()[0]});
    user->PageOne();
    user->Raise(*user->hand[0]);
    user->DecideButtonAction();
    ASSERT_TRUE(user->IsDecided());
    Frames(2);
    EXPECT_EQ(Phase(Game()), PresidentPhase::TruneEnd);
    EXPECT_EQ(Partner()->GetHand().size(), 4u);
    auto* rewards = Get<GameRewardManager>();
    ASSERT_TRUE(Until([&] { return !rewards->results.empty(); }, 3));
    EXPECT_EQ(rewards->results.back(), GameResult::Win);
}

// The partner holds nothing of the led suit and nothing is left to draw: the user takes the trick and leads again.
TEST_F(PageOneGame, AFollowerWithNothingToDrawLeavesTheTrickToTheLeader) {
    Start(index(GameId::PageOne), 12);
    ASSERT_TRUE(Until([&] { return UsersTurn(); }));
    auto* user = User();
    KeepOnly(*user, {0, 1, 2});              // hearts
    KeepOnly(*Partner(), {26, 27, 28, 29});  // clubs
    Game()->table.deckView->deck->cards->clear();
    user->Raise(*user->hand[0]);
    user->DecideButtonAction();
    ASSERT_TRUE(Until([&] { return Game()->gameStatus->turnePlayer == 0 && UsersTurn(); }, 10));
    EXPECT_TRUE(Game()->field->fieldCards.empty());
    EXPECT_EQ(Partner()->GetHand().size(), 4u);
    EXPECT_EQ(user->GetHand().size(), 2u);
}

}  // namespace
}  // namespace gamesb

namespace gamesb {
namespace {

using namespace CardGame;
using namespace CardGame::PageOne;

// From level 41 the partner always calls when its play leaves it one card: the call slides in from the top, it says
// one of its declarations, and nothing is left to point out.
TEST_F(PageOneGame, APartnerAtLevel45CallsItsLastCard) {
    constexpr int kHeart5 = 3, kHeart9 = 7, kDiamond3 = 14;
    Start(index(GameId::PageOne), 45);
    ASSERT_TRUE(Until([&] { return UsersTurn(); }));
    auto* user = User();
    KeepOnly(*user, {kHeart5, 26, 27});
    KeepOnly(*Partner(), {kHeart9, kDiamond3});
    user->Raise(*user->hand[0]);
    user->DecideButtonAction();
    ASSERT_TRUE(Until([&] { return Partner()->isPageOne; }, 5)) << State();
    EXPECT_EQ(Partner()->HandNumbers(), std::vector{kDiamond3});
    EXPECT_EQ(Game()->field->FieldNumbers(), (std::vector{kHeart5, kHeart9}));
    EXPECT_FALSE(Game()->gameStatus->GetNoPageOne(1));
    auto* call = Get<CharacterMessage>();
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->message->text(), "ページワン！！");
    auto said = Get<CardGameMainIkemenUi>()->talkMessageText->text();
    EXPECT_TRUE(said == "ページワン" || said == "ページワン!") << said;
    Seconds(0.6);
    Shot("pageone-partner-calls.png");
}

// "ページワンの指摘" does something only while the partner's missing declaration stands: it says so, and the five
// cards follow when the partner owes a declaration, at once or the next time it comes down to one card.
TEST_F(PageOneGame, PointingOutThePartnersMissingDeclaration) {
    struct Case {
        bool missing;        // the partner came down to one card undeclared
        int handThen;        // the partner's cards when the user points it out
        bool saysSo;         // the call slides in
        int handAfter;       // two seconds later
        bool penaltyStands;  // due the next time the partner owes a declaration
    } const cases[]{{false, 1, false, 1, false}, {true, 1, true, 6, false}, {true, 2, true, 2, true}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "missing " << c.missing << ", " << c.handThen << " cards");
        Start(index(GameId::PageOne), 12);
        ASSERT_TRUE(Until([&] { return UsersTurn(); }));
        auto* status = Game()->gameStatus.get();
        auto held = Partner()->HandNumbers();
        held.resize(static_cast<std::size_t>(c.handThen));
        KeepOnly(*Partner(), held);
        status->SetNoPageOne(1, c.missing);
        User()->IndicatePageOneButtonAction();
        auto* call = Get<CharacterMessage>();
        EXPECT_EQ(call && call->message->text() == "ページワン宣言してないよ！！", c.saysSo);
        EXPECT_FALSE(status->GetNoPageOne(1));
        Seconds(1);
        if (c.saysSo && c.handAfter == 6) Shot("pageone-pointed-out.png");
        Seconds(1);
        EXPECT_EQ(Partner()->GetHand().size(), static_cast<std::size_t>(c.handAfter));
        EXPECT_EQ(status->GetIndicatePageOne(1), c.penaltyStands);
        if (!c.penaltyStands) continue;
        KeepOnly(*Partner(), {Partner()->HandNumbers()[0]});
        ASSERT_TRUE(Until([&] { return Partner()->GetHand().size() == 6; }, 2)) << State();
        EXPECT_FALSE(status->GetIndicatePageOne(1));
    }
}

// The partner cannot follow the user's heart: in reverse play at level 43 it pulls aces from the deck first, hearts,
// diamonds, clubs, spades, and plays one only when it is the led suit; in normal play it draws from the top until a
// card fits. Nothing left to draw at all leaves the trick to the user.
TEST_F(PageOneGame, APartnerWhoCannotFollowPullsAcesInReverseAndDrawsOtherwise) {
    constexpr int kHeart5 = 3, kHeartAce = 12, kDiamondAce = 25, kClubAce = 38, kSpade9 = 46;
    const std::vector<int> clubs{26, 27, 28, 29};
    struct Case {
        int level;
        std::vector<int> deck;
        int played;  // -1: the user takes the trick unanswered
        std::vector<int> partnerHand;
    } const cases[]{
        {43, {kSpade9, kDiamondAce, kHeartAce}, kHeartAce, clubs},
        {43, {kDiamondAce, kClubAce, kSpade9}, -1, {26, 27, 28, 29, kDiamondAce, kClubAce, kSpade9}},
        {12, {kSpade9, kHeartAce, kDiamondAce}, kHeartAce, {26, 27, 28, 29, kSpade9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " deck " << testing::PrintToString(c.deck));
        Start(index(GameId::PageOne), c.level);
        ASSERT_TRUE(Until([&] { return UsersTurn(); }));
        auto* user = User();
        KeepOnly(*user, {kHeart5, 4, 5});
        KeepOnly(*Partner(), clubs);
        *Game()->table.deckView->deck->cards = c.deck;
        user->Raise(*user->hand[0]);
        user->DecideButtonAction();
        ASSERT_TRUE(user->IsDecided());
        auto* field = Game()->field.get();
        ASSERT_TRUE(Until([&] { return field->fieldCards.empty(); }, 20)) << State();
        if (c.played < 0) {
            EXPECT_EQ(Game()->table.deckView->deck->GetCards(), std::vector{kHeart5}) << "the trick, made the deck";
            EXPECT_EQ(Game()->gameStatus->turnePlayer, 0);
        } else {
            EXPECT_EQ(field->TrashNumbers(), (std::vector{kHeart5, c.played}));
            EXPECT_EQ(Game()->gameStatus->turnePlayer, 1) << "the ace takes the trick";
        }
        EXPECT_EQ(Partner()->HandNumbers(), c.partnerHand);
    }
}

// A follower who cannot follow keeps drawing, so hands grow past thirty cards: every card stays on the screen,
// each card of the user's can still be taken by a finger, and none lies under the seat's marks or buttons.
TEST_F(PageOneGame, AHandOfMoreThanThirtyCardsStaysInReach) {
    Start(index(GameId::PageOne), 12);
    ASSERT_TRUE(Until([&] { return UsersTurn(); }));
    auto* user = User();
    while (user->GetHand().size() < 34) user->DrawCard();
    while (Game()->table.deckView->deck->GetCards().size() > 4) Partner()->DrawCard();
    Partner()->HandSetPosition();
    Seconds(1);
    Shot("pageone-34-cards.png");
    auto half = host->engine().canvasSize() / 2;
    for (auto* seat : {static_cast<PageOnePlayer*>(user), Partner()})
        for (auto& card : seat->GetHand()) {
            auto at = CardCanvasPoint(*card);
            EXPECT_LT(std::abs(at.x), half.x) << CardGamePlayer::Model(card)->cardIndex;
            EXPECT_LT(std::abs(at.y), half.y) << CardGamePlayer::Model(card)->cardIndex;
        }
    for (auto& card : user->GetHand()) EXPECT_NE(CardGrip(*card), nullptr) << CardGamePlayer::Model(card)->cardIndex;
}

}  // namespace
}  // namespace gamesb
