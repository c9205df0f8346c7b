#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <random>

#include "cardgame/TableTest.h"
#include "cardgame/cards/CardFlipper.h"
#include "cardgame/cards/CardModel.h"
#include "cardgame/cards/CardTap.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/table/SystemMessage.h"
#include "cardgames/poker/PockerGame.h"
#include "cardgames/poker/SlotController.h"
#include "cardgames/president/PresidentGameManager.h"
#include "cardgames/president/PresidentGameStatus.h"
#include "cardgames/president/PresidentPlayer.h"
#include "core/state/AppData.h"
#include "core/state/AppSetting.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/WheelPicker.h"

namespace {

using namespace CardGame;

// Seeded sets per level: one by default; a long run asks for more, such as 1000 sets of each game over its six
// levels with `MIRANOWA_RANDOM_SETS=167 ctest --test-dir build -R TableGames`.
// Out of ten legal taps, how many a stray tap follows.
constexpr int kStrayOdds = 3;

int SetsPerLevel() {
    const char* asked = std::getenv("MIRANOWA_RANDOM_SETS");
    return asked ? std::max(1, std::atoi(asked)) : 1;
}

class TableGames : public table::TableTest {
public:
    // The harness's finger, which also taps now and then what the user may not tap now: a button that is turned
    // off, any card of the table, a point anywhere.
    CardGame::Finger Clumsy(std::mt19937& random) {
        auto finger = Finger();
        auto legal = finger.tap;
        finger.tap = [this, legal, &random](engine::Object& target) -> std::string {
            std::string fault;
            // A card lies in the table's world, below the screen's own hit test.
            if (target.get<CardSelecter>()) {
                const auto at = CardCanvasPoint(target);
                if (!CardTappableAt(target, at)) return target.name() + " cannot be tapped";
                TapAt(at);
            } else {
                fault = legal(target);
            }
            std::uniform_int_distribution<int> odds(0, 9);
            if (fault.empty() && odds(random) < kStrayOdds) StrayTap(random);
            return fault;
        };
        return finger;
    }

    void StrayTap(std::mt19937& random) {
        std::vector<engine::Object*> anything;
        if (auto* panel = Get<CardGameUserUi>()) {
            for (auto position : {UserButtonPosition::LeftTop, UserButtonPosition::LeftBottom,
                                  UserButtonPosition::RightTop, UserButtonPosition::RightBottom}) {
                if (auto& button = panel->Slot(position)) anything.push_back(&button->object());
            }
        }
        for (auto* scene : host->engine().scenes().loaded()) {
            for (auto* selecter : scene->root().getAllInChildren<CardSelecter>()) {
                anything.push_back(&selecter->object());
            }
        }
        std::uniform_int_distribution<std::size_t> pick(0, anything.size());
        const std::size_t at = pick(random);
        if (at == anything.size()) {
            // Anywhere below the header, whose buttons leave the table or open its rules.
            std::uniform_real_distribution<float> x(-540, 540), y(-960, 780);
            TapAt({x(random), y(random)});
        } else {
            TapAt(CardCanvasPoint(*anything[at]));
        }
    }

    void PlaySets(int gameId, std::initializer_list<int> levels, int games) {
        for (int level : levels) {
            for (int k = 0; k < SetsPerLevel(); ++k) {
                const auto seed = static_cast<std::uint32_t>(level * 1000 + k + 1);
                SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
                Start(gameId, level, seed);
                std::mt19937 random(seed);
                auto report = PlaySet(host->engine(), Clumsy(random), random);
                if (!report.error.empty()) Describe();
                ASSERT_EQ(report.error, "");
                EXPECT_EQ(report.games, games);
                EXPECT_EQ(static_cast<int>(report.results.size()), games);
                Frames(3);
                EXPECT_EQ(ActiveScene(), "GameCharacterSelectScene");
                EXPECT_EQ(AppSetting::appData->userPoint, kUserPoints + report.points);
            }
        }
    }

    void Describe() {
        if (auto* game = Get<PresidentGame::PresidentGameManager>(); game && game->phaseManager) {
            std::string seats;
            for (auto& seat : game->gamePlayers)
                seats += fmt::format(" [{} cards{}{}{}]", seat->GetHand().size(), seat->IsPass() ? " pass" : "",
                                     seat->IsTurne() ? " turn" : "", seat->selectedTradeCards ? " trading" : "");
            auto* phase = game->phaseManager->GetPhase(game->phaseManager->GetCurrentPhase());
            ADD_FAILURE() << fmt::format("phase {} ended {} message {} seat {}{}",
                                         static_cast<int>(game->phaseManager->GetCurrentPhase()),
                                         phase && phase->IsEnd(),
                                         Get<SystemMessage>()->messageText->text() +
                                             (Get<SystemMessage>()->bgPanel->activeSelf() ? " shown" : " hidden"),
                                         game->gameStatus->turnePlayer, seats);
        }
    }

    // Lets time pass until the condition holds, at most `limit` seconds.
    bool Until(const std::function<bool()>& done, double limit = 120) {
        for (double t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            Frames();
        }
        return done();
    }

    void Press(UserButtonId id) {
        auto* button = Get<CardGameUserUi>()->GetButton(id);
        ASSERT_NE(button, nullptr);
        TapAt(button->object().canvasPosition());
    }
};

// Normal levels and the reverse ones (President's rigged deals, Poker's faster slot), with taps out of turn.
TEST_F(TableGames, PresidentSetsEndWithEveryCardInOnePlace) {
    PlaySets(index(GameId::President), {0, 7, 18, 36, 46, 50}, 2);
}

TEST_F(TableGames, PokerSetsEndWithEveryCardInOnePlace) {
    PlaySets(index(GameId::Pocker), {0, 4, 20, 33, 43, 50}, 5);
}

}  // namespace

namespace {

using namespace CardGame;
using namespace CardGame::PresidentGame;

class PresidentTable : public TableGames {
public:
    PresidentGameManager* Game() { return Get<PresidentGameManager>(); }
    PresidentUser* User() { return dynamic_cast<PresidentUser*>(Game()->gamePlayers[0].get()); }
    PresidentPhase Phase() { return Game()->phaseManager->GetCurrentPhase(); }
    bool UsersTurn() {
        return Game() && Game()->phaseManager && Phase() == PresidentPhase::Turne && User()->IsTurne() &&
               !User()->HasAnswered();
    }
    void TapCard(engine::Object& card) { TapAt(CardCanvasPoint(card)); }
};

TEST_F(PresidentTable, OnceAPlayIsAcceptedAPassDoesNothingUntilTheNextTurn) {
    Start(index(GameId::President), 3, 21);
    for (int turn = 0; turn < 40; ++turn) {
        ASSERT_TRUE(Until([&] { return UsersTurn(); }, 300));
        auto* user = User();
        // The play a computer seat would make from the user's hand is a legal one.
        const auto play = enemyChoiceCards(user->HandNumbers(), Game()->field->Table());
        if (play.empty()) {
            Press(UserButtonId::Pass);
            Frames(2);
            continue;
        }
        const auto before = user->GetHand().size();
        for (int number : play) {
            for (auto& card : user->GetHand()) {
                if (PresidentPlayer::Model(card)->cardIndex == number) TapCard(*card);
            }
        }
        Press(UserButtonId::Diseide);
        EXPECT_TRUE(user->isSelected);
        Press(UserButtonId::Pass);
        Press(UserButtonId::Diseide);
        EXPECT_FALSE(user->IsPass());
        Frames(3);
        EXPECT_EQ(user->GetHand().size(), before - play.size());
        return;
    }
    FAIL() << "the user never had a play";
}

// Going out foul with a single 8 shows two messages over one play; the turn still ends once, with the trick cut and
// the foul counted before the next turn begins.
TEST_F(PresidentTable, AFoulEightCutEndsTheTurnOnceWithTheFoulCounted) {
    Start(index(GameId::President), 3, 5);
    ASSERT_TRUE(Until([&] { return UsersTurn(); }, 300));
    auto* game = Game();
    auto* user = User();
    // The user leads with the last card of the hand, an 8.
    game->field->Initialize();
    auto& hand = user->hand;
    while (hand.size() > 1) {
        hand.back()->destroy();
        hand.pop_back();
    }
    PresidentPlayer::Model(hand[0])->cardIndex = 6;  // the 8 of hearts
    user->HandSetPosition();
    Frames();
    TapCard(*hand[0]);
    Press(UserButtonId::Diseide);

    std::vector<PresidentPhase> seen;
    ASSERT_TRUE(Until(
        [&] {
            const auto phase = Phase();
            if (seen.empty() || seen.back() != phase) seen.push_back(phase);
            return phase == PresidentPhase::Turne && game->gameStatus->turnePlayer != 0;
        },
        30));
    const std::vector<PresidentPhase> expected{PresidentPhase::Turne, PresidentPhase::StreamEnd,
                                               PresidentPhase::PrepareStream, PresidentPhase::PrepareTurne,
                                               PresidentPhase::Turne};
    EXPECT_EQ(std::vector(seen.begin(), seen.begin() + std::min(seen.size(), expected.size())), expected);
    EXPECT_TRUE(user->isFoul);
    EXPECT_EQ(user->rank, 4);
    EXPECT_EQ(game->gameStatus->doneCount, 1);
    EXPECT_EQ(game->gameStatus->foulPlayerNum, 1);
    EXPECT_FLOAT_EQ(game->gameStatus->gameSpeed, 1.0f / 3);
    // The seat after the user leads the next trick.
    EXPECT_EQ(game->gameStatus->turnePlayer, 1);
}

// Titles held from a game before: the user as the top title picks two cards to give, and the trade waits for them.
TEST_F(PresidentTable, TheTopTitleTradesOnlyOnceTwoCardsArePickedAndConfirmed) {
    Start(index(GameId::President), 3, 9);
    ASSERT_TRUE(Until([&] { return Game() && Game()->gamePlayers.size() == 4; }));
    auto& seats = Game()->gamePlayers;
    const std::array titles{PresidentRank::Top, PresidentRank::Top2, PresidentRank::Bottom, PresidentRank::Bottom2};
    for (std::size_t i = 0; i < seats.size(); ++i) seats[i]->presidentRank = titles[i];
    ASSERT_TRUE(Until([&] { return Game()->phaseManager && Phase() == PresidentPhase::TradeCards; }));
    Frames(2);
    auto* user = User();
    auto* bottom = seats[2].get();
    const auto best = bottom->HandNumbers();
    const std::vector<int> owed(best.end() - 2, best.end());

    TapCard(*user->GetHand()[0]);
    Press(UserButtonId::Change);
    Seconds(1);
    EXPECT_EQ(Phase(), PresidentPhase::TradeCards);
    const int given = PresidentPlayer::Model(user->GetHand()[0])->cardIndex;
    const int second = PresidentPlayer::Model(user->GetHand()[5])->cardIndex;
    TapCard(*user->GetHand()[5]);
    ASSERT_TRUE(Until([&] { return Phase() != PresidentPhase::TradeCards; }, 5));

    auto holds = [](PresidentPlayer& seat, int card) {
        const auto numbers = seat.HandNumbers();
        return std::find(numbers.begin(), numbers.end(), card) != numbers.end();
    };
    EXPECT_EQ(user->GetHand().size(), 14u);
    for (int card : owed) EXPECT_TRUE(holds(*user, card)) << card;
    EXPECT_TRUE(holds(*bottom, given));
    EXPECT_TRUE(holds(*bottom, second));
    EXPECT_FALSE(holds(*user, given));
}

class PokerTable : public TableGames {
public:
    Pocker::PockerManager* Game() { return Get<Pocker::PockerManager>(); }
    Pocker::PockerUser* User() { return dynamic_cast<Pocker::PockerUser*>(Game()->gamePlayers[0].get()); }
};

TEST_F(PokerTable, TheSlotDrawsOneOfItsCardsAndShieldsTheTableWhileOpen) {
    Start(index(GameId::Pocker), 3, 8);
    ASSERT_TRUE(Until([&] { return Game() && User()->IsTurne(); }));
    auto* user = User();
    auto& slot = *user->slotController;
    Press(UserButtonId::Slot);
    ASSERT_TRUE(slot.IsOpen());
    std::vector<int> shown;
    for (auto& item : slot.slotItems) shown.push_back(item->get<engine::WheelItem>()->value);
    EXPECT_EQ(shown.size(), 10u);
    ASSERT_TRUE(Until([&] { return slot.isSpin; }));
    // The open slot lies over the table's buttons: a press of "勝負する" does not reach it.
    Press(UserButtonId::Diseide);
    EXPECT_FALSE(user->IsDecided());
    TapAt(slot.stopButton->object().canvasPosition());
    ASSERT_TRUE(Until([&] { return !slot.IsOpen(); }));
    ASSERT_EQ(user->GetHand().size(), 6u);
    EXPECT_NE(std::find(shown.begin(), shown.end(), user->HandNumbers().back()), shown.end());
    EXPECT_TRUE(slot.slotItems.empty());

    // Six cards: no stand, and two quick presses of "交換する" throw one card away.
    Press(UserButtonId::Diseide);
    EXPECT_FALSE(user->IsDecided());
    TapAt(CardCanvasPoint(*user->GetHand()[2]));
    ASSERT_TRUE(user->selectedCard);
    Press(UserButtonId::Change);
    Press(UserButtonId::Change);
    EXPECT_EQ(user->GetHand().size(), 5u);
    EXPECT_EQ(user->changeCounter, 1);
    EXPECT_EQ(Game()->field->TrashNumbers().size(), 1u);
    Seconds(1.5);
    Press(UserButtonId::Diseide);
    EXPECT_TRUE(user->IsDecided());
}

}  // namespace
