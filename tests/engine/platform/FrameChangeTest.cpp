/*
 * Checks when a newly recorded frame counts as different from the one before it: on the first
 * update, after a move, after a picture changes, and after invalidate.
 */
#include <gtest/gtest.h>

#include "engine/gfx/Painter.h"
#include "engine/gfx/Picture.h"
#include "engine/platform/FrameChange.h"

using namespace engine;

namespace {

// Makes changed() callable from the test, so the content can change while the object and its place
// stay the same.
struct Still : Picture {
    Still() : Picture({}) {}
    void touch() { changed(); }
    SharedBitmap rasterise(const RasterRequest&) const override { return nullptr; }
};

TEST(FrameChangeTest, OnlyAFrameThatLooksDifferentIsDrawnAgain) {
    auto picture = std::make_shared<Still>();
    // Records into a new Painter each time, so equal frames must match by content.
    auto record = [&](float x) {
        Painter painter;
        painter.state.clip = {-540, -960, 1080, 1920};
        painter.fill({-540, -960, 1080, 1920}, kBlack);
        painter.picture(picture, {x, 0, 100, 100});
        return painter;
    };
    FrameChange change;
    EXPECT_TRUE(change.update(record(0)));  // the first frame
    EXPECT_FALSE(change.update(record(0)));
    EXPECT_TRUE(change.update(record(5)));  // moved
    EXPECT_FALSE(change.update(record(5)));
    picture->touch();  // as a video's next frame
    EXPECT_TRUE(change.update(record(5)));
    EXPECT_FALSE(change.update(record(5)));
    change.invalidate();  // as after the window was uncovered
    EXPECT_TRUE(change.update(record(5)));
}

}  // namespace
