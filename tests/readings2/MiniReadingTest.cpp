/*
 * Checks the mini reading from the draw to its result. A good reply is saved and stamped first,
 * the tap on the dropped card then pays the reward and queues its dialog, and the result button
 * leads to Step3. A good reading of today already in the save skips all of that and opens on
 * Step3, which is why several tests store one made by Reading.
 */
#include "ReadingsTest.h"

#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "readings/mini/MiniSteps.h"

namespace readings2 {
namespace {

using MiniReading = FortuneMiniWebRequestDataAsset::FortuneMiniWebRequestData;

class MiniReadingTest : public ReadingsTest {
protected:
    // Looked up at each call, because a step goes when its scene or host does.
    MiniStep1& Step1() { return *Find("SafeAreaPanel")->find("Step1")->get<MiniStep1>(); }
    const MiniReading& Stored() { return AppSetting::appData->FortuneMiniResult; }

    // A reading as a finished draw leaves it in the save. The date must be eight digits without
    // separators, or it does not count as today's.
    static MiniReading Reading(const char* date, bool reversed = false) {
        MiniReading reading;
        reading.status = true;
        reading.result.tarotId = 3;
        reading.result.isReverse = reversed;
        reading.result.levelId = 2;
        reading.result.text = "静かな午後に、よい知らせ。";
        reading.input.tellerId = 1;
        reading.input.index = 7;
        reading.input.date = date;
        return reading;
    }
};

TEST_F(MiniReadingTest, TheDrawIsSavedAtOnceAndPaidWhenTheCardRises) {
    Store(User(), Characters());
    Open("FortuneMiniScene");
    ASSERT_TRUE(Shown("DrawButton"));
    ASSERT_TRUE(Shown("Header/TitleBar/BackButton"));
    // A second press while the request runs asks nothing more.
    Step1().OnClick();
    // The second call comes before any frame has passed, so the first request cannot have been
    // answered yet.
    Step1().OnClick();
    Frames(3);
    EXPECT_TRUE(Stored().status);
    // The same day is kept in two forms: plain digits with the reading, dotted in the access
    // stamps, where slot 2 is this reading's.
    EXPECT_EQ(Stored().input.date, "20270104");
    EXPECT_EQ(AppSetting::appData->fortuneLastAccess[2], "2027.01.04");
    EXPECT_NE(StoredAppData().find("\"fortuneLastAccess\":[\"\",\"\",\"2027.01.04\""), std::string::npos);
    // Between the saved reply and the reward there is no way out.
    EXPECT_TRUE(Shown("CardDrop"));
    EXPECT_FALSE(Shown("Header/TitleBar/BackButton"));
    // The user still has the 1240 points he started with: the reply is saved, the reward is not
    // yet paid.
    EXPECT_EQ(AppSetting::appData->userPoint, 1240);
    EXPECT_EQ(DialogMain::pendingDialogs(), 0u);

    Tap("DropCard");
    Frames(2);
    EXPECT_TRUE(Shown("Header/TitleBar/BackButton"));
    // The card pays 40 points, 1240 to 1280. The dialog's rest is counted from the new total:
    // 10000 - 1280 = 8720.
    EXPECT_EQ(AppSetting::appData->userPoint, 1280);
    EXPECT_EQ(AppSetting::charList->GetCharData(kPartner).heartPoint, 15);
    ASSERT_EQ(DialogMain::pendingDialogs(), 1u);
    auto reward = *DialogMain::peekDialogStatus();
    EXPECT_EQ(reward.dialogName, "DialogGetPoint");
    EXPECT_EQ(reward.showSceneName, "TopMenuScene");
    EXPECT_EQ(*reward.content.Find("Text5"), "あと<color=#BC981F>8720pt</color>でシュプレムタロット解放");
    // The next screen reads the store afresh: the reward is there.
    EXPECT_NE(StoredAppData().find("\"userPoint\":1280"), std::string::npos);

    Seconds(4);
    ASSERT_TRUE(Shown("ResultButton"));
    Tap("ResultButton");
    Seconds(1.5);
    EXPECT_TRUE(Shown("SafeAreaPanel/Step3"));
    EXPECT_FALSE(Shown("SafeAreaPanel/Step2"));
}

// Only a good reading of today's date comes back at once, with no request and nothing paid.
TEST_F(MiniReadingTest, OnlyTodaysGoodReadingIsShownAgain) {
    struct Case {
        const char* date;
        bool status;
        bool shownAgain;
    };
    // Yesterday's reading, a reading of today with a false status, and today's date written with
    // hyphens all lead back to the draw. The last shows that the date is matched in its saved
    // form, not merely by the day it means.
    for (Case c : {Case{"20270104", true, true}, Case{"20270103", true, false}, Case{"20270104", false, false},
                   Case{"2027-01-04", true, false}}) {
        SCOPED_TRACE(testing::Message() << c.date << " " << c.status);
        TearDownHost();
        auto user = User();
        user.FortuneMiniResult = Reading(c.date);
        user.FortuneMiniResult.status = c.status;
        Store(user, Characters());
        // With the network off, a result on the screen can only have come from the save.
        Network(false);
        Open("FortuneMiniScene");
        Seconds(1);
        EXPECT_EQ(Shown("SafeAreaPanel/Step3"), c.shownAgain);
        EXPECT_EQ(Shown("DrawButton"), !c.shownAgain);
        EXPECT_EQ(DialogMain::pendingDialogs(), 0u);
        EXPECT_EQ(AppSetting::appData->userPoint, 1240);
    }
}

TEST_F(MiniReadingTest, TheResultShowsTheCardAsDrawnAndItsTeller) {
    auto user = User();
    user.FortuneMiniResult = Reading("20270104", true);
    Store(user, Characters());
    Open("FortuneMiniScene");
    Seconds(1);
    auto* card = Find("SafeAreaPanel/Step3")->find("Sheet/CardFrame/Card");
    ASSERT_NE(card, nullptr);
    // Both pictures count from 0 and the ids from 1: tarotId 3 gives Card_02, tellerId 1 gives
    // SD_Char_0.
    EXPECT_EQ(Picture("SafeAreaPanel/Step3/Sheet/CardFrame/Card"), "Card_02");
    // A reversed card keeps its picture and is turned by half a circle.
    EXPECT_FLOAT_EQ(card->transform.rotation, 180);
    EXPECT_EQ(Picture("SafeAreaPanel/Step3/Sheet/Teller/TellerPicture"), "SD_Char_0");
    // Level 2: two hearts filled.
    std::string hearts = "SafeAreaPanel/Step3/Sheet/Hearts/Heart";
    // Hearts 1 and 2 share one picture and heart 3 has another, so the filling stops exactly at
    // the level.
    EXPECT_EQ(Picture(hearts + "2"), Picture(hearts + "1"));
    EXPECT_NE(Picture(hearts + "3"), Picture(hearts + "2"));
    EXPECT_EQ(Words("SafeAreaPanel/Step3/Sheet/Number"), "#7");
}

TEST_F(MiniReadingTest, AFailedRequestSavesNothingAndCanBeTriedAgain) {
    Store(User(), Characters());
    Open("FortuneMiniScene");
    Network(false);
    Tap("DrawButton");
    Seconds(1);
    // With neither a good status nor a stamp kept, the day's draw is still open, and the button
    // works again once the error is closed.
    EXPECT_FALSE(Stored().status);
    EXPECT_EQ(AppSetting::appData->fortuneLastAccess[2], "");
    EXPECT_NE(Find("DialogWebError(Clone)"), nullptr);
    EXPECT_TRUE(Shown("Header/TitleBar/BackButton"));
    EXPECT_TRUE(Shown("DrawButton"));

    Network(true);
    Tap("OkButton");
    Seconds(1);
    Tap("DrawButton");
    Frames(3);
    EXPECT_TRUE(Stored().status);
    EXPECT_TRUE(Shown("CardDrop"));
}

}  // namespace
}  // namespace readings2
