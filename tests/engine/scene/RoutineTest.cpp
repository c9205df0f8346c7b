/*
 * Checks when coroutines started on a scene resume, and what ends them. A routine runs at once up
 * to its first co_await, and after that only inside engine.frame, so tests start one, step frames
 * of a thirtieth of a second and look at what it wrote. Waits by time, frame, condition and task
 * are covered, as are the ways a routine ends: by exception, by being stopped or with its scene.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::resetErrorCount();
        engine.scenes().define("Main", [](Scene& s) { s.root().addChild("Host"); });
        engine.scenes().load("Main");
        frame();
    }
    void frame() { engine.frame(1.0 / 30); }
    // Looked up anew at each call, because a load replaces the active scene and would leave a
    // stored reference dangling.
    Scene& scene() { return *engine.scenes().active(); }
    Engine engine{{.seed = 3}};
};

Task<int> doubled(int x) {
    co_await nextFrame;
    co_return x * 2;
}

// The two tasks run one after the other, not side by side, so the sum takes two frames.
Task<int> sumOfDoubles(int a, int b) {
    int x = co_await doubled(a);
    int y = co_await doubled(b);
    co_return x + y;
}

TEST_F(RoutineTest, TimedWaitsResumeInTheFirstFrameAtOrPastTheirTime) {
    std::vector<std::int64_t> resumedAt;
    // State comes in as parameters, not captures: parameters are kept in the coroutine's frame,
    // while captures would die with the temporary lambda after this statement.
    scene().startRoutine([](Engine& e, std::vector<std::int64_t>& out) -> Routine {
        co_await 0.5s;  // 15 frames at 30 per second
        out.push_back(e.time().frameCount);
        co_await realtime(0.1s);
        out.push_back(e.time().frameCount);
        co_await nextFrame;
        out.push_back(e.time().frameCount);
    }(engine, resumedAt));
    auto start = engine.time().frameCount;
    // More than enough for the 15 + 3 + 1 = 19 frames the three waits need.
    for (int i = 0; i < 40; ++i) frame();
    ASSERT_EQ(resumedAt.size(), 3u);
    EXPECT_EQ(resumedAt[0] - start, 15);
    EXPECT_EQ(resumedAt[1] - resumedAt[0], 3);
    EXPECT_EQ(resumedAt[2] - resumedAt[1], 1);
}

TEST_F(RoutineTest, TimeScaleSlowsScaledWaitsOnly) {
    engine.setTimeScale(0.5f);
    int scaled = 0, unscaled = 0;
    scene().startRoutine([](int& done) -> Routine {
        co_await 0.5s;
        done = 1;
    }(scaled));
    scene().startRoutine([](int& done) -> Routine {
        co_await realtime(0.5s);
        done = 1;
    }(unscaled));
    // 16 frames are 0.533 s of real time but only 0.267 s at half speed. After 32 frames the
    // scaled clock shows 0.533 s and passes the 0.5 s mark.
    for (int i = 0; i < 16; ++i) frame();
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(scaled, 0);
    for (int i = 0; i < 16; ++i) frame();
    EXPECT_EQ(scaled, 1);
}

TEST_F(RoutineTest, NestedTasksReturnValues) {
    int result = 0;
    scene().startRoutine([](int& out) -> Routine { out = co_await sumOfDoubles(3, 4); }(result));
    frame();
    // The first frame finishes doubled(3) with 6 and begins doubled(4); the second brings 8 and
    // the sum 14.
    EXPECT_EQ(result, 0);
    frame();
    EXPECT_EQ(result, 14);
}

TEST_F(RoutineTest, TaskCompletedFromAnotherThreadResumesOnTheAppThread) {
    TaskSource<std::string> source;
    std::thread::id resumedOn;
    std::string got;
    scene().startRoutine([](Task<std::string> t, std::string& out, std::thread::id& on) -> Routine {
        out = co_await std::move(t);
        on = std::this_thread::get_id();
    }(source.task(), got, resumedOn));
    // The worker only posts; complete itself runs in the next frame on the thread that calls it,
    // and the waiting routine resumes there. Joining first makes sure the work is queued before
    // that frame.
    std::thread worker([&] { engine.post([&] { source.complete(std::string("届いた")); }); });
    worker.join();
    frame();
    EXPECT_EQ(got, "届いた");
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(RoutineTest, StepOrderWithinAFrame) {
    std::vector<std::string> order;
    struct Hooks : Component {
        std::vector<std::string>* order;
        explicit Hooks(std::vector<std::string>* o) : order(o) {}
        void Update() override { order->push_back("Update"); }
        void Animate() override { order->push_back("Animate"); }
    };
    scene().find("Host")->add<Hooks>(&order);
    frame();  // Start
    order.clear();
    scene().startRoutine([](std::vector<std::string>& o) -> Routine {
        co_await nextFrame;
        o.push_back("routine");
        co_await endOfFrame;
        o.push_back("end of frame");
    }(order));
    frame();
    // Routines resume between Update and Animate, so what they change is in place before Animate
    // runs in the same frame.
    EXPECT_EQ(order, (std::vector<std::string>{"Update", "routine", "Animate", "end of frame"}));
}

TEST_F(RoutineTest, UntilWaitsForItsCondition) {
    bool flag = false, passed = false;
    scene().startRoutine([](bool& f, bool& p) -> Routine {
        co_await until([&] { return f; });
        p = true;
    }(flag, passed));
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_FALSE(passed);
    flag = true;
    frame();
    EXPECT_TRUE(passed);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAsAnEngineError) {
    scene().startRoutine([]() -> Routine {
        co_await nextFrame;
        throw std::runtime_error("壊れた");
    }());
    // The exception must not escape from frame; it ends the routine and becomes one logged error,
    // reset below so that the count starts clean.
    frame();
    EXPECT_EQ(Log::errorCount(), 1);
    Log::resetErrorCount();
}

TEST_F(RoutineTest, SceneRoutinesDieWithTheirScene) {
    int ticks = 0;
    scene().startRoutine([](int& t) -> Routine {
        for (;;) {
            ++t;
            co_await nextFrame;
        }
    }(ticks));
    frame();
    // Loading the scene's own name still replaces it, so the old scene's endless routine ends with
    // it.
    engine.scenes().load("Main");
    frame();
    int after = ticks;
    frame();
    frame();
    EXPECT_EQ(ticks, after);
}

TEST_F(RoutineTest, StoppingAnotherRoutineFromInsideOneIsSafe) {
    RoutineId victim = 0;
    int victimTicks = 0;
    victim = scene().startRoutine([](int& t) -> Routine {
        for (;;) {
            ++t;
            co_await nextFrame;
        }
    }(victimTicks));
    scene().startRoutine([](Scene& s, RoutineId& id) -> Routine {
        co_await nextFrame;
        // Both routines wait for the same frame, so this stop comes while the engine is resuming
        // that frame's routines.
        s.stopRoutine(id);
    }(scene(), victim));
    frame();
    frame();
    int after = victimTicks;
    frame();
    EXPECT_EQ(victimTicks, after);
    EXPECT_FALSE(engine.routineRunning(victim));
}

TEST_F(RoutineTest, WallClockFollowsVirtualTime) {
    Engine::current();  // the fixture's
    auto before = engine.now();
    for (int i = 0; i < 30; ++i) frame();
    auto passed = std::chrono::duration<double>(engine.now() - before).count();
    // 30 frames of 1/30 s add up to 1 s; the tolerance only absorbs rounding.
    EXPECT_NEAR(passed, 1.0, 1e-6);
}

}  // namespace
