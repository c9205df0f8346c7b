#include "HubTest.h"
#include "engine/motion/CutoutFade.h"
#include "home/hub/SceneEntry.h"

namespace hubtest {
namespace {

class HubControlsTest : public HubTest {
protected:
    float iconScale(const std::string& scene) { return find("Tab" + scene + "Button/Icon")->transform.scale.x; }
};

// The tab bar saves as it leaves, takes one press at a time, and does nothing for the screen it is on.
TEST_F(HubControlsTest, TabsSaveAndLeaveOnce) {
    run(day(8), {"LoungeScene", "GameScene"});
    storeUser({});
    visit();
    seconds(1);
    EXPECT_EQ(iconScale("TopMenuScene"), 1.5f);
    EXPECT_EQ(iconScale("LoungeScene"), 1.f);

    tap("TabTopMenuSceneButton");
    seconds(1);
    EXPECT_EQ(active(), "TopMenuScene");
    EXPECT_EQ(engine::Engine::current().scenes().find("FadeCanvas")->get<engine::CutoutFade>()->cover(), 0);

    AppSetting::appData->userPoint = 4321;
    tap("TabLoungeSceneButton");
    EXPECT_EQ(iconScale("LoungeScene"), 1.5f);
    EXPECT_EQ(iconScale("TopMenuScene"), 1.f);
    EXPECT_EQ(stored().userPoint, 4321);
    tap("TabGameSceneButton");
    seconds(1);
    EXPECT_EQ(active(), "LoungeScene");
}

// An entry whose screen is not there yet is locked and says so; one whose screen is there leads through the passage.
TEST_F(HubControlsTest, EntriesWaitForTheirScreens) {
    run(day(8), {"FortuneScene"});
    storeUser({});
    visit();
    seconds(1);
    EXPECT_FALSE(shown("TodayButton/Locked"));
    for (const char* entry : {"TomorrowButton", "MiniButton", "GuestButton", "MonthButton"})
        EXPECT_TRUE(shown(std::string(entry) + "/Locked")) << entry;
    EXPECT_TRUE(shown("TabLoungeSceneButton/Lock"));

    auto* gate = find("MiniButton")->get<SceneEntry>();
    gate->OnClick();
    gate->OnClick();
    EXPECT_EQ(DialogMain::pendingDialogs(), 1u);
    seconds(0.2);
    EXPECT_EQ(openDialog(), "DialogInfo(Clone)");
    EXPECT_EQ(dialogText("Text1"), "ミニ占い");
    tap("OkButton");
    seconds(0.5);
    EXPECT_EQ(openDialog(), "");
    EXPECT_EQ(active(), "TopMenuScene");

    tap("TodayButton");
    EXPECT_TRUE(shown("TransitionCanvas_New/Group1"));
    seconds(1.2);
    EXPECT_FALSE(shown("Canvas"));
    seconds(2);
    EXPECT_EQ(active(), "FortuneScene");
}

// The premium door opens within a second of the points being there, and the cat speaks of it once.
TEST_F(HubControlsTest, DoorOpensAtItsPrice) {
    for (int points : {9999, 10000}) {
        run(day(8));
        storeUser({.points = points});
        AppSetting::appData.reset();
        visit();
        AppSetting::appData->isCatAnimation[static_cast<int>(CatMessageLocation::Supreme)] = false;
        seconds(1.1);
        bool open = points >= 10000;
        EXPECT_EQ(shown("SupremeDoor/DoorOpen"), open) << points;
        EXPECT_EQ(shown("SupremeDoor/DoorClose"), !open) << points;
        EXPECT_EQ(shown("CatGuide(Clone)"), open) << points;
    }
}

}  // namespace
}  // namespace hubtest
