#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "drive/Session.h"
#include "engine/base/Log.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/FrameChange.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextLayout.h"

namespace {

constexpr const char* kMorning = "2026-06-15 10:00:00";

// Bytes the program holds from the allocator, in the heaps and in blocks mapped apart.
double heapMegabytes() {
    struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

class SceneChanges : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::resetErrorCount();
        folder = std::filesystem::temp_directory_path() / ("miranowa-memory-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        // In the morning, when the hub counts down to the evening's reading every second.
        session = std::make_unique<drive::Session>(app::AppOptions{
            .dataFolder = folder, .seed = 3, .startTime = drive::parseLocalTime(kMorning), .audioDevice = false});
        ASSERT_EQ(session->hooks().user({"points=1240", "hearts=14", "partner=17"}), "");
        e = &session->start(std::string("TopMenuScene"));
        settle("TopMenuScene");
    }
    void TearDown() override {
        session.reset();
        std::filesystem::remove_all(folder);
        EXPECT_EQ(engine::Log::errorCount(), 0);
    }

    // One frame, recorded when `drawn` and drawn as the window's loop draws it when a renderer is given: only when it
    // differs from the last.
    void frame() {
        e->outsideWork().waitIdle(std::chrono::seconds(10));
        e->frame(1.0 / 30);
        if (!drawn && !renderer) return;
        painter.clear();
        e->draw(painter);
        if (renderer && shown.update(painter)) renderer->render(painter, e->canvasSize());
    }
    // Runs frames until the scene is the active one and a second more.
    void settle(const std::string& name) {
        for (int i = 0; i < 900; ++i) {
            frame();
            auto* active = e->scenes().active();
            if (active && active->name() == name && !e->scenes().loadPending()) break;
        }
        for (int i = 0; i < 30; ++i) frame();
        ASSERT_EQ(e->scenes().active()->name(), name);
    }
    void changes(int count) {
        for (int i = 0; i < count; ++i)
            for (const char* name : {"ProfileScene", "TopMenuScene"}) {
                e->scenes().load(name);
                settle(name);
            }
    }

    std::filesystem::path folder;
    std::unique_ptr<drive::Session> session;
    engine::Engine* e = nullptr;
    bool drawn = false;
    std::unique_ptr<engine::Renderer> renderer;
    engine::Painter painter;
    engine::FrameChange shown;
};

// A screen left frees what it built: its objects, their routines and the sounds and pictures they held.
TEST_F(SceneChanges, LeaveTheHeapWhereItWas) {
    // What is made once a run (the hub's music, texts read, the connections and the store's caches) is made by now.
    changes(30);
    double before = heapMegabytes();
    changes(60);
    // A screen that stayed behind would hold hundreds of kilobytes each time.
    EXPECT_LT(heapMegabytes() - before, 2.0) << "from " << before << " MB";
}

// Drawn, the screens also fill the renderer's caches of pictures and the shaped texts. Once those are full, going back
// and forth takes nothing more: each cache gives up as much as it takes, within its budget.
TEST_F(SceneChanges, DrawnLeaveTheCachesAndTheHeapWhereTheyWere) {
    renderer = engine::Renderer::offscreen({540, 960});
    changes(45);
    double before = heapMegabytes();
    auto kept = renderer->kept();
    changes(45);
    auto now = renderer->kept();
    // What the hub and the profile draw fits in the budgets, so the caches hold the same pictures each time round.
    EXPECT_LE(now.textures, kept.textures + kept.textures / 10 + 16);
    EXPECT_LE(now.bitmaps, kept.bitmaps + kept.bitmaps / 10 + 16);
    EXPECT_LE(now.textureBytes, kept.textureBytes + (1u << 20));
    EXPECT_LE(now.bitmapBytes, kept.bitmapBytes + (1u << 20));
    // A screen or a picture that stayed behind would take tens of kilobytes or more each time.
    EXPECT_LT(heapMegabytes() - before, 1.5) << "from " << before << " MB";
}

// The hub's countdown is rewritten every second: the texts laid out and kept for the screens to come back to are
// theirs, not one more for each second spent on the hub.
TEST_F(SceneChanges, KeepTheShapesOfTheirTextsAndNoMore) {
    drawn = true;
    changes(10);
    auto kept = engine::TextLayout::keptShapes();
    for (int i = 0; i < 30 * 60; ++i) frame();  // a minute on the hub
    changes(10);
    EXPECT_LE(engine::TextLayout::keptShapes(), kept + 8) << "from " << kept;
}

}  // namespace
