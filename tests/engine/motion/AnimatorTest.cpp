/*
 * Checks how an Animator moves between states and how clips and curves turn time into values. The
 * fixture puts a small controller on one object; its tests set flags and triggers or call Play,
 * then step frames, because transitions are taken during a frame. The controller's clips move the
 * object along x, so its position shows which clip plays and how far it has got. MotionScene
 * expects no logged errors when it is destroyed, so a test that causes one on purpose must reset
 * the count.
 */
#include "engine/motion/Animator.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/motion/MotionScene.h"

namespace engine {
namespace {

using testing::MotionScene;
using testing::Swatch;

// The empty path means the animated object itself. It moves evenly from 0 to x, so moveTo("open",
// 100, 1) stands at 50 after half a second.
std::shared_ptr<AnimationClip> moveTo(std::string name, float x, float seconds) {
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    clip->position("", {{0, {0, 0}}, {seconds, {x, 0}}});
    return clip;
}

// A balloon that opens, stays, and closes on a flag; a page that turns on a trigger.
std::shared_ptr<AnimatorController> balloon() {
    auto c = std::make_shared<AnimatorController>();
    // An animator starts in "open", the state added first. The transition to "page" names no
    // source state, so it is not tied to one.
    c->state({.name = "open", .clip = moveTo("open", 100, 1)})
        .state({.name = "idle", .clip = moveTo("idle", 100, 0.5f), .loop = true})
        .state({.name = "close", .clip = moveTo("close", -100, 1)})
        .state({.name = "page", .clip = moveTo("page", 300, 1)})
        .flag("finished")
        .trigger("turn")
        .transition({.from = "open", .to = "idle", .exitTime = 1})
        .transition({.from = "idle", .to = "close", .flags = {{"finished", true}}})
        .transition({.to = "page", .trigger = "turn"});
    return c;
}

struct AnimatorTest : ::testing::Test {
    // Must stay the first member: the two references below are initialised by looking into it.
    MotionScene world{[](Object& root) { root.addChild("Balloon").add<Animator>(balloon()); }};
    Object& object = world.find("Balloon");
    Animator& animator = *object.get<Animator>();
};

TEST_F(AnimatorTest, PlaysToTheEndThenLeavesAtItsExitTime) {
    EXPECT_TRUE(animator.currentState().isName("open"));
    // Steps of 0.125 add up without rounding in binary, so the frame that reaches the exit time is
    // known exactly.
    world.run(0.5, 0.125);
    EXPECT_NEAR(animator.currentState().normalizedTime, 0.5f, 1e-4);
    EXPECT_NEAR(object.transform.position.x, 50, 1e-3);
    world.run(0.375, 0.125);
    EXPECT_TRUE(animator.currentState().isName("open"));
    world.run(0.125, 0.125);
    // Normalised time 1 is the exit time: the next state starts from its beginning in the same frame.
    EXPECT_TRUE(animator.currentState().isName("idle"));
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 0);
    // The idle clip lasts 0.5 seconds, so 1.25 seconds is 2.5 loops, and half a loop puts x at 50.
    world.run(1.25, 0.25);
    // A looping state counts its loops.
    EXPECT_TRUE(animator.currentState().isName("idle"));
    EXPECT_NEAR(animator.currentState().normalizedTime, 2.5f, 1e-4);
    EXPECT_NEAR(object.transform.position.x, 50, 1e-3);
}

TEST_F(AnimatorTest, AFlagMovesOnOnlyWhileItHolds) {
    animator.Play("idle");
    animator.SetBool("finished", false);
    // Two full loops pass, which shows that the end of the clip alone does not lead out of "idle".
    world.run(1);
    EXPECT_TRUE(animator.currentState().isName("idle"));
    animator.SetBool("finished", true);
    EXPECT_TRUE(animator.GetBool("finished"));
    world.run(1.0 / 30);
    EXPECT_TRUE(animator.currentState().isName("close"));
    // A flag stays set after it has been used.
    EXPECT_TRUE(animator.GetBool("finished"));
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByTheTransitionItFires) {
    world.run(0.2);
    animator.SetTrigger("turn");
    EXPECT_TRUE(animator.currentState().isName("open"));  // changes in the animation step, not at once
    world.run(1.0 / 30);
    EXPECT_TRUE(animator.currentState().isName("page"));
    // The tolerance below leaves room for one frame of 1/30 second, about 0.033.
    world.run(0.5);
    // The trigger was used up, so "page" does not restart itself.
    EXPECT_NEAR(animator.currentState().normalizedTime, 0.5f, 0.04f);

    animator.Play("idle");
    // Set and reset with no frame between them, so no transition gets to see the trigger.
    animator.SetTrigger("turn");
    animator.ResetTrigger("turn");
    world.run(0.2);
    EXPECT_TRUE(animator.currentState().isName("idle"));
}

TEST_F(AnimatorTest, DisablingFreezesAndShowingAgainStartsOver) {
    world.run(0.5, 0.125);
    animator.setEnabled(false);
    world.run(1);
    EXPECT_NEAR(object.transform.position.x, 50, 1e-3);
    EXPECT_NEAR(animator.currentState().normalizedTime, 0.5f, 1e-4);

    // A play asked while disabled is what runs once enabled again.
    animator.Play("close", 0, 0.5f);
    animator.setEnabled(true);
    world.run(0.125, 0.125);
    EXPECT_TRUE(animator.currentState().isName("close"));
    // Starting at 0.5, one step of 0.125 gives 0.625 of the way to -100.
    EXPECT_NEAR(object.transform.position.x, -62.5f, 1e-3);

    animator.SetBool("finished", true);
    // Switching the object off and on returns to the first state and clears the flag, with no
    // frame needed in between.
    object.setActive(false);
    object.setActive(true);
    EXPECT_TRUE(animator.currentState().isName("open"));
    EXPECT_FALSE(animator.GetBool("finished"));
}

TEST_F(AnimatorTest, SpeedScalesTimeAndAnUnknownStateIsAnError) {
    // With no speed the time stands still, but the pose is still applied: a quarter of 300 is 75.
    animator.speed = 0;
    animator.Play("page", 0, 0.25f);
    world.run(1);
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 0.25f);
    EXPECT_NEAR(object.transform.position.x, 75, 1e-3);
    animator.speed = 2;
    // A quarter of a second at double speed adds 0.5 to the starting 0.25.
    world.run(0.25, 0.125);
    EXPECT_NEAR(animator.currentState().normalizedTime, 0.75f, 1e-4);

    int errors = Log::errorCount();
    animator.Play("nowhere");
    EXPECT_EQ(Log::errorCount(), errors + 1);
    // Without this the fixture's MotionScene would report the expected error as a failure when it
    // is destroyed.
    Log::resetErrorCount();
    EXPECT_TRUE(animator.currentState().isName("page"));
}

TEST(AnimationClipTest, KeysInterpolateWithTheirEases) {
    // A key's ease shapes the stretch that begins at it. From 1 to 2 it is InOut: at 1.25 a
    // quarter has passed, and 3 * 0.25^2 - 2 * 0.25^3 = 0.15625. Step holds 20 until the key at 3.
    // Times outside the keys give the first or last value.
    AnimationCurve curve{{0, 0}, {1, 10, Ease::InOut}, {2, 20, Ease::Step}, {3, 30}};
    struct Case {
        float time, value;
    } cases[] = {{-1, 0},    {0.25f, 2.5f}, {1, 10}, {1.25f, 10 + 10 * 0.15625f},
                 {1.5f, 15}, {2.5f, 20},    {3, 30}, {9, 30}};
    for (auto [time, value] : cases) EXPECT_NEAR(curve.evaluate(time), value, 1e-4) << "at " << time;
    EXPECT_NEAR(ease(Ease::In, 0.5f), 0.25f, 1e-6);
    EXPECT_NEAR(ease(Ease::Out, 0.5f), 0.75f, 1e-6);
}

TEST(AnimationClipTest, TracksDriveChildrenByPath) {
    Sprite a("a", {10, 10}, nullptr), b("b", {10, 10}, nullptr);
    AnimationClip clip("show");
    clip.color("Face", {{0, {1, 0, 0, 0}}, {1, {0, 0, 1, 1}}})
        .groupAlpha("Face", {{0, 0}, {1, 1}})
        .scale("Face/Eye", {{0, {1, 1}, Ease::Out}, {1, {3, 2}}})
        .active("Face/Eye", {{0, false}, {0.5f, true}})
        .sprites("Face", {{0, a}, {0.6f, b}})
        .rotation("Missing", {{0, 0}, {1, 90}});
    // The length is the time of the latest key in the clip, although the active and sprite tracks
    // end at 0.5 and 0.6. The track for "Missing" finds no child, and applying it must not log an
    // error, or the world's final check would fail.
    EXPECT_FLOAT_EQ(clip.length(), 1);

    MotionScene world([](Object& root) {
        auto& face = root.addChild("Face");
        face.add<Swatch>();
        face.addChild("Eye");
    });
    Object& face = world.find("Face");
    Object& eye = world.find("Face/Eye");
    auto& swatch = *face.get<Swatch>();

    clip.apply(world.engine.scenes().active()->root(), 0.25f);
    EXPECT_NEAR(swatch.tint.r, 0.75f, 1e-5);
    EXPECT_NEAR(swatch.tint.b, 0.25f, 1e-5);
    EXPECT_NEAR(swatch.tint.a, 0.25f, 1e-5);
    EXPECT_NEAR(swatch.opacity, 0.25f, 1e-5);
    // Ease::Out at a quarter is 1 - 0.75^2 = 0.4375.
    EXPECT_NEAR(eye.transform.scale.x, 1 + 2 * 0.4375f, 1e-5);
    EXPECT_FALSE(eye.activeSelf());
    EXPECT_EQ(swatch.shown, a);

    clip.apply(world.engine.scenes().active()->root(), 0.75f);
    // The first call left the eye inactive, yet the clip still reaches it, both to switch it on
    // and to scale it.
    EXPECT_TRUE(eye.activeSelf());
    EXPECT_EQ(swatch.shown, b);
    EXPECT_NEAR(eye.transform.scale.y, 1 + 1 * (1 - 0.0625f), 1e-5);
}

}  // namespace
}  // namespace engine
