/*
 * Checks which component receives a tap, drag, wheel turn or pinch, and when work posted during
 * input runs. Two Pads count what reaches them, and Blockers without handlers lie over parts of
 * them. Input comes either from drive::Script lines, whose empty result means success, or from raw
 * events pushed to the engine and handled in the next frame. The script's start callback loads the
 * scene, so SetUp must run that line before a test touches padA or padB.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "drive/Script.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Events.h"

using namespace engine;

namespace {

// A box that counts what reaches it.
struct Pad : Component, PointerClickHandler, DragHandler, ScrollHandler {
    int clicks = 0, drags = 0, scrolls = 0;
    bool HitTest(Vec2 p) const override { return object().localRect().contains(p); }
    void OnPointerClick(PointerEvent&) override { ++clicks; }
    void OnDrag(PointerEvent&) override { ++drags; }
    void OnScroll(PointerEvent&) override { ++scrolls; }
};

// Takes hits but has no handlers. Whether a tap on it still counts depends on its parents: under
// PadA it is passed up, while Cover hangs from the root and swallows it.
struct Blocker : Component {
    bool HitTest(Vec2 p) const override { return object().localRect().contains(p); }
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::resetErrorCount();
        engine.scenes().define("Main", [this](Scene& s) {
            auto& a = s.root().addChild("PadA");
            a.transform = {.position = {0, 300}, .size = {400, 200}};
            padA = &a.add<Pad>();
            auto& inner = a.addChild("Label");  // a child without handlers passes taps to its parent
            inner.transform.size = {100, 50};
            inner.add<Blocker>();
            auto& b = s.root().addChild("PadB");
            b.transform = {.position = {0, -300}, .size = {400, 200}};
            padB = &b.add<Pad>();
            // Added after PadB, so it lies on top. It hides only the middle 100 by 100 of PadB's
            // 400 by 200 and leaves the sides free to tap.
            auto& cover = s.root().addChild("Cover");
            cover.transform = {.position = {0, -300}, .size = {100, 100}};
            cover.add<Blocker>();
        });
        script.line("start", sink);
    }
    void TearDown() override { EXPECT_EQ(Log::errorCount(), 0); }

    Engine engine;
    Pad* padA = nullptr;
    Pad* padB = nullptr;
    std::ostringstream sink;
    // Runs on the script's start line. The frame is needed because the load takes effect in it,
    // and the engine handed back is the fixture's own, so scripts and raw events act on the same
    // scene.
    drive::Script script{{.start = [this](const std::optional<std::string>&) {
        engine.scenes().load("Main");
        engine.frame(1.0 / 30);
        return &engine;
    }}};
};

TEST_F(EventTest, TapsReachTheNearestHandlerAndCoveredObjectsFail) {
    EXPECT_EQ(script.line("tap PadA", sink), "");
    EXPECT_EQ(script.line("tap Label", sink), "");  // inside PadA: clicks PadA
    EXPECT_EQ(padA->clicks, 2);
    EXPECT_NE(script.line("tap PadB", sink), "");  // its centre lies under Cover
    EXPECT_EQ(padB->clicks, 0);
    EXPECT_EQ(script.line("tap 540 1400", sink), "");  // script coordinates: y down from the top
    EXPECT_EQ(padB->clicks, 0);                        // Cover took it
    // On the 1080 by 1920 screen this is x = 400 - 540 = -140 and y = 960 - 1260 = -300: inside
    // PadB, which reaches to -200, but left of Cover, which ends at -50.
    EXPECT_EQ(script.line("tap 400 1260", sink), "");
    EXPECT_EQ(padB->clicks, 1);
}

// A reply that another thread posts while a tap is handled, however quickly it comes, is taken up in the next frame:
// runs in virtual time, whose clock waits for such replies between frames, come out the same every time.
TEST_F(EventTest, WorkPostedWhileInputIsHandledWaitsForTheNextFrame) {
    std::vector<std::string> order;
    struct Asker : Pad {
        std::vector<std::string>* order = nullptr;
        void OnPointerClick(PointerEvent& e) override {
            Pad::OnPointerClick(e);
            order->push_back("tap");
            // The closure takes the pointer by value, so it doesn't depend on the Asker still
            // being there when it runs a frame later.
            engine().post([o = order] { o->push_back("reply"); });
        }
    };
    auto& asker = padA->object().add<Asker>();
    asker.order = &order;
    // Asker sits on the same object as padA; with padA disabled, the tap goes to Asker.
    padA->setEnabled(false);
    engine.post([&] { order.push_back("earlier"); });
    engine.input().push({.kind = InputEvent::PointerDown, .position = {0, 300}});
    engine.input().push({.kind = InputEvent::PointerUp, .position = {0, 300}});
    engine.frame(1.0 / 30);
    // Input is handled before posted work, so the tap comes first although "earlier" was posted
    // before the frame began.
    EXPECT_EQ(order, (std::vector<std::string>{"tap", "earlier"}));
    engine.frame(1.0 / 30);
    EXPECT_EQ(order, (std::vector<std::string>{"tap", "earlier", "reply"}));
}

TEST_F(EventTest, ADragIsNoClickAndTheWheelScrolls) {
    // The path runs from x = -140 to 160 at y = 300, wholly inside PadA. Press and release thus
    // hit the same object, and only the movement keeps it from being a click.
    EXPECT_EQ(script.line("drag 400 660 700 660", sink), "");
    EXPECT_EQ(padA->clicks, 0);
    EXPECT_GT(padA->drags, 0);
    // x = 150 is inside PadA but clear of Label, which reaches only to 50.
    engine.input().push({.kind = InputEvent::Wheel, .position = {150, 300}, .delta = {0, 1}});
    engine.frame(1.0 / 30);
    EXPECT_EQ(padA->scrolls, 1);
}

TEST_F(EventTest, ScriptErrorsNameTheProblem) {
    std::istringstream in("wait 1\ntap Nowhere\nwait 1\n");
    std::ostringstream out, errors;
    EXPECT_FALSE(script.run(in, out, errors));
    // The message carries the number of the script line that failed, counted from 1.
    EXPECT_EQ(errors.str(), "line 2: no active object is named Nowhere\n");
    EXPECT_NE(script.line("tap \"unclosed", sink), "");
    EXPECT_NE(script.line("frobnicate", sink), "");
}

}  // namespace

namespace {

TEST_F(EventTest, ASecondFingerTurnsATapIntoAPinch) {
    // Both points lie on PadA and neither finger moves, so either one alone would be a click. The
    // second press must cancel the first finger's tap and not start one of its own.
    Vec2 a{100, 300}, b{-100, 300};
    engine.input().push({.kind = InputEvent::PointerDown, .pointer = 0, .position = a});
    engine.input().push({.kind = InputEvent::PointerDown, .pointer = 1, .position = b});
    engine.frame(1.0 / 30);
    engine.input().push({.kind = InputEvent::PointerUp, .pointer = 1, .position = b});
    engine.input().push({.kind = InputEvent::PointerUp, .pointer = 0, .position = a});
    engine.frame(1.0 / 30);
    EXPECT_EQ(padA->clicks, 0);
}

}  // namespace
