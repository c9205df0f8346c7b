#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/Log.h"
#include "engine/gfx/Painter.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace engine {

// A scene built for one test, driven by real input events one frame at a time, at 30 frames a second.
class WidgetTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    void SetUp() override { Log::resetErrorCount(); }
    void TearDown() override { EXPECT_EQ(Log::errorCount(), 0); }

    // Builds the scene and runs until every component has had its first frame.
    void build(std::function<void(Object& root)> builder) {
        engine.scenes().define("Widgets", [builder](Scene& scene) { builder(scene.root()); });
        engine.scenes().load("Widgets");
        engine.frame(kFrame);
        engine.frame(kFrame);
    }

    static Object& place(Object& parent, std::string name, Vec2 position, Vec2 size) {
        Object& o = parent.addChild(std::move(name));
        o.transform.position = position;
        o.transform.size = size;
        return o;
    }

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.frame(kFrame);
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    void press(Vec2 at, int pointer = 0) {
        engine.input().push({.kind = InputEvent::PointerDown, .pointer = pointer, .position = at});
        frames();
    }
    void moveTo(Vec2 at, int pointer = 0) {
        engine.input().push({.kind = InputEvent::PointerMove, .pointer = pointer, .position = at});
        frames();
    }
    void release(Vec2 at, int pointer = 0) {
        engine.input().push({.kind = InputEvent::PointerUp, .pointer = pointer, .position = at});
        frames();
    }
    void tap(Vec2 at) {
        press(at);
        release(at);
    }
    // From `from` to `to` in `steps` moves, one a frame, then lets go there.
    void drag(Vec2 from, Vec2 to, int steps, bool letGo = true) {
        press(from);
        for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / steps));
        if (letGo) release(to);
    }
    void wheel(Vec2 at, float notches) {
        engine.input().push({.kind = InputEvent::Wheel, .position = at, .delta = {0, notches}});
        frames();
    }

    Painter paint() {
        Painter painter;
        engine.draw(painter);
        return painter;
    }

    Engine engine;
};

}  // namespace engine
