/*
 * Pushes pointer events into the engine's input and checks frame by frame which touch phase and
 * position AppUtil reports. A pushed event is checked only after the next frame call, so each step
 * is a push, a frame and a poll.
 */
#include "core/state/AppUtil.h"

#include "core/state/StateFixture.h"

namespace {

class AppUtilTest : public StateTest {
protected:
    void push(engine::InputEvent::Kind kind, engine::Vec2 at) {
        engine->input().push({.kind = kind, .pointer = 0, .position = at});
    }
};

TEST_F(AppUtilTest, PhasesOfThePrimaryPointer) {
    using Touch = AppUtil::TouchInfo;
    startEngine();
    engine->frame(1.0 / 30);
    EXPECT_EQ(AppUtil::GetTouch(), Touch::None);
    EXPECT_EQ(AppUtil::GetTouchPosition(), (engine::Vec3{}));

    push(engine::InputEvent::PointerDown, {100, -200});
    engine->frame(1.0 / 30);
    EXPECT_EQ(AppUtil::GetTouch(), Touch::Began);
    EXPECT_EQ(AppUtil::GetTouchPosition(), (engine::Vec3{100, -200, 0}));
    // Read after the GetTouchPosition call above, and equal to what that call returned.
    EXPECT_EQ(AppUtil::TouchPosition, (engine::Vec3{100, -200, 0}));

    push(engine::InputEvent::PointerMove, {120, -180});
    engine->frame(1.0 / 30);
    EXPECT_EQ(AppUtil::GetTouch(), Touch::Moved);
    push(engine::InputEvent::PointerUp, {120, -180});
    engine->frame(1.0 / 30);
    EXPECT_EQ(AppUtil::GetTouch(), Touch::Ended);
    engine->frame(1.0 / 30);
    EXPECT_EQ(AppUtil::GetTouch(), Touch::None);

    // A tap within one frame still shows both of its ends.
    push(engine::InputEvent::PointerDown, {5, 5});
    push(engine::InputEvent::PointerUp, {5, 5});
    engine->frame(1.0 / 30);
    EXPECT_EQ(AppUtil::GetTouch(), Touch::Began);
    EXPECT_EQ(AppUtil::GetTouch(), Touch::Began) << "every poll of a frame sees the same";
    engine->frame(1.0 / 30);
    // Down and up arrived in the same frame, so the end is held back for one frame. Otherwise a
    // poller would miss one of the two phases.
    EXPECT_EQ(AppUtil::GetTouch(), Touch::Ended);
    engine->frame(1.0 / 30);
    EXPECT_EQ(AppUtil::GetTouch(), Touch::None);
}

}  // namespace
