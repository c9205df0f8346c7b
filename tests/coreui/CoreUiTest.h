#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "scenes/BuiltIns.h"
#include "support/Shots.h"
#include "support/Touch.h"

namespace coreui {

// An engine in virtual time at 30 frames a second, with the built-in resources, a fresh save record and scenes
// defined by the test.
class CoreUiTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    CoreUiTest() {
        engine::Log::resetErrorCount();
        static bool registered = false;
        if (!registered) registerBuiltIns();
        registered = true;
        DialogMain::ResetProcessState();
        AppSetting::appData = std::make_unique<AppDataAsset::AppData>();
        AppSetting::charList = std::make_unique<CharListAsset::CharList>();
        AppSetting::charList->charData.resize(22);
        for (int id = 0; id < 22; ++id) AppSetting::charList->charData[id].id = id;
        AppSetting::mainCharId = 0;
    }
    ~CoreUiTest() override { EXPECT_EQ(engine::Log::errorCount(), 0); }

    void define(const std::string& name, std::function<void(engine::Scene&)> build) {
        engine.scenes().define(name, std::move(build));
    }
    // Loads the scene and runs the frame in which it is built, and one more so that every component has started.
    void load(const std::string& name) {
        engine.scenes().load(name);
        frames(2);
    }
    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.frame(kFrame);
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    engine::Object* find(std::string_view name) { return engine.scenes().find(name); }

    void tap(engine::Vec2 at) {
        touch::tap(engine, at, [this] { frames(); });
    }
    // Taps the middle of a named object.
    void tap(std::string_view name) {
        auto* target = find(name);
        ASSERT_NE(target, nullptr) << name;
        tap(target->canvasPosition());
    }

    // A 540 by 960 picture of the screen, written where the shots go.
    engine::Bitmap shot(const std::string& file) {
        engine::Bitmap picture = shots::picture(engine);
        shots::keep(picture, shots::folder().value_or(::testing::TempDir()), file);
        return picture;
    }

    engine::Engine engine;
};

}  // namespace coreui
