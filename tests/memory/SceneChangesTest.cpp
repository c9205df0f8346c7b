#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "drive/Session.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace {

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
        session =
            std::make_unique<drive::Session>(app::AppOptions{.dataFolder = folder, .seed = 3, .audioDevice = false});
        ASSERT_EQ(session->hooks().user({"points=1240", "hearts=14", "partner=17"}), "");
        e = &session->start(std::string("TopMenuScene"));
        settle("TopMenuScene");
    }
    void TearDown() override {
        session.reset();
        std::filesystem::remove_all(folder);
        EXPECT_EQ(engine::Log::errorCount(), 0);
    }

    // Runs frames until the scene is the active one and a second more.
    void settle(const std::string& name) {
        for (int i = 0; i < 900; ++i) {
            e->outsideWork().waitIdle(std::chrono::seconds(10));
            e->frame(1.0 / 30);
            auto* active = e->scenes().active();
            if (active && active->name() == name && !e->scenes().loadPending()) break;
        }
        for (int i = 0; i < 30; ++i) {
            e->outsideWork().waitIdle(std::chrono::seconds(10));
            e->frame(1.0 / 30);
        }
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

}  // namespace
