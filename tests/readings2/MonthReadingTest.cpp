/*
 * Checks when the hub lights the monthly reading's badge, what the advertisement pays, when the
 * month counts as played and which ways lead home. A full run goes from the ticket dialog to the
 * advertisement, the film and the result; tickets are paid during the advertisement, but the month
 * is marked only with the result. While an advertisement runs, time has to pass through AdSeconds,
 * which hands over its events before each frame.
 */
#include "ReadingsTest.h"

#include "core/state/AppSetting.h"
#include "core/state/DateUtility.h"
#include "core/ui/DialogMain.h"
#include "engine/scene/Engine.h"
#include "engine/services/RewardedAd.h"
#include "home/hub/SceneEntry.h"
#include "readings/month/FortuneMonthMain.h"

namespace readings2 {
namespace {

using DateUtility::DateUtil;

class MonthReadingTest : public ReadingsTest {
protected:
    explicit MonthReadingTest(bool pictures = false) : ReadingsTest(pictures) {}

    engine::RewardedAdSettings& Ads() { return host->engine().service<engine::RewardedAds>()->settings(); }
    // Tickets past their time are not counted, so this may be fewer than were added.
    int PremiumTickets() {
        return static_cast<int>(AppSetting::appData->ticketManager.GetTickets(TicketType::Premium).size());
    }
    // Time passes with the advertisement's events handed over as they come, as a phone's would be.
    void AdSeconds(double seconds) {
        // Adding a half rounds to the nearest whole number of frames; a plain cast would lose a
        // frame whenever the division comes out just below a whole number.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            host->engine().service<engine::RewardedAds>()->flush();
            Frames();
        }
    }
    // Through the ticket dialog's OK to the advertisement, which shows as soon as it has loaded.
    void Watch() {
        // The dialog needs about a second to come up. A failed ASSERT ends only this helper, not
        // the test that called it.
        Seconds(1.2);
        ASSERT_NE(Find("DialogFortuneMonth(Clone)"), nullptr);
        Tap("OkButton");
        AdSeconds(0.5);
    }
};

TEST(MonthBadgeTest, TheBadgeIsOpenInTheFirstDaysUntilTheReadingIsPlayed) {
    struct Case {
        int day;
        bool played;
        bool open;
    };
    // The window is given as days 1 to 3 with both ends in it: day 3 is open, day 4 is not. A play
    // shuts it even inside the window, as on day 2.
    for (Case c : {Case{1, false, true}, Case{3, false, true}, Case{4, false, false}, Case{2, true, false},
                   Case{31, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.day << " " << c.played);
        EXPECT_EQ(MonthTime::IsOpen(c.day, 1, 3, c.played), c.open);
    }
}

// The hub's badge: open on the 2nd, shut once the reading was played this month, open again after a play of last
// month.
TEST_F(MonthReadingTest, TheHubsBadgeKnowsTheMonthsPlay) {
    struct Case {
        const char* stamp;
        bool played;
        bool open;
    };
    // The last two cases both have the played flag set and differ only in the stamp's month, so
    // the flag counts only together with a stamp of the current month.
    for (Case c : {Case{"", false, true}, Case{"2027.03.01", true, false}, Case{"2027.02.27", true, true}}) {
        SCOPED_TRACE(c.stamp);
        // At builds a new host on an emptied folder, so it has to come before Store; it also keeps
        // the cases apart.
        At(2027, 3, 2, 10);
        auto user = User();
        user.fortuneLastAccess[3] = c.stamp;
        user.fortuneMonthPlay = c.played;
        Store(user, Characters());
        Open("TopMenuScene");
        EXPECT_EQ(Shown("MonthButton/MonthOpen"), c.open);
        EXPECT_EQ(Shown("MonthButton/MonthOpen/OpenTag"), c.open);
        EXPECT_EQ(Shown("MonthButton/Picture"), !c.open);
        if (c.open) {
            // The lit badge carries the month's number in two digits, 03 for March.
            EXPECT_EQ(Picture("MonthButton/MonthOpen"), "uranai_month_03");
        }
    }
}

// Past the first days the badge is unlit but nothing on it reads as locked, and a press opens the reading.
TEST_F(MonthReadingTest, TheUnlitBadgeStillOpensTheReading) {
    At(2027, 3, 17, 10);
    Store(User(), Characters());
    Open("TopMenuScene");
    Seconds(3);
    EXPECT_FALSE(Shown("MonthButton/MonthOpen"));
    EXPECT_FALSE(Shown("MonthButton/Locked"));
    EXPECT_EQ(Picture("MonthButton/Picture"), "uranai_month_closed");
    auto* entry = Find("MonthButton")->get<SceneEntry>();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->open());
    // The entry is pressed directly, so this checks what the entry does, not whether a touch
    // reaches it.
    entry->OnClick();
    Seconds(4);
    EXPECT_TRUE(InScene("FortuneMonthScene"));
}

TEST_F(MonthReadingTest, TheAdvertisementPaysItsTicketsAndTheResultMarksTheMonth) {
    At(2027, 12, 8, 10);
    auto user = User();
    auto now = DateUtil::Now();
    // Two tickets are still good and the third ran out an hour ago, so the dialog offers ×2.
    user.ticketManager.AddTicket(TicketType::Premium, now + std::chrono::hours(24));
    user.ticketManager.AddTicket(TicketType::Premium, now + std::chrono::hours(48));
    user.ticketManager.AddTicket(TicketType::Premium, now - std::chrono::hours(1));
    Store(user, Characters());
    Open("FortuneMonthScene");
    // The reward is cut to a whole number, not rounded: 2.9 pays two tickets, and with the two
    // good ones that makes four.
    Ads().rewardAmount = 2.9;
    Ads().watchSeconds = 1;
    EXPECT_EQ(Picture("Room"), "bg_12");
    Seconds(1.2);
    auto* dialog = Find("DialogFortuneMonth(Clone)");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Words("Text4"), "×2");
    Tap("OkButton");
    AdSeconds(2);
    EXPECT_EQ(PremiumTickets(), 4);
    // The tickets are in the save before the advertisement has been closed.
    EXPECT_NE(StoredAppData().find("\"tickets\":[{"), std::string::npos);
    auto reward = DialogMain::peekDialogStatus();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->dialogName, "DialogMonthGetPoint");
    EXPECT_EQ(reward->showSceneName, "TopMenuScene");
    EXPECT_EQ(*reward->content.Find("Text1"), "<color=#188B96>×2</color> 獲得！");
    EXPECT_EQ(*reward->content.Find("Text2"), "プレミアムチケットが<color=#188B96>4枚</color>になった！");
    // Nothing is marked before the result shows.
    EXPECT_FALSE(AppSetting::appData->fortuneMonthPlay);

    // The advertisement's close button, at the upper right of the screen.
    TapAt({432, 840});
    // Closing the advertisement is one of its events too, so it has to be handed over before the
    // next button can show.
    AdSeconds(1);
    ASSERT_TRUE(Shown("WatchButton"));
    Tap("WatchButton");
    // Without its film the step goes on at once.
    Seconds(3);
    ASSERT_TRUE(Shown("ReadButton"));
    EXPECT_EQ(Picture("Step4/Medallion/MonthIcon"), "month_image_12");
    // The flag and the stamp in slot 3 are set together; the hub's badge needs both to know the
    // month's play.
    EXPECT_TRUE(AppSetting::appData->fortuneMonthPlay);
    EXPECT_EQ(AppSetting::appData->fortuneLastAccess[3], "2027.12.08");
    EXPECT_NE(StoredAppData().find("\"fortuneMonthPlay\":true"), std::string::npos);
    Tap("ReadButton");
    Seconds(1);
    EXPECT_EQ(Picture("Step4Reading/MonthReading"), "monthly_future_12");
}

TEST_F(MonthReadingTest, WithoutAnAdvertisementTheWayHomeStays) {
    Store(User(), Characters());
    Open("FortuneMonthScene");
    // Set after the scene is open but before Watch asks for the advertisement. Nothing can be
    // shown, so no ticket is paid and the header comes back with an information dialog.
    Ads().available = false;
    Watch();
    AdSeconds(1);
    EXPECT_EQ(PremiumTickets(), 0);
    EXPECT_TRUE(Shown("HeaderPanel"));
    EXPECT_TRUE(Shown("Header/TitleBar/BackButton"));
    EXPECT_NE(Find("DialogInfo(Clone)"), nullptr);
    Tap("OkButton");
    Seconds(1);
    Tap("HomeButton");
    Seconds(1.5);
    EXPECT_TRUE(InScene("TopMenuScene"));
}

TEST_F(MonthReadingTest, CancelLeavesWithNothingChanged) {
    Store(User(), Characters());
    Open("FortuneMonthScene");
    Seconds(1.2);
    Tap("CancelButton");
    Seconds(1.5);
    EXPECT_TRUE(InScene("TopMenuScene"));
    // Leaving from the ticket dialog neither pays a ticket nor marks the month, so the reading can
    // still be played.
    EXPECT_EQ(PremiumTickets(), 0);
    EXPECT_FALSE(AppSetting::appData->fortuneMonthPlay);
}

class MonthFilmTest : public MonthReadingTest {
protected:
    // This test needs a film that really plays, so it asks for pictures and opens the scene with
    // its content; the others go on without one.
    MonthFilmTest() : MonthReadingTest(true) {}
};

// The month's film plays for 7.5 s at most, and a touch made while it plays cuts it short.
TEST_F(MonthFilmTest, TheFilmEndsAtItsLongestOrAtATouch) {
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch);
        At(2027, 12, 8, 10);
        Store(User(), Characters());
        OpenWithContent("FortuneMonthScene");
        Ads().watchSeconds = 1;
        Watch();
        AdSeconds(2);
        TapAt({432, 840});
        AdSeconds(1);
        ASSERT_TRUE(Shown("WatchButton"));
        Tap("WatchButton");
        // The film is still running after these 3 s. Untouched, it is there at 6 s and gone at 8
        // s, on either side of its 7.5 s limit; touched, it is gone within two frames.
        Seconds(3);
        ASSERT_TRUE(Shown("Step3/VideoImage"));
        Shot("month-film-12.png");
        if (touch) {
            TapAt({0, 0});
            Frames(2);
        } else {
            Seconds(3);
            EXPECT_TRUE(Shown("Step3/VideoImage")) << "at 6 s";
            Seconds(2);
        }
        EXPECT_FALSE(Shown("Step3/VideoImage"));
        EXPECT_TRUE(Shown("ReadButton"));
    }
}

}  // namespace
}  // namespace readings2
