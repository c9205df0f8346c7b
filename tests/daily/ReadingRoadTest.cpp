#include <fmt/format.h>

#include "DailyTest.h"
#include "core/state/AppSetting.h"
#include "engine/base/Ref.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Renderer.h"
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

// Under the teller's round portrait the panel shows, at every window size: the portrait behind the ring once let a
// thread of itself through along the ring's lower edge.
TEST_F(ReadingRoadTest, NothingOfTheTellersPortraitShowsBelowItsRing) {
    Draw();
    for (int i = 0; i < 300 && Video().isPlaying(); ++i) Frames();
    Seconds(12);
    ASSERT_TRUE(Shown("FortuneObject/Canvas3"));
    auto* cameo = Find("TellerBlock/Panel/Cameo");
    ASSERT_NE(cameo, nullptr);
    engine::Vec2 centre = cameo->canvasPosition();
    constexpr float kRingHalf = 95;  // half the ring's side on the canvas
    engine::Painter painter;
    host->engine().draw(painter);
    for (int width : {405, 540, 600, 720}) {
        SCOPED_TRACE(width);
        float scale = width / 1080.f;
        auto renderer = engine::Renderer::offscreen({width, width * 16 / 9});
        renderer->render(painter, host->engine().canvasSize());
        engine::Bitmap picture = renderer->capture();
        // The rows from just below the ring's gold down to the foot of its square, across the middle of the ring.
        int top = static_cast<int>((960 - centre.y + kRingHalf - 2.5f) * scale);
        int bottom = static_cast<int>((960 - centre.y + kRingHalf + 1) * scale + 1);
        int left = static_cast<int>((540 + centre.x - 60) * scale),
            right = static_cast<int>((540 + centre.x + 60) * scale);
        int dark = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) dark += ((picture.row(y)[x] >> 16) & 0xFF) < 150;
        EXPECT_EQ(dark, 0) << "rows " << top << " to " << bottom;
    }
}

}  // namespace
}  // namespace daily
