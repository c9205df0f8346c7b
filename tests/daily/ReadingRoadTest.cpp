#include <fmt/format.h>

#include "DailyTest.h"
#include "core/state/AppSetting.h"
#include "engine/base/Ref.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/video/VideoPlayer.h"

namespace daily {
namespace {

// The whole road with the content's own bundles: pictures, voices, the reading's video.
class ReadingRoadTest : public DailyTest {
protected:
    ReadingRoadTest() : DailyTest(true) {}

    // Found while it shows; the reading hides it once it is done.
    engine::VideoPlayer& Video() { return *_video; }
    std::string CardName() { return fmt::format("card_{:02}", AppSetting::appData->FortuneResult.result.tarotId - 1); }
    void Draw() {
        Store(User(), Characters());
        Start(Bundles::Content);
        Seconds(3.5);
        Shot("daily-opening.png");
        _video = Find("Video Player")->get<engine::VideoPlayer>();
        Tap("DrawButton");
        Frames(3);
        ASSERT_TRUE(Video().isPlaying());
    }

private:
    engine::Ref<engine::VideoPlayer> _video;
};

TEST_F(ReadingRoadTest, TheVideoEndsOnTheCardFaceDownAndThenTheCardTurns) {
    Draw();
    EXPECT_TRUE(Shown("Opening"));
    Seconds(1.2);
    // The video has the screen to itself.
    EXPECT_FALSE(Shown("Opening"));
    EXPECT_FALSE(Shown("Header"));
    Seconds(2);
    Shot("daily-video.png");
    for (int i = 0; i < 300 && Video().isPlaying(); ++i) Frames();
    Frames(2);
    EXPECT_TRUE(Shown("CardImagePanel_on"));
    EXPECT_TRUE(Shown("BlackPanel_on"));
    EXPECT_FALSE(Shown("FortuneObject/Canvas2"));
    Shot("daily-card.png");
    Seconds(4);
    EXPECT_TRUE(Shown("FortuneObject/Canvas2"));
    EXPECT_FALSE(Shown("FortuneObject/Canvas"));
    Seconds(0.4);
    Shot("daily-turning.png");
    Seconds(1.6);
    EXPECT_EQ(Find("Canvas2/Card")->get<engine::Image>()->sprite.name(), CardName());
    Shot("daily-turned.png");
    Seconds(3);
    EXPECT_TRUE(Shown("FortuneObject/Canvas3"));
    EXPECT_TRUE(Shown("Header"));
    Seconds(1.5);
    Shot("daily-result.png");
    auto* scroll = Find("DetailView")->get<engine::ScrollView>();
    for (float y : {0.6f, 0.3f, 0.f}) {
        scroll->setVerticalNormalizedPosition(y);
        Seconds(6);
        Shot(fmt::format("daily-result-{:.0f}.png", y * 10));
    }
}

// A finger lifted while the video plays skips the rest of it, the face-down card and its wait.
TEST_F(ReadingRoadTest, ATouchDuringTheVideoTurnsTheCardAtOnce) {
    Draw();
    Seconds(0.5);
    TapAt({0, 0});
    EXPECT_FALSE(Video().isPlaying());
    EXPECT_TRUE(Shown("FortuneObject/Canvas2"));
    EXPECT_FALSE(Shown("CardImagePanel_on"));
    EXPECT_FALSE(Shown("BlackPanel_on"));
}

}  // namespace
}  // namespace daily
