#include "GameRoomTest.h"
#include "cardgame/dialogs/GameSuspendDialog.h"
#include "cardgame/room/GameSceneUiController.h"
#include "cardgame/room/GameTalkList.h"
#include "core/state/GameTicket.h"

namespace gameroomtest {
namespace {

class GameRoomSceneTest : public GameRoomTest {};

// The game of the day is chosen on entry and kept for the table; the panels step round the seven.
TEST_F(GameRoomSceneTest, GameOfTheDayThenStepRound) {
    run(day(14));  // a Sunday
    storeUser({});
    visit("GameScene");
    seconds(1);
    EXPECT_EQ(text("GameTitleText"), "大貧民大富豪");
    EXPECT_EQ(storedGame(), 6);
    EXPECT_TRUE(shown("Game6"));
    EXPECT_FALSE(shown("Game0"));

    tap("Game6");
    EXPECT_FALSE(shown("Game6"));
    EXPECT_TRUE(shown("Game0"));
    EXPECT_EQ(text("GameTitleText"), "神経衰弱");
    EXPECT_EQ(storedGame(), 0);
    tap("Game0");
    EXPECT_EQ(text("GameTitleText"), "ブラックジャック");
    EXPECT_EQ(storedGame(), 1);

    find("Canvas")->get<GameSceneUiController>()->GameSelect(7);
    EXPECT_EQ(storedGame(), 1);
    EXPECT_EQ(text("GameTitleText"), "ブラックジャック");
    EXPECT_NE(log.all().find("ゲームIDが不正"), std::string::npos);
}

// The opening plays on the first visit only; its flag is saved before it ends, and the cat then speaks.
TEST_F(GameRoomSceneTest, OpeningOnceThenTheRoom) {
    run(day(9));
    storeUser({.fresh = true});
    changeStored([](AppDataAsset::AppData& r) { r.roomFirstAccess[0] = true; });
    visit("GameScene");
    seconds(1);
    EXPECT_TRUE(shown("OpeningPanel"));
    EXPECT_FALSE(shown("MainPanel"));
    EXPECT_TRUE(stored().roomFirstAccess[GameMain::kRoomFlag]);
    EXPECT_EQ(engine->targetFrameRate(), 60);
    seconds(4);
    EXPECT_FALSE(shown("OpeningPanel"));
    EXPECT_TRUE(shown("MainPanel"));
    seconds(1);
    EXPECT_TRUE(shown("CatGuide(Clone)"));
    EXPECT_TRUE(stored().isCatAnimation[static_cast<int>(CatMessageLocation::Game)]);

    run(day(9, 13));
    visit("GameScene");
    seconds(0.5);
    EXPECT_FALSE(shown("OpeningPanel"));
    EXPECT_TRUE(shown("MainPanel"));
    EXPECT_EQ(text("GameTitleText"), "ブラックジャック");
}

// A tap skips the opening.
TEST_F(GameRoomSceneTest, TapSkipsTheOpening) {
    run(day(9));
    storeUser({.fresh = true});
    visit("GameScene");
    seconds(1);
    tap("OpeningPanel/Veil");
    EXPECT_FALSE(shown("OpeningPanel"));
    EXPECT_TRUE(shown("MainPanel"));
}

TEST_F(GameRoomSceneTest, TwoPressesLeaveOnce) {
    run(day(9));
    storeUser({});
    int builds = 0;
    engine->scenes().define("GameCharacterSelectScene", [&builds](engine::Scene&) { ++builds; });
    visit("GameScene");
    seconds(1);
    tap("PartnerButton");
    tap("PartnerButton");
    seconds(1);
    EXPECT_EQ(active(), "GameCharacterSelectScene");
    EXPECT_EQ(builds, 1);
}

// A game whose table is not built yet says so and keeps the user in the room; one that is leads on.
TEST_F(GameRoomSceneTest, OnlyGamesWithATableLeadOn) {
    struct Case {
        int day;
        bool table;
        bool leads;
        const char* title;
    };
    for (auto [d, table, leads, title] : {Case{9, true, true, "ブラックジャック"}, Case{10, true, false, "ページワン"},
                                          Case{9, false, false, "ブラックジャック"}}) {
        SCOPED_TRACE(title);
        run(day(d), table);
        GameRoom::tablePlays = [](int id) { return id == 1; };
        storeUser({});
        visit("GameScene");
        seconds(1);
        EXPECT_EQ(shown("Game" + std::to_string(d == 9 ? 1 : 2) + "/Panel/Soon"), !leads);
        tap("PartnerButton");
        seconds(1);
        EXPECT_EQ(active(), leads ? "GameCharacterSelectScene" : "GameScene");
        EXPECT_EQ(openDialog(), leads ? "" : "DialogInfo(Clone)");
        EXPECT_EQ(dialogText("Text1"), leads ? "" : title);
    }
}

// Expired tickets no longer count, and the counters follow the list as it changes.
TEST_F(GameRoomSceneTest, CountersShowWhatCounts) {
    run(day(10));
    storeUser({});
    changeStored([](AppDataAsset::AppData& r) {
        r.ticketManager.tickets = {GameTicket(TicketType::Normal, DateUtil::Make(2027, 3, 7, 23, 59, 59)),
                                   GameTicket(TicketType::Normal, DateUtil::Make(2027, 3, 14, 23, 59, 59)),
                                   GameTicket(TicketType::Premium, DateUtil::Make(2027, 5, 1))};
    });
    visit("GameScene");
    seconds(1);
    EXPECT_EQ(text("Tickets/NormalTickets/Count"), "×1");
    EXPECT_EQ(text("Tickets/PremiumTickets/Count"), "×1");
    AppSetting::appData->AddUserPremiumTicket(2);
    frames();
    EXPECT_EQ(text("Tickets/PremiumTickets/Count"), "×3");
}

// The how-to button opens the rules of the game chosen, paged where a game has more than one page.
TEST_F(GameRoomSceneTest, HowToOfTheChosenGame) {
    struct Case {
        int day;
        int game;
        std::size_t dots;
    };
    for (auto [d, game, dots] : {Case{14, 6, 5}, Case{9, 1, 0}}) {
        SCOPED_TRACE(game);
        run(day(d));
        storeUser({});
        visit("GameScene");
        seconds(1);
        tap("HowToButton");
        auto* made = find("GameHowToDialog(Clone)");
        ASSERT_NE(made, nullptr);
        auto* dialog = made->get<CardGame::GameHowToDialog>();
        EXPECT_EQ(dialog->gameId, game);
        EXPECT_EQ(dialog->pagingDots.size(), dots);
        EXPECT_EQ(shown("GameHowToDialog(Clone)/Panel/NextButton"), dots > 0);
        tap("GameHowToDialog(Clone)/Panel/CloseButton");
        seconds(1);
        EXPECT_FALSE(shown("GameHowToDialog(Clone)"));
    }
}

TEST(GameTalkListTest, SlotOneOnlyWithItsLineBreaks) {
    GameTalkListAsset::GameTalkList table;
    ASSERT_TRUE(engine::fromJson(R"({"talkText":[{"text1":"さあ<br>勝負だ","face1":"通常","voice1":"v_38"}]})", table));
    EXPECT_EQ(table.GetTalkText(0, 1), "さあ\n勝負だ");
    EXPECT_EQ(table.GetVoiceName(0, 1), "v_38");
    EXPECT_EQ(table.GetTalkText(0, 2), "");
    EXPECT_EQ(table.GetVoiceName(0, 0), "");
}

}  // namespace
}  // namespace gameroomtest
