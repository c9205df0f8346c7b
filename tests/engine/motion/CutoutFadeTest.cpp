/*
 * Checks when CutoutFade covers the screen, when it takes hits and when the action given to a fade
 * runs. FadeOut moves cover from 0 to 1 and FadeIn from 1 to 0; the tests step frames by hand and
 * count the actions through captured references.
 */
#include "engine/motion/CutoutFade.h"

#include <gtest/gtest.h>

#include "engine/motion/MotionScene.h"

namespace engine {
namespace {

using testing::MotionScene;

struct CutoutFadeTest : ::testing::Test {
    MotionScene world{[](Object& root) { root.addChild("Fade").add<CutoutFade>(); }};
    CutoutFade& fade = *world.find("Fade").get<CutoutFade>();
};

TEST_F(CutoutFadeTest, RunsItsActionOnceAFrameAfterTheEnd) {
    int runs = 0;
    EXPECT_FALSE(fade.HitTest({}));
    fade.FadeOut(0.5f, [&] { ++runs; });
    EXPECT_FLOAT_EQ(fade.cover(), 0);
    world.run(0.25, 0.125);
    EXPECT_NEAR(fade.cover(), 0.5f, 1e-5);
    EXPECT_TRUE(fade.HitTest({}));
    world.run(0.25, 0.125);
    EXPECT_FLOAT_EQ(fade.cover(), 1);
    EXPECT_EQ(runs, 0);  // the covered screen is shown for a frame first
    world.run(0.125, 0.125);
    EXPECT_EQ(runs, 1);
    world.run(1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(fade.fading());
}

TEST_F(CutoutFadeTest, ANewFadeReplacesTheRunningOneAndDropsItsAction) {
    int outs = 0, ins = 0;
    fade.FadeOut(0.5f, [&] { ++outs; });
    world.run(0.25, 0.125);
    fade.FadeIn(0.25f, [&] { ++ins; });
    EXPECT_FLOAT_EQ(fade.cover(), 1);  // a fade in starts from covered
    world.run(1, 0.125);
    EXPECT_EQ(outs, 0);
    EXPECT_EQ(ins, 1);
    EXPECT_FLOAT_EQ(fade.cover(), 0);
    EXPECT_FALSE(fade.HitTest({}));

    // An action may chain the next fade.
    fade.FadeOut(0, [&] { fade.FadeIn(0, [&] { ++ins; }); });
    world.run(0.5, 0.125);
    // One run was counted before, so 2 means the chained fade ran its action once. Finishing the
    // outer fade must not drop the fade that its action has just started.
    EXPECT_EQ(ins, 2);
}

}  // namespace
}  // namespace engine
