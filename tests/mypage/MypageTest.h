#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppHost.h"
#include "core/media/BundleAssets.h"
#include "core/media/Resources.h"
#include "core/state/AppSetting.h"
#include "core/state/LocalSave.h"
#include "core/ui/DialogMain.h"
#include "drive/StoredUser.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "home/hub/TopMenuMain.h"
#include "support/Shots.h"
#include "support/Touch.h"

namespace mypage {

// Content bundles that hold nothing: the screens show their own drawings.
struct NoBundles : engine::Component, BundleAssets {
    engine::Sprite BundleSprite(std::string_view, std::string_view) override { return {}; }
    void LoadBundleSprite(std::string_view, engine::Image&, std::string_view) override {}
};

// The app with its own service in virtual time, on 2027-03-08 at 09:00, for a user stored before it starts. A
// screen is reached from the hub, which rebuilds the state from the store, as the app does.
class MypageTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    MypageTest() {
        engine::Log::resetErrorCount();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 (std::string("miranowa-mypage-") + test->name() + "-" + std::to_string(::getpid()));
        MakeHost();
    }
    ~MypageTest() override {
        EXPECT_EQ(engine::Log::errorCount(), 0);
        host.reset();
        forget();
        std::filesystem::remove_all(folder);
    }

    static void forget() {
        AppSetting::ResetProcessState();
        DialogMain::ResetProcessState();
        TopMenuMain::taklList.reset();
    }
    // A run of the app at that hour of the test's day; a new run over the same folder is the app opened again.
    void MakeHost(bool wipe = true, int hour = 9) {
        forget();
        if (wipe) std::filesystem::remove_all(folder);
        std::tm tm{.tm_hour = hour, .tm_mday = 8, .tm_mon = 2, .tm_year = 127, .tm_isdst = -1};
        host = std::make_unique<app::AppHost>(
            app::AppOptions{.dataFolder = folder,
                            .seed = 7,
                            .startTime = std::chrono::system_clock::from_time_t(std::mktime(&tm)),
                            .audioDevice = false,
                            .decodeVideoPictures = false});
    }
    // The app closed and opened again an hour later.
    void Reopen() {
        host.reset();
        MakeHost(false, 10);
    }
    // A new app over an empty folder, for each case of a table.
    void Again() {
        host.reset();
        MakeHost();
    }

    engine::KeyValueStore& store() { return *host->engine().service<engine::KeyValueStore>(); }
    void StoreUser(drive::StoredUser user = {}) {
        auto texts = user.records(Resources::LoadText("Json/CharacterList"));
        ASSERT_TRUE(texts);
        ASSERT_TRUE(LocalSave(store()).Write(texts->charData, texts->appData));
    }
    AppDataAsset::AppData Stored() {
        AppDataAsset::AppData record;
        EXPECT_TRUE(engine::fromJson(store().getString("appData"), record));
        return record;
    }

    // Starts at the hub and, unless it is the hub, loads the screen as the hub would.
    void Start(const std::string& scene) {
        auto& bundles = host->engine().scenes().persistent().root().addChild("Bundles");
        bundles.setTag(std::string(BundleAssets::kManagerTag));
        bundles.add<NoBundles>();
        host->start("TopMenuScene");
        Seconds(1);
        if (scene != "TopMenuScene") {
            AppSetting::returnSceneName = "TopMenuScene";
            host->engine().scenes().load(scene);
        }
        // The screen's fade lets taps through once it has gone.
        Seconds(1);
    }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Requests to the service take no virtual time.
            host->engine().outsideWork().waitIdle(std::chrono::seconds(10));
            host->engine().frame(kFrame);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    // An active object by name anywhere in the scenes.
    engine::Object* Find(std::string_view name) {
        auto* found = host->engine().scenes().find(name);
        return found && found->activeInHierarchy() ? found : nullptr;
    }
    bool Shown(std::string_view name) { return Find(name) != nullptr; }
    std::string Active() {
        auto* scene = host->engine().scenes().active();
        return scene ? scene->name() : std::string();
    }
    void Tap(std::string_view name) {
        auto* target = Find(name);
        ASSERT_NE(target, nullptr) << name;
        touch::tap(host->engine(), target->canvasPosition(), [this] { Frames(); });
    }
    // Replaces what a field holds, as a user who cleared it and typed would.
    void Type(std::string_view field, std::string text) {
        auto* found = Find(field);
        ASSERT_NE(found, nullptr) << field;
        found->get<engine::InputField>()->setText(std::move(text));
        Frames();
    }
    std::string TextOf(std::string_view name) {
        auto* found = Find(name);
        auto* text = found ? found->get<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    }
    std::string OpenDialog() {
        if (!DialogMain::dialogCanvasObj || DialogMain::dialogCanvasObj->children().empty()) return {};
        return DialogMain::dialogCanvasObj->children().back()->name();
    }

    // Writes a 540 x 960 picture of the screen where MIRANOWA_SHOTS says, when it says.
    void Shot(const std::string& file) { shots::take(host->engine(), file); }

    std::filesystem::path folder;
    std::unique_ptr<app::AppHost> host;
};

}  // namespace mypage
