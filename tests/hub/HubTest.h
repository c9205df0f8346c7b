#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/media/BundleAssets.h"
#include "core/media/Resources.h"
#include "core/state/AppSetting.h"
#include "core/state/DateUtility.h"
#include "core/state/LocalSave.h"
#include "core/ui/DialogMain.h"
#include "drive/StoredUser.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/LogCapture.h"
#include "engine/store/TempFolder.h"
#include "engine/text/Text.h"
#include "home/hub/TopMenuMain.h"
#include "scenes/BuiltIns.h"
#include "scenes/Scenes.h"
#include "support/Touch.h"

namespace hubtest {

// Content bundles that hold nothing: the screens show their own drawings.
struct NoBundles : engine::Component, BundleAssets {
    engine::Sprite BundleSprite(std::string_view, std::string_view) override { return {}; }
    void LoadBundleSprite(std::string_view, engine::Image&, std::string_view) override {}
};

using DateUtility::DateUtil;

// The hub as the app builds it, in virtual time at 30 frames a second, over a store of its own. A run of the app
// is an engine; a later day is a new engine over the same store.
class HubTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    HubTest() {
        static bool registered = false;
        if (!registered) {
            registerBuiltIns();
            Resources::SetFolder(MIRANOWA_RESOURCES_DIR);
            registered = true;
        }
        forget();
    }
    ~HubTest() override {
        EXPECT_EQ(engine::Log::errorCount(), 0) << log.all();
        engine.reset();
        forget();
    }

    // A run of the app at that local time, with the scenes of the home area and stand-ins for those named.
    void run(DateUtility::DateTime at, std::initializer_list<const char*> standIns = {}) {
        engine.reset();
        forget();
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{.startTime = DateUtil::ToClock(at)});
        store = std::make_shared<engine::KeyValueStore>(folder.path());
        engine->provide(store);
        engine->provide(std::make_shared<engine::CredentialStore>(folder.path(), engine::CredentialBackend::File));
        defineHomeScenes(engine->scenes());
        auto& bundles = engine->scenes().persistent().root().addChild("Bundles");
        bundles.setTag(std::string(BundleAssets::kManagerTag));
        bundles.add<NoBundles>();
        for (const char* name : standIns) engine->scenes().define(name, [](engine::Scene&) {});
    }
    void storeUser(drive::StoredUser user) {
        auto texts = user.records(Resources::LoadText("Json/CharacterList"));
        ASSERT_TRUE(texts);
        ASSERT_TRUE(LocalSave(*store).Write(texts->charData, texts->appData));
    }
    // Loads the hub and runs until every component has started.
    void visit() {
        engine->scenes().load("TopMenuScene");
        frames(2);
    }

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine->frame(kFrame);
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    // An active object by name, or by a path from an object found by name ("TodayButton/Locked").
    engine::Object* find(std::string_view path) const {
        auto slash = path.find('/');
        engine::Object* head = engine->scenes().find(path.substr(0, slash));
        if (!head || slash == std::string_view::npos) return head;
        engine::Object* found = head->find(path.substr(slash + 1));
        return found && found->activeInHierarchy() ? found : nullptr;
    }
    bool shown(std::string_view name) const { return find(name) != nullptr; }
    TopMenuMain& hub() const { return *find("Main")->get<TopMenuMain>(); }
    std::string active() const {
        auto* scene = engine->scenes().active();
        return scene ? scene->name() : std::string();
    }

    // A tap at the middle of a named object, as a finger would do it.
    void tap(std::string_view name) {
        auto* target = find(name);
        ASSERT_NE(target, nullptr) << name;
        touch::tap(*engine, target->canvasPosition(), [this] { frames(); });
    }

    // The text of an object of the open dialog; empty without a dialog or such an object.
    std::string dialogText(std::string_view key) const {
        if (!DialogMain::dialogCanvasObj || DialogMain::dialogCanvasObj->children().empty()) return {};
        auto* object = DialogMain::dialogCanvasObj->children().back()->findDeep(key);
        auto* text = object ? object->get<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    }
    std::string openDialog() const {
        if (!DialogMain::dialogCanvasObj || DialogMain::dialogCanvasObj->children().empty()) return {};
        return DialogMain::dialogCanvasObj->children().back()->name();
    }

    AppDataAsset::AppData stored() const {
        AppDataAsset::AppData record;
        EXPECT_TRUE(engine::fromJson(store->getString("appData"), record));
        return record;
    }

    static void forget() {
        AppSetting::ResetProcessState();
        DialogMain::ResetProcessState();
        TopMenuMain::taklList.reset();
    }

    LogCapture log;
    TempFolder folder;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<engine::KeyValueStore> store;
};

inline DateUtility::DateTime day(int d, int hour = 12, int minute = 0) {
    return DateUtil::Make(2027, 3, d, hour, minute);
}

}  // namespace hubtest
