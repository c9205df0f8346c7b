/*
 * Plays the card table as a user would, in the app host and in virtual time. Each test calls Start
 * to lay a fresh table for a game id and a partner level, lets time pass with Frames, Seconds or
 * Until, and touches the screen through the fixture's finger. Game id 1 gives black jack; ids such
 * as 99 leave the table empty, so that banners and panels can be driven alone. Start replaces the
 * whole host, so pointers to objects and components must be fetched again after it.
 */
#include <fmt/format.h>

#include <random>

#include "TableTest.h"
#include "cardgame/ReverseMode.h"
#include "cardgame/cards/CardFlipper.h"
#include "cardgame/cards/CardTap.h"
#include "cardgame/cards/DeckView.h"
#include "cardgame/dialogs/GameSuspendDialog.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/table/CardGameResultController.h"
#include "cardgame/table/CardGameUiController.h"
#include "cardgame/table/SystemMessage.h"
#include "cardgame/unit/GameContoller.h"
#include "cardgame/unit/GameRewardManager.h"
#include "cardgames/blackjack/BlackJackManager.h"
#include "core/state/AppData.h"
#include "core/state/AppSetting.h"
#include "engine/scene/Engine.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"

namespace table {
namespace {

using namespace CardGame;
using BlackJack::BlackJackManager;

class CardTable : public TableTest {
public:
    // Looked up anew on each call, because a Start or a scene change replaces the manager. Null
    // when the loaded scenes hold none.
    BlackJackManager* Game() { return Get<BlackJackManager>(); }
    // Gives None as well when there is no manager or it has no phase table yet, so conditions can
    // poll it from the first frame.
    PresidentPhase Phase() {
        auto* game = Game();
        return game && game->phaseManager ? game->phaseManager->GetCurrentPhase() : PresidentPhase::None;
    }

protected:
    // Lets time pass until the condition holds, at most `limit` seconds.
    bool Until(const std::function<bool()>& done, double limit = 60) {
        // Time here is the table's own: the default 60 seconds are about 3600 frames. The
        // condition is checked before each frame, so one that already holds costs no time, and
        // once more after the last frame.
        for (double t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            Frames();
        }
        return done();
    }

public:
    // The finger refuses a target that something covers, and its reason shows in the failure. A
    // failed assertion leaves this helper but not the test that called it.
    void Tap(std::string_view name) {
        auto* target = Find(name);
        ASSERT_NE(target, nullptr) << name;
        ASSERT_EQ(Finger().tap(*target), "");
    }
};

TEST_F(CardTable, RandomPlayEndsEverySetAndPaysItsResults) {
    struct Case {
        int level;
        std::uint32_t seed;
    };
    // The levels cover normal play, the reverse levels 8 and 49, and level 50, where reverse is
    // drawn by lot.
    for (auto c : {Case{0, 3}, Case{5, 7}, Case{8, 11}, Case{30, 2}, Case{49, 5}, Case{50, 9}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " seed " << c.seed);
        Start(1, c.level, c.seed);
        // The case's seed feeds both the table and the finger's choices, so a failing case can be
        // played again exactly.
        std::mt19937 random(c.seed);
        auto report = PlaySet(host->engine(), Finger(), random);
        EXPECT_EQ(report.error, "");
        EXPECT_EQ(report.games, 5);
        EXPECT_EQ(report.results.size(), 5u);
        // Gives the change of scene a few frames to take effect. A finished set leads to the
        // character selection, unlike a suspended one, which leads to GameScene.
        Frames(3);
        EXPECT_EQ(ActiveScene(), "GameCharacterSelectScene");
        EXPECT_EQ(AppSetting::appData->userPoint, kUserPoints + report.points);
    }
}

// A table whose time stops (a finger that waits without letting frames pass) is reported as standing still, not
// played on until the set's own limit.
TEST_F(CardTable, RandomPlayReportsATableThatStandsStill) {
    Start(1, 20, 4);
    std::mt19937 random(4);
    auto frozen = Finger();
    // Waiting now passes no frames, so the table's clock stands while the player believes that
    // time goes by.
    frozen.wait = [](double) {};
    // The limit of 100000 seconds is far beyond the stall limit, so the report must come from the
    // stall check and not from the set running out of time.
    auto report = PlaySet(host->engine(), frozen, random, 100000);
    EXPECT_EQ(report.error, fmt::format("the table stood still for {} seconds", kStallLimit));
    EXPECT_LT(report.seconds, 2 * kStallLimit);
}

TEST_F(CardTable, TheResultComparesWholeHandsEvenWhenThePartnerMovedFirst) {
    Start(1, 20);
    auto* game = Game();
    ASSERT_NE(game, nullptr);
    auto* rewards = Get<GameRewardManager>();
    // The partner moves first in the second round, which the check of IsEnemyFirst confirms, so
    // the comparison is tested in both orders of play.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(Until([&] {
            auto& user = game->gamePlayers[0];
            return Phase() == PresidentPhase::Turne && user->IsTurne() && !Find("SystemMessage/Banner");
        }));
        Tap("UserButton3");  // 勝負する
        auto* panel = Get<CardGameResultController>();
        ASSERT_TRUE(Until([&] { return panel->IsShowing(); }));
        // Scores a seat's hand afresh from its cards, apart from what the table worked out, and
        // expects each card to be face up by the time the result shows.
        auto whole = [&](int seat) {
            auto& player = game->gamePlayers[static_cast<std::size_t>(seat)];
            for (auto& card : player->GetHand()) EXPECT_TRUE(CardGamePlayer::Model(card)->IsFace());
            return BlackJack::ScoreHand(player->HandValues(false), game->gameStatus->GetTargetNumber()).score;
        };
        EXPECT_EQ(rewards->results.back(), BlackJack::Compare(whole(0), whole(1), game->gameStatus->GetTargetNumber()));
        if (round == 2) {
            EXPECT_TRUE(game->gameStatus->IsEnemyFirst());
        }
        // The panel shows for a while before it accepts a touch; a tap before that would leave it
        // open and hold up the next round.
        ASSERT_TRUE(Until([&] { return panel->IsClosable(); }));
        TapAt({0, 0});
    }
}

TEST_F(CardTable, SuspendingInAnyPhaseLeavesWithoutPay) {
    struct Case {
        const char* name;
        int level;
        std::function<bool(CardTable&)> reached;
    };
    // The game status may not exist yet in the first frames, so it is checked before its counter
    // is read.
    auto inGame = [](CardTable& t, int game) {
        return t.Game()->gameStatus && t.Game()->gameStatus->gameCounter == game;
    };
    // Phase() also gives None when there is no manager, so the first case asks for Game() too: the
    // table is there but its phases have not begun. The last two cases wait for the second game,
    // in which the partner moves first.
    std::vector<Case> cases{
        {"start banner", 12, [](CardTable& t) { return t.Phase() == PresidentPhase::None && t.Game(); }},
        {"reverse announcement", 8, [](CardTable& t) { return t.Get<ReverseMode>()->reversePanel->activeSelf(); }},
        {"deal", 12, [](CardTable& t) { return t.Phase() == PresidentPhase::DistributeCards; }},
        {"user's turn", 12, [](CardTable& t) { return t.Phase() == PresidentPhase::Turne; }},
        {"partner's turn", 12,
         [](CardTable& t) { return t.Phase() == PresidentPhase::Turne && t.Game()->gamePlayers[1]->IsTurne(); }},
        {"result", 12, [](CardTable& t) { return t.Get<CardGameResultController>()->IsShowing(); }},
        {"partner moving first", 30,
         [&](CardTable& t) {
             return inGame(t, 2) && t.Phase() == PresidentPhase::Turne && t.Game()->gamePlayers[1]->IsTurne() &&
                    t.Game()->gamePlayers[1]->GetHand().size() > 1;
         }},
        {"result flip", 30, [&](CardTable& t) { return inGame(t, 2) && t.Phase() == PresidentPhase::StreamEnd; }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(1, c.level, 5);
        // Read after Start, which sets the hearts for the level, so that the later comparison
        // shows whether suspending changed them.
        int hearts = AppSetting::charList->GetCharData(kPartner).heartPoint;
        // The user stands at once and closes each result, so that every phase comes.
        ASSERT_TRUE(Until(
            [&] {
                // Asked before the moves below, so the table is left in just the state the case
                // wants when the waiting ends.
                if (c.reached(*this)) return true;
                auto& user = Game()->gamePlayers[0];
                // The decision is set directly, without the button, so it doesn't depend on a
                // banner or panel being out of the way.
                if (user->IsTurne() && !user->IsDecided()) user->isDecide = true;
                if (Get<CardGameResultController>()->IsClosable()) TapAt({0, 0});
                return false;
            },
            90));
        Tap("SuspendButton");
        Tap("OkButton");
        Frames(3);
        EXPECT_EQ(ActiveScene(), "GameScene");
        EXPECT_EQ(AppSetting::appData->userPoint, kUserPoints);
        EXPECT_EQ(AppSetting::charList->GetCharData(kPartner).heartPoint, hearts);
        // A callback left over from the table would have time to fire here. Errors it logs are
        // counted until the fixture's destructor checks them.
        Seconds(12);  // nothing of the table runs on
    }
}

TEST_F(CardTable, CancelledSuspendShowsAgainAndTheSetGoesOn) {
    Start(1, 3);
    Tap("SuspendButton");
    Tap("CancelButton");
    EXPECT_EQ(Find("SuspendDialog"), nullptr);
    Tap("SuspendButton");
    auto* dialog = Get<GameSuspendDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsOpen());
    // The second opening must be fully visible at once, with nothing left of the fading from the
    // first.
    EXPECT_FLOAT_EQ(Find("SuspendDialog")->get<engine::CanvasGroup>()->alpha, 1);
    Tap("CancelButton");
    // The phases must go on after the cancelled dialogs, up to the first turn.
    EXPECT_TRUE(Until([&] { return Phase() == PresidentPhase::Turne; }));
}

TEST_F(CardTable, CardsAreNotTappedThroughAnOpenDialog) {
    Start(1, 3);
    ASSERT_TRUE(Until([&] { return Phase() == PresidentPhase::Turne; }));
    auto& card = *Game()->gamePlayers[0]->GetHand().front();
    // Set by hand so that the dialogs alone decide the answers that follow; the last check takes
    // it away again to show that it is needed.
    card.get<CardSelecter>()->SetSelectable(true);
    auto at = CardCanvasPoint(card);
    EXPECT_TRUE(CardTappableAt(card, at));
    Tap("SuspendButton");
    EXPECT_FALSE(CardTappableAt(card, at));
    Tap("CancelButton");
    Tap("HelpButton");
    EXPECT_FALSE(CardTappableAt(card, at));
    Tap("CloseButton");
    // The how-to dialog takes a moment to go after its button is tapped, and the card is reachable
    // again once it has gone.
    Seconds(1);
    EXPECT_EQ(Find("GameHowToDialog(Clone)"), nullptr);
    EXPECT_TRUE(CardTappableAt(card, at));
    card.get<CardSelecter>()->SetSelectable(false);
    EXPECT_FALSE(CardTappableAt(card, at));
}

TEST_F(CardTable, TheReverseLookEndsWithItsGame) {
    Start(1, 8);  // a reverse level
    auto* reverse = Get<ReverseMode>();
    // By the deal the announcement has done its work and the reverse look is on.
    ASSERT_TRUE(Until([&] { return reverse->IsReverse() && Phase() == PresidentPhase::DistributeCards; }));
    auto* ui = Get<CardGameUiController>();
    auto* partnerStatus = ui->ikemenUi->characterStatus.get();
    auto* userStatus = ui->userUi->characterStatus.get();
    EXPECT_EQ(partnerStatus->color(), engine::kWhite);
    EXPECT_EQ(userStatus->color(), engine::kWhite);
    EXPECT_EQ(ui->ikemenUi->characterImage->sprite.name(), "game_main_reverse_" + std::to_string(kPartner));
    ui->SetUpUi(1);  // as the next game of the set lays the table out
    EXPECT_EQ(partnerStatus->color(), ui->ikemenUi->statusColor);
    // Without this check the one before would also pass if the seat's own colour were white and
    // nothing had been restored.
    EXPECT_NE(partnerStatus->color(), engine::kWhite);
    EXPECT_EQ(ui->ikemenUi->characterImage->sprite.name(), "game_main_" + std::to_string(kPartner));
    // The pictures count from 1 and the game ids from 0, so game 1 has "game_bg_2".
    EXPECT_EQ(ui->bgController->bgImage->sprite.name(), "game_bg_2");
    EXPECT_TRUE(ui->gameHeaderTitleImage->object().activeSelf());
    EXPECT_EQ(ui->gameHeaderTitleImage->sprite.name(), "game_title_small_2");
}

TEST_F(CardTable, AMissingBackgroundLeavesOnlyItsOwnGameWithout) {
    Start(1, 3, 7, {"game_bg_3", "game_bg_reverse_1"});
    auto* bg = Get<CardGameBgController>();
    ASSERT_EQ(bg->bgSprites.size(), 7u);
    // A missing picture keeps its place in the list as an empty sprite. If it were left out, index
    // 3 would hold "game_bg_5" and each later game would show its neighbour's background.
    EXPECT_FALSE(bg->bgSprites[2]);
    EXPECT_EQ(bg->bgSprites[3].name(), "game_bg_4");
    EXPECT_EQ(bg->reverseBgSprites[1].name(), "game_bg_reverse_2");
    EXPECT_EQ(bg->bgImage->sprite.name(), "game_bg_2");
}

TEST_F(CardTable, TheLargestHandStaysOnScreen) {
    Start(1, 3);
    ASSERT_TRUE(Until([&] { return Phase() == PresidentPhase::Turne; }));
    auto& user = *Game()->gamePlayers[0];
    // Ids for which the deck gives no card are passed over, and the cards dealt to the user before
    // stay in the hand.
    auto* deck = Get<DeckView>();
    // The most cards a BlackJack hand can reach: every low card up to a target of 78.
    for (int card : {12, 25, 38, 51, 0, 13, 26, 39, 1, 14, 27, 40, 2, 15, 28, 41, 3, 16, 29, 42, 4, 17})
        if (auto* drawn = deck->DrawCard(card)) user.AddCard(drawn);
    // Adding cards doesn't finish the layout here: the hand is spread once, when it is complete,
    // and two frames then let it settle before it is measured.
    user.LayOutHand();
    Frames(2);
    auto* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Screen positions are measured from the middle of the canvas, so the visible width runs from
    // -half to half.
    auto half = host->engine().canvasSize().x / 2;
    for (auto& card : user.GetHand()) {
        // The cards of a hand lie at different depths. Measuring them all at depth 0 keeps that
        // from shifting their edges.
        engine::Vec3 at{card->transform.position.x, card->transform.position.y, 0};
        auto left = camera->worldToScreen({at.x - card->transform.size.x / 2, at.y, 0});
        auto right = camera->worldToScreen({at.x + card->transform.size.x / 2, at.y, 0});
        EXPECT_GE(left.x, -half);
        EXPECT_LE(right.x, half);
        // Wide enough to read its corner and to take a finger.
        EXPECT_GT(camera->worldToScreen({at.x + 0.275f, at.y, 0}).x - camera->worldToScreen({at.x, at.y, 0}).x, 36);
    }
}

}  // namespace
}  // namespace table

namespace table {
namespace {

TEST_F(CardTable, HowToPagesTurnRoundWithTheirDots) {
    Start(1, 3);
    auto* ui = Get<CardGameUiController>();
    struct Case {
        int game, pages;
    };
    for (auto c : {Case{6, 5}, Case{3, 2}, Case{0, 1}}) {
        SCOPED_TRACE(c.game);
        // The help button reads the game from here, so black jack's table can show the pages of
        // other games.
        ui->gameId = c.game;
        Tap("HelpButton");
        auto* dialog = Get<GameHowToDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetPageNum(), c.pages);
        // A game with a single page gets no dots and no button to turn pages.
        EXPECT_EQ(dialog->pagingDots.size(), c.pages > 1 ? static_cast<std::size_t>(c.pages) : 0u);
        EXPECT_EQ(dialog->nextButtonObj->activeSelf(), c.pages > 1);
        auto page = [&] { return dialog->howToImage->sprite.name(); };
        // The red dot marks the page on show. Dots count from 0 and pages from 1, so page 5 has
        // dot 4.
        auto red = [&](std::size_t dot) { return dialog->pagingDots[dot]->color == engine::Color{1, 0, 0, 1}; };
        Seconds(0.5);
        EXPECT_EQ(page(), GameHowToDialog::PageName(c.game, 1, c.pages));
        if (c.pages > 1) {
            EXPECT_TRUE(red(0));
            EXPECT_FALSE(red(1));
            // Going back from the first page leads round to the last.
            Tap("PrevButton");
            Seconds(0.5);
            EXPECT_EQ(page(), GameHowToDialog::PageName(c.game, c.pages, c.pages));
            EXPECT_TRUE(red(static_cast<std::size_t>(c.pages - 1)));
            // From the last page, two steps forward pass page 1 and end on page 2. With two pages
            // that is the page it started from.
            Tap("NextButton");
            Tap("NextButton");  // the second stops the first change where it stands
            Seconds(0.5);
            EXPECT_EQ(page(), GameHowToDialog::PageName(c.game, 2, c.pages));
        }
        Tap("CloseButton");
        // The closing dialog must be gone before the next case, or Get could find the old one.
        Seconds(0.6);
        EXPECT_EQ(Get<GameHowToDialog>(), nullptr);
    }
}

}  // namespace
}  // namespace table

namespace table {
namespace {

TEST_F(CardTable, AGameNotOnTheTableLeadsBackToTheRoom) {
    for (int id : {7, 9, -1}) {
        SCOPED_TRACE(id);
        Start(id, 3);
        // No manager is made for these ids; the scene shows an empty table with a way back
        // instead.
        EXPECT_EQ(Get<GameContoller>()->unitManager, nullptr);
        ASSERT_NE(Find("EmptyTable"), nullptr);
        Tap("BackToRoomButton");
        Frames(2);
        EXPECT_EQ(ActiveScene(), "GameScene");
        EXPECT_EQ(AppSetting::appData->userPoint, kUserPoints);
    }
}

}  // namespace
}  // namespace table

namespace table {
namespace {

TEST_F(CardTable, BannersRunTheirActionOnceWhenTheyEnd) {
    Start(99, 3);  // an empty table: nothing else shows banners
    auto* message = Get<SystemMessage>();
    int done = 0;
    // Starts as true so that the false expected at the end proves that the inner action ran.
    bool showingInside = true;
    message->ShowMessage("一つ目", 2, [&] {
        ++done;
        message->ShowMessage("二つ目", 1, [&] { showingInside = message->IsMessageShow(); });
    });
    EXPECT_TRUE(message->IsMessageShow());
    EXPECT_TRUE(message->bgPanel->activeSelf());
    // The outer banner lasts 2 seconds: at 1.9 its action has not run, at 2.1 it has. The inner
    // one starts at about 2 and lasts 1 second, so it is over when the test looks again at 3.2.
    Seconds(1.9);
    EXPECT_EQ(done, 0);
    Seconds(0.2);
    EXPECT_EQ(done, 1);
    // The inner banner started inside the outer one's action, which clears the flag after its action returns.
    EXPECT_FALSE(message->IsMessageShow());
    EXPECT_TRUE(message->bgPanel->activeSelf());
    Seconds(1.1);
    EXPECT_FALSE(showingInside);
    EXPECT_FALSE(message->bgPanel->activeSelf());
    EXPECT_EQ(done, 1);
}

TEST_F(CardTable, ASlidingMessageComesAndGoes) {
    Start(99, 3);
    auto* message = Get<SystemMessage>();
    message->ShowCharacterMessage({0, -100}, {0, 0}, 1, "ワンペア");
    // The box is a child made for this message and goes with it, so the pointer is not used after
    // the last wait; the empty parent is checked instead.
    auto* box = message->characterMessageBaseObj->child(0);
    ASSERT_NE(box, nullptr);
    // Checked at 0.6, 1.2, 1.75 and 2.1 seconds: arrived, still resting, about halfway back, and
    // removed.
    Seconds(0.6);
    EXPECT_NEAR(box->transform.position.y, 0, 0.01);
    Seconds(0.6);
    EXPECT_NEAR(box->transform.position.y, 0, 0.01);
    Seconds(0.55);  // on its way back
    EXPECT_LT(box->transform.position.y, -20);
    EXPECT_GT(box->transform.position.y, -80);
    Seconds(0.35);
    EXPECT_TRUE(message->characterMessageBaseObj->children().empty());
}

TEST_F(CardTable, TheBubbleHoldsOrdinaryLinesAndGivesWayToPriority) {
    Start(1, 3);  // the partner's seat shows; his own chatter begins later
    auto* ui = Get<CardGameUiController>()->ikemenUi.get();
    auto text = [&] { return ui->talkMessageText->text(); };
    ui->ShowTalkObject("一つ目", 2.5f, false);
    ui->ShowTalkObject("二つ目", 2.5f, false);
    Frames(1);
    EXPECT_EQ(text(), "一つ目");
    // An ordinary line waits its turn. The first ends after 2.5 seconds, so at 2.6 the second has
    // taken its place.
    Seconds(2.6);
    EXPECT_EQ(text(), "二つ目");
    // A priority line replaces the current one within the call, so the text is read without a
    // frame passing.
    ui->ShowTalkObject("急ぎ", 2.5f, true);
    EXPECT_EQ(text(), "急ぎ");
    EXPECT_TRUE(ui->talkObject->activeSelf());
    Seconds(2.6);
    // The interrupted line doesn't come back: the bubble closes once the priority line's time is
    // up.
    EXPECT_FALSE(ui->talkObject->activeSelf());
}

TEST_F(CardTable, TheResultPanelWaitsFiveSecondsForATouch) {
    Start(99, 3);
    auto* panel = Get<CardGameResultController>();
    int closed = 0;
    panel->ShowResult(GameResult::Draw, [&] { ++closed; });
    EXPECT_EQ(panel->resultImage->sprite.name(), "game_result_draw");
    // A touch at 4.5 seconds comes too early and is ignored; the next one comes after 5 seconds
    // and closes the panel.
    Seconds(4.5);
    TapAt({0, 0});
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(panel->IsShowing());
    Seconds(0.6);
    TapAt({0, 0});
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel->IsShowing());
    // With the panel closed, a further touch must not run the callback again.
    TapAt({0, 0});
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace table
