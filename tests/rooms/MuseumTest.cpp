/*
 * Checks how the museum's exhibits offer advertisements and pay points for them. Some tests hand a
 * reward straight to an exhibit, others go the whole way through the confirmation dialog and the
 * house advertisement. Points and the count of rewards per exhibit change in AppSetting::appData
 * first and reach the store with a later save. Advertisement events arrive on the app thread
 * through settle(), so it has to run before their effects are checked.
 */
#include "rooms/RoomsTest.h"

#include "engine/ui/CanvasGroup.h"

namespace {

using roomstest::RoomsTest;

class MuseumTest : public RoomsTest {
protected:
    void SetUp() override { start(); }
    void visitMuseum(int points = 3000) {
        storeUser({.points = points});
        enter("MuseumScene");
    }
    int points() const { return AppSetting::appData->userPoint; }
};

TEST_F(MuseumTest, AnExhibitSeenTwiceStaysOffAndTheOthersOfferTheirs) {
    storeUser({});
    // The entries count the rewards taken, and 2 is the end. Index 4 belongs to Slot5, as the
    // slots' names start at 1.
    changeSave([](auto& app) { app.adCompStatus = {0, 0, 0, 0, 2}; });
    enter("MuseumScene");
    EXPECT_TRUE(shown("Slot5/Off"));
    EXPECT_FALSE(shown("Slot5/Button"));
    for (const char* other : {"Slot1/Button", "Slot4/Button"}) EXPECT_TRUE(shown(other)) << other;
    EXPECT_FALSE(shown("Slot1/Off"));
    // A press on the finished exhibit reaches nothing.
    tap("Slot5");
    EXPECT_EQ(openDialog(), "");
}

TEST_F(MuseumTest, ARewardPaysTheGrantAndTellsWhatTheDoorStillNeeds) {
    visitMuseum(9950);
    slot(0).HandleUserEarnedReward({.type = "Reward", .amount = 100.0});
    EXPECT_EQ(points(), 10050);
    EXPECT_EQ(AppSetting::appData->adCompStatus[0], 1);
    auto dialog = DialogMain::peekDialogStatus();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialogName, "DialogMuseumGetPoint");
    EXPECT_EQ(*dialog->content.Find("Text1"), "<color=#BC981F>100</color>");
    EXPECT_EQ(*dialog->content.Find("Text3"), "あと<color=#BC981F>0pt</color>でシュプレムタロット解放");
    EXPECT_TRUE(shown("Slot1/Load"));

    // The second reward switches the exhibit off at once.
    slot(0).HandleUserEarnedReward({.type = "Reward", .amount = 10.9});
    EXPECT_EQ(points(), 10060);
    EXPECT_EQ(AppSetting::appData->adCompStatus[0], 2);
    EXPECT_TRUE(shown("Slot1/Off"));
    EXPECT_FALSE(shown("Slot1/Button"));
    frames(2);
    settle();
    EXPECT_FALSE(shown("Slot1/Button")) << "no further advertisement loads";

    // A grant beyond the limit leaves the most a user may hold.
    slot(1).HandleUserEarnedReward({.type = "Reward", .amount = 1e12});
    EXPECT_EQ(points(), 99999);
    EXPECT_EQ(AppSetting::appData->adCompStatus[1], 1);
}

TEST_F(MuseumTest, TheHouseAdvertisementPaysWhenWatchedToTheEnd) {
    visitMuseum(9950);
    tap("Slot3/Button");
    ASSERT_EQ(openDialog(), "DialogMuseumAd(Clone)");
    tap("OkButton");
    settle();
    ASSERT_TRUE(ads->showing());
    // Long enough for the advertisement to play to its end, which is what earns the reward. The
    // settle() after it delivers the event.
    seconds(5.5);
    settle();
    EXPECT_EQ(points(), 9960);
    EXPECT_EQ(AppSetting::appData->adCompStatus[2], 1);
    EXPECT_EQ(stored().userPoint, 9950) << "the reward waits for the next save";
}

TEST_F(MuseumTest, TheWayToTheUsersPageTakesTheRewardAlongOnce) {
    visitMuseum(9950);
    slot(0).HandleUserEarnedReward({.type = "Reward", .amount = 10});
    frames(2);
    ASSERT_EQ(openDialog(), "DialogMuseumGetPoint(Clone)");
    tap("OkButton");
    frames(6);
    // Leaving the room is what saves the reward. The second press comes while the first is already
    // under way and must not pay again: 9950 and 10 stay 9960.
    tap("MypageButton");
    tap("MypageButton");
    EXPECT_EQ(stored().userPoint, 9960);
    EXPECT_EQ(stored().adCompStatus[0], 1);
    seconds(1);
    EXPECT_EQ(active(), "ProfileScene");
    EXPECT_EQ(AppSetting::returnSceneName, "MuseumScene");
}

TEST_F(MuseumTest, CancelFadesTheConfirmationOutAndGrantsNothing) {
    visitMuseum();
    tap("Slot2/Button");
    ASSERT_EQ(openDialog(), "DialogMuseumAd(Clone)");
    auto* group = find("DialogMuseumAd(Clone)")->get<engine::CanvasGroup>();
    tap("CancelButton");
    // The dialog remains open while it fades, so directly after the press it is already paler but
    // still the open one. A few frames later it is gone.
    EXPECT_LT(group->alpha, 1);
    EXPECT_EQ(openDialog(), "DialogMuseumAd(Clone)");
    frames(6);
    EXPECT_EQ(openDialog(), "");
    EXPECT_FALSE(ads->showing());
    EXPECT_EQ(points(), 3000);
}

TEST_F(MuseumTest, WithoutAnAdvertisementThePressExplainsAndPaysNothing) {
    // Replaces the run from SetUp() with one whose advertisements are not available. It has to
    // come before the user is stored.
    start({.available = false});
    visitMuseum();
    ASSERT_TRUE(shown("Slot1/Button")) << "a failed load still lets the press explain";
    tap("Slot1/Button");
    ASSERT_EQ(openDialog(), "DialogMuseumAd(Clone)");
    tap("OkButton");
    frames(2);
    EXPECT_FALSE(ads->showing());
    seconds(1);
    EXPECT_EQ(openDialog(), "DialogInfo(Clone)");
    EXPECT_EQ(dialogText("Text1"), "しばらくお待ちください");
    EXPECT_EQ(dialogText("Text2"), "現在、広告用のデータが配信されていません。\n時間をおいて、再度おためしください。");
    EXPECT_EQ(points(), 3000);
}

TEST_F(MuseumTest, AnAdvertisementThatEndsAfterTheRoomWasLeftChangesNothing) {
    visitMuseum(9950);
    tap("Slot1/Button");
    tap("OkButton");
    settle();
    ASSERT_TRUE(ads->showing());
    // The room goes while the advertisement still plays.
    engine->scenes().load("GameScene");
    frames(2);
    ASSERT_EQ(active(), "GameScene");
    // The advertisement outlasts its room and ends during these seconds. Its events are then
    // delivered with the exhibit gone, and must neither pay, count nor open a dialog.
    seconds(6);
    settle();
    EXPECT_FALSE(ads->showing());
    EXPECT_EQ(points(), 9950);
    EXPECT_EQ(AppSetting::appData->adCompStatus[0], 0);
    EXPECT_EQ(DialogMain::pendingDialogs(), 0u);
}

}  // namespace
