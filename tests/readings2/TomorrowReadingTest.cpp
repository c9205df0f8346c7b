#include "ReadingsTest.h"

#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "readings/daily/FortuneScript.h"
#include "readings/tomorrow/TommorowTime.h"

namespace readings2 {
namespace {

class TomorrowReadingTest : public ReadingsTest {
protected:
    FortuneScript& Script() { return *Find("FortuneObject")->get<FortuneScript>(); }
    const auto& Stored() { return AppSetting::appData->FortuneTomorrowResult; }
    engine::Button& Entry() { return *Find("TomorrowButton")->get<engine::Button>(); }
};

TEST(TommorowTimeTest, TheCountdownRunsToNine) {
    EXPECT_EQ(TommorowTime::Countdown(20, 59, 30), "00:00:30\nOPEN!");
    EXPECT_EQ(TommorowTime::Countdown(0, 0, 30), "20:59:30\nOPEN!");
    EXPECT_EQ(TommorowTime::Countdown(9, 5, 0), "11:55:00\nOPEN!");
    // Part of a second gone counts: half a second after 20:59:29 there are 30.5 seconds left.
    EXPECT_EQ(TommorowTime::Countdown(20, 59, 29, 500), "00:00:30\nOPEN!");
    EXPECT_EQ(TommorowTime::Countdown(0, 0, 29, 1), "20:59:30\nOPEN!");
}

// The entry takes a press only from 21:00 to 23:59, whether the hub has just opened or has stayed on screen.
TEST_F(TomorrowReadingTest, TheHubsEntryOpensAtNineAndShutsAtMidnight) {
    At(2027, 1, 4, 20, 59, 30);
    Store(User(), Characters());
    Open("TopMenuScene");
    ASSERT_TRUE(Shown("TomorrowButton/TimePill/TimeText"));
    EXPECT_EQ(Words("TomorrowButton/TimePill/TimeText").substr(0, 6), "00:00:");
    EXPECT_FALSE(Shown("TomorrowButton/TomorrowOpen"));
    EXPECT_FALSE(Entry().enabled());

    Seconds(30);
    EXPECT_FALSE(Shown("TomorrowButton/TimePill"));
    EXPECT_TRUE(Shown("TomorrowButton/TomorrowOpen"));
    EXPECT_TRUE(Entry().enabled());

    At(2027, 1, 4, 23, 59, 40);
    Store(User(), Characters());
    Open("TopMenuScene");
    EXPECT_TRUE(Entry().enabled());
    Seconds(21.5);
    EXPECT_FALSE(Entry().enabled());
    EXPECT_FALSE(Shown("TomorrowButton/TomorrowOpen"));
    EXPECT_TRUE(Shown("TomorrowButton/TimePill/TimeText"));
    EXPECT_EQ(Words("TomorrowButton/TimePill/TimeText").substr(0, 6), "20:59:");
}

TEST_F(TomorrowReadingTest, TheReadingForTomorrowIsPaidAndKeptUntilItsDay) {
    At(2027, 1, 4, 22, 0);
    Store(User(), Characters());
    Open("FortuneTomorrowScene");
    ASSERT_TRUE(Shown("DrawButton"));
    // A second press before the answer comes does nothing more; it is made at once, as the answer from the service
    // may already have taken the button away by the next frame.
    auto* draw = Find("DrawButton")->get<engine::Button>();
    draw->onClick.invoke();
    draw->onClick.invoke();
    Frames(3);
    ASSERT_TRUE(Script().paid());
    EXPECT_TRUE(Stored().status);
    EXPECT_EQ(Stored().input.date, "20270105");
    EXPECT_EQ(AppSetting::appData->userPoint, 1280);
    EXPECT_EQ(DialogMain::pendingDialogs(), 1u);
    auto kept = *AppSetting::appData;

    // Later that evening the same reading is there at once.
    At(2027, 1, 4, 23, 59);
    Store(kept, Characters(kPartner, 15));
    Open("FortuneTomorrowScene");
    Seconds(1);
    EXPECT_TRUE(Shown("FortuneObject/Canvas3"));
    EXPECT_FALSE(Shown("DrawButton"));

    // From midnight its day has come: a new reading is asked for.
    At(2027, 1, 5, 0, 0, 30);
    Store(kept, Characters(kPartner, 15));
    Open("FortuneTomorrowScene");
    Seconds(1);
    EXPECT_FALSE(Shown("FortuneObject/Canvas3"));
    EXPECT_TRUE(Shown("DrawButton"));
}

}  // namespace
}  // namespace readings2
