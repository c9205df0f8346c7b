#include <gtest/gtest.h>

#include "GameTest.h"
#include "cardgame/cards/Card.h"
#include "cardgame/cards/CardModel.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/table/CardGameUiController.h"
#include "cardgames/pigtail/PigtailManager.h"
#include "engine/world/Camera.h"

namespace gamesb {
namespace {

using namespace CardGame;
using namespace CardGame::Pigtail;

class PigtailGame : public GameTest {
public:
    PigtailManager* Game() { return Get<PigtailManager>(); }
    PigtailUser* User() { return dynamic_cast<PigtailUser*>(Game()->gamePlayers[0].get()); }
    bool UsersTurn() {
        return Game() && Phase(Game()) == PresidentPhase::Turne && User()->IsTurne() && !User()->isOneceCorutine;
    }
    // The circle card with this number.
    engine::Object* Circle(int number) {
        for (auto& card : Game()->field->fieldCards)
            if (CardGamePlayer::Model(card)->cardIndex == number) return card.get();
        return nullptr;
    }
};

TEST_F(PigtailGame, RandomSetsEndAndPayAcrossNormalAndReverseLevels) {
    struct Case {
        int level;
        std::uint32_t seed;
    } const cases[]{{0, 3}, {4, 5}, {20, 8}, {33, 2}, {50, 4}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " seed " << c.seed);
        EXPECT_EQ(PlaySetWithStrays(index(GameId::PigTail), c.level, c.seed, 1), "");
    }
}

// Pigtail's and President's side seats show their game's own back, the picture built into the app.
TEST_F(PigtailGame, TheSideSeatsShowTheGamesBuiltInCardBack) {
    struct Case {
        GameId game;
        std::string_view back;
        bool right;
    } const cases[]{{GameId::PigTail, "CardGame/6_Pigtail/game_trump_card_dull", false},
                    {GameId::President, "CardGame/7_President/game_trump_card_millionaire", true}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << index(c.game));
        Start(index(c.game), 10);
        auto* ui = Get<CardGameUiController>();
        ASSERT_TRUE(Until([&] { return ui->leftSubIkemenUi->object().activeSelf(); }, 5));
        auto shown = [](CardGameSubIkemenUi* seat) { return seat->handCardImage->sprite; };
        EXPECT_EQ(shown(ui->leftSubIkemenUi.get()).name(), c.back);
        EXPECT_TRUE(shown(ui->leftSubIkemenUi.get()));
        EXPECT_EQ(ui->rightSubIkemenUi->object().activeSelf(), c.right);
        if (c.right) {
            EXPECT_EQ(shown(ui->rightSubIkemenUi.get()).name(), c.back);
        }
    }
}

// The user's hand lies low on this table: with a hand of thirteen, for which the table draws back, the turn mark
// still leaves the corners of its cards (where their numbers stand) to be read.
TEST_F(PigtailGame, TheUsersTurnMarkLeavesTheHandsCornersClear) {
    Start(index(GameId::PigTail), 10);
    ASSERT_TRUE(Until([&] { return UsersTurn(); }));
    auto* user = User();
    for (int i = 0; i < 13; ++i) {
        auto card = Game()->field->fieldCards.back();
        Game()->field->RemoveFieldCard(*card);
        user->hand.push_back(card);
    }
    user->HandSetPosition();
    Frames(2);
    auto& mark = *user->playerUI->turnImage;
    ASSERT_TRUE(mark.activeInHierarchy());
    const auto at = mark.canvasPosition();
    const auto half = mark.transform.size * 0.5f;
    const auto toCanvas = Get<engine::Camera>()->worldToCanvas();
    for (auto& card : user->GetHand()) {
        const auto& t = card->transform;
        for (engine::Vec2 corner : {engine::Vec2{t.position.x - t.size.x * 0.35f, t.position.y + t.size.y * 0.4f},
                                    engine::Vec2{t.position.x + t.size.x * 0.35f, t.position.y - t.size.y * 0.4f}}) {
            const auto p = toCanvas.apply(corner);
            EXPECT_FALSE(std::abs(p.x - at.x) < half.x && std::abs(p.y - at.y) < half.y)
                << "card " << CardGamePlayer::Model(card)->cardIndex << " at " << p.x << ", " << p.y;
        }
    }
}

// Long hands at both computer seats (eleven each: nearly the whole circle): their rows stay apart, and neither
// draws the table back.
TEST_F(PigtailGame, LongHandsCloseUpWithinTheirOwnStretch) {
    Start(index(GameId::PigTail), 10);
    ASSERT_TRUE(Until([&] { return UsersTurn(); }));
    for (std::size_t s = 1; s < 3; ++s) {
        auto& seat = *Game()->gamePlayers[s];
        for (int i = 0; i < 11; ++i) {
            ASSERT_FALSE(Game()->field->fieldCards.empty());
            auto card = Game()->field->fieldCards.back();
            Game()->field->RemoveFieldCard(*card);
            seat.hand.push_back(card);
        }
        seat.HandSetPosition();
    }
    Frames(2);
    EXPECT_FLOAT_EQ(Get<engine::Camera>()->orthographicSize, 4);
    auto extent = [](PigtailPlayer& seat) {
        float left = 1e9f, right = -1e9f;
        for (auto& card : seat.GetHand()) {
            left = std::min(left, card->transform.position.x - card->transform.size.x / 2);
            right = std::max(right, card->transform.position.x + card->transform.size.x / 2);
        }
        return std::pair{left, right};
    };
    auto [partnerLeft, partnerRight] = extent(*Game()->gamePlayers[1]);
    auto [sideLeft, sideRight] = extent(*Game()->gamePlayers[2]);
    EXPECT_LT(sideRight, partnerLeft);
}

// A card played while the circle is still being spread round lands on the pile and stays there.
TEST_F(PigtailGame, ACardPlayedDuringTheDealStaysOnThePile) {
    Start(index(GameId::PigTail), 10);
    ASSERT_TRUE(Until([&] { return UsersTurn(); }));
    auto* user = User();
    engine::Ref<engine::Object> last = Game()->field->fieldCards.back();
    user->Select(*last);
    user->DecideButtonAction();
    ASSERT_TRUE(Until([&] { return user->IsDecided(); }, 5));
    Seconds(2);
    ASSERT_EQ(Game()->field->TrashNumbers(), std::vector{CardGamePlayer::Model(last)->cardIndex});
    const auto pile = Game()->field->trashPos;
    EXPECT_NEAR(last->transform.position.x, pile.x, 1e-3f);
    EXPECT_NEAR(last->transform.position.y, pile.y, 1e-3f);
    EXPECT_EQ(last->transform.rotation, 0);
}

TEST_F(PigtailGame, DealsTheTwentyFourLowCardsFaceDown) {
    Start(index(GameId::PigTail), 10);
    ASSERT_TRUE(Until([&] { return UsersTurn(); }));
    auto circle = Game()->field->FieldNumbers();
    ASSERT_EQ(circle.size(), 24u);
    for (int card : circle) EXPECT_LE(Card::Number(card), 7) << card;
    for (auto& card : Game()->field->fieldCards) EXPECT_FALSE(CardGamePlayer::Model(card)->IsFace());
}

// The first play stays on the empty pile; a card of the top's suit then takes the pile into the hand, the pile's
// cards first and the played card last.
TEST_F(PigtailGame, AMatchTakesThePileAndAMissStaysOnIt) {
    Start(index(GameId::PigTail), 10);
    ASSERT_TRUE(Until([&] { return UsersTurn(); }));
    auto* user = User();
    user->DecideButtonAction();
    EXPECT_FALSE(user->isOneceCorutine) << "nothing chosen, nothing played";

    auto circle = Game()->field->FieldNumbers();
    int first = circle[0];
    user->Select(*Circle(first));
    user->DecideButtonAction();
    user->DecideButtonAction();
    ASSERT_TRUE(Until([&] { return user->IsDecided(); }, 10));
    EXPECT_EQ(Game()->field->TrashNumbers(), std::vector{first});
    EXPECT_TRUE(user->GetHand().empty());

    // Round the table again; then the user plays a circle card of the pile top's suit.
    ASSERT_TRUE(Until([&] { return UsersTurn(); }, 30));
    auto pile = Game()->field->TrashNumbers();
    int top = Game()->field->GetTrashTop();
    int match = -1;
    for (int card : Game()->field->FieldNumbers())
        if (Matches(card, top)) match = card;
    ASSERT_GE(match, 0);
    auto handBefore = user->HandNumbers();
    user->Select(*Circle(match));
    user->DecideButtonAction();
    ASSERT_TRUE(Until([&] { return user->IsDecided(); }, 5));
    auto hand = user->HandNumbers();
    auto expected = handBefore;
    expected.insert(expected.end(), pile.begin(), pile.end());
    expected.push_back(match);
    EXPECT_EQ(hand, expected);
    EXPECT_TRUE(Game()->field->TrashNumbers().empty());
    for (auto& card : user->GetHand()) EXPECT_TRUE(CardGamePlayer::Model(card)->IsFace());
}

}  // namespace
}  // namespace gamesb
