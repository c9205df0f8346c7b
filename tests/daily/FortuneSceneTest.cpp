/*
 * Checks what a daily draw stores, pays and shows, and when it is offered at all. Each test writes
 * a user and the characters to the store, opens the screen, draws by tapping or by calling the
 * script, and then compares the app's live state with the starting values. A paid draw adds 40
 * points and one heart, so 1240 points become 1280 and 14 hearts become 15. Tests that run a table
 * start a new app for each case, because a reading kept from one case would change the next.
 */
#include "DailyTest.h"

#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "engine/scene/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "readings/daily/FortuneScript.h"

namespace daily {
namespace {

class FortuneSceneTest : public DailyTest {
protected:
    FortuneScript& Script() { return *Find("FortuneObject")->get<FortuneScript>(); }
    // The app's live record, not the saved text; the first test reads the store separately to
    // compare the two.
    const auto& Stored() { return AppSetting::appData->FortuneResult; }
    int Hearts() { return AppSetting::charList->GetCharData(kPartner).heartPoint; }
};

TEST_F(FortuneSceneTest, TheDrawIsPaidOnceHoweverOftenItIsPressed) {
    Store(User(), Characters());
    Start();
    ASSERT_TRUE(Shown("DrawButton"));
    // Pressed again while the request runs, and once more after it has paid.
    Script().GetFortuneData();
    // No frame has run since the first call, so this one arrives while the request is still open.
    Script().GetFortuneData();
    Frames(3);
    ASSERT_TRUE(Script().paid());
    // Now the reading has been paid for, which is a different state from an open request and has
    // to refuse the draw as well.
    Script().GetFortuneData();
    Frames(3);

    EXPECT_TRUE(Stored().status);
    EXPECT_EQ(Stored().input.date, "20270104");
    // 1240 + 40. A second payment would show here as 1320, and as 16 hearts below.
    EXPECT_EQ(AppSetting::appData->userPoint, 1280);
    EXPECT_EQ(Hearts(), 15);
    // Exactly one reward is waiting, so the repeated presses did not queue another.
    ASSERT_EQ(DialogMain::pendingDialogs(), 1u);
    auto reward = *DialogMain::peekDialogStatus();
    EXPECT_EQ(reward.dialogName, "DialogGetPoint");
    EXPECT_EQ(reward.showSceneName, "TopMenuScene");
    // The fifteenth heart is the one that lifts the partner from level 3 to 4, which is why the
    // message reports a new level.
    EXPECT_EQ(*reward.content.Find("Text2"), "パートナーとの親密度が<color=#F44>Lv.4</color>になった！");
    // The points still missing are counted after the payment: 8720 + 1280 = 10000.
    EXPECT_EQ(*reward.content.Find("Text5"), "あと<color=#BC981F>8720pt</color>でシュプレムタロット解放");
    // Saved with the reading, as it was kept.
    auto saved = host->engine().service<engine::KeyValueStore>()->getString("appData");
    // Searches the raw JSON, so this relies on the writer putting no space after the colon.
    EXPECT_NE(saved.find("\"userPoint\":1280"), std::string::npos);
    EXPECT_NE(saved.find("\"date\":\"20270104\""), std::string::npos);
}

// The partner's level at the reading decides for good which texts the stored reading keeps.
TEST_F(FortuneSceneTest, ThePartnersLevelDecidesWhichTextsAreKept) {
    struct Case {
        int heartPoint;  // level 2, 4 and 5
        bool text2, text3;
    };
    // The second text is kept at levels 4 and 5 but not at 2, the third at level 5 alone. The
    // first is kept in all three cases.
    for (Case c : {Case{3, false, false}, Case{15, true, false}, Case{22, true, true}}) {
        SCOPED_TRACE(c.heartPoint);
        TearDownHost();
        Store(User(), Characters(kPartner, c.heartPoint));
        Start();
        Tap("DrawButton");
        Frames(3);
        ASSERT_TRUE(Stored().status);
        EXPECT_FALSE(Stored().result.text1.empty());
        EXPECT_EQ(!Stored().result.text2.empty(), c.text2);
        EXPECT_EQ(!Stored().result.text3.empty(), c.text3);
    }
}

TEST_F(FortuneSceneTest, AFailedRequestPaysNothingAndCanBeTriedAgain) {
    Store(User(), Characters());
    Start();
    Network(false);
    Tap("DrawButton");
    Seconds(1);
    EXPECT_FALSE(Stored().status);
    EXPECT_EQ(AppSetting::appData->userPoint, 1240);
    EXPECT_NE(Find("DialogWebError(Clone)"), nullptr);
    EXPECT_TRUE(Shown("Header/TitleBar/BackButton"));
    // The draw has to be on offer again after the failure, or the second attempt below could not
    // be made.
    EXPECT_TRUE(Shown("DrawButton"));

    Network(true);
    // The error dialog is closed first and given a second to go, so that the next tap reaches the
    // draw button.
    Tap("OkButton");
    Seconds(1);
    Tap("DrawButton");
    Frames(3);
    EXPECT_TRUE(Script().paid());
    // Two attempts but one payment: the failed one left nothing behind that is paid later.
    EXPECT_EQ(AppSetting::appData->userPoint, 1280);
}

TEST_F(FortuneSceneTest, WithoutAFortuneTypeTheErrorAndTheWayBackShow) {
    auto user = User();
    // The network stays on in this test, so the error comes from the missing type and not from the
    // connection.
    user.FortuneTypeResult = {};
    Store(user, Characters());
    Start();
    Tap("DrawButton");
    Seconds(1);
    EXPECT_FALSE(Script().requesting());
    EXPECT_FALSE(Stored().status);
    EXPECT_EQ(AppSetting::appData->userPoint, 1240);
    EXPECT_NE(Find("DialogWebError(Clone)"), nullptr);
    EXPECT_TRUE(Shown("Header/TitleBar/BackButton"));
}

// A good reading of today comes back at once and pays nothing; any other stored reading leads to a new draw.
TEST_F(FortuneSceneTest, OnlyTodaysGoodReadingIsShownAgain) {
    struct Case {
        const char* date;
        bool status;
        bool shownAgain;
    };
    // The clock stands at 2027-01-04. The cases are today's good reading, yesterday's good one,
    // and one of today whose status is false.
    for (Case c : {Case{"20270104", true, true}, Case{"20270103", true, false}, Case{"20270104", false, false}}) {
        SCOPED_TRACE(testing::Message() << c.date << " " << c.status);
        TearDownHost();
        auto user = User();
        user.FortuneResult = Reading(4, 3);
        user.FortuneResult.status = c.status;
        user.FortuneResult.input.date = c.date;
        Store(user, Characters());
        // Set on the new host and before the screen opens, so a reading that shows must come from
        // the store. With the network off, a request made on opening would also bring up the error
        // dialog checked for below.
        Network(false);
        Start();
        Seconds(2);
        EXPECT_EQ(Shown("FortuneObject/Canvas3"), c.shownAgain);
        EXPECT_EQ(Shown("DrawButton"), !c.shownAgain);
        EXPECT_EQ(DialogMain::pendingDialogs(), 0u);
        EXPECT_EQ(Find("DialogWebError(Clone)"), nullptr);
        EXPECT_EQ(AppSetting::appData->userPoint, 1240);
    }
}

}  // namespace
}  // namespace daily
