#include <string>

#include "core/state/AppSetting.h"
#include "engine/ui/CanvasGroup.h"
#include "home/startup/StoryVideoSteps.h"
#include "startup/StartupTest.h"

namespace startuptest {
namespace {

class StoryTest : public StartupTest {
protected:
    void SetUp() override { bundleManager(); }
};

// The first run waits for its start button, uncovers the video over a second and, with no video to end sooner,
// cuts it at 25 seconds; the panels of words follow. A tap before the start skips nothing.
TEST_F(StoryTest, TheFirstRunBeginsAtItsButton) {
    load("StoryScene");
    ASSERT_TRUE(find("Step1"));
    EXPECT_FALSE(find("Step1Replay"));
    auto* video = find("Step1")->get<StoryStep1>();
    tap(engine::Vec2{0, 600});
    seconds(2);
    EXPECT_EQ(video->_step, 0);

    tap("StartButton");
    seconds(1.2);
    EXPECT_EQ(video->_step, 3);
    EXPECT_EQ(video->fadeCanvas->alpha, 0);
    seconds(23);
    EXPECT_FALSE(find("Story1"));
    seconds(3.5);
    EXPECT_FALSE(find("Step1"));
    EXPECT_TRUE(find("Story1"));
}

// A replay begins by itself; skipping from a panel ends the story, which returns to the settings on a replay and
// goes on to the registration on the first run.
TEST_F(StoryTest, TheEndDependsOnlyOnTheRegistration) {
    for (bool registered : {true, false}) {
        SCOPED_TRACE(registered);
        AppSetting::appData->appFirstAccess = registered;
        load("StoryScene");
        EXPECT_EQ(find("Step1Replay") != nullptr, registered);
        if (registered) {
            auto* replay = find("Step1Replay")->get<StoryStep1_replay>();
            seconds(4.3);
            EXPECT_EQ(replay->_step, 1);
            seconds(0.3);
            EXPECT_EQ(replay->_step, 2);
        }
        findAny("Story3")->setActive(true);
        seconds(1);
        tap(find("Story3")->find("SkipButton")->canvasPosition());
        seconds(1.5);
        EXPECT_EQ(active(), registered ? "ControlScene" : "StartScene");
    }
}

}  // namespace
}  // namespace startuptest
