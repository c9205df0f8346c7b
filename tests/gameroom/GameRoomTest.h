#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cardgame/room/GameCharSelectMain.h"
#include "cardgame/room/GameMain.h"
#include "cardgame/room/GameRoom.h"
#include "core/media/BundleAssets.h"
#include "core/media/Resources.h"
#include "core/state/AppSetting.h"
#include "core/state/DateUtility.h"
#include "core/state/LocalSave.h"
#include "core/ui/DialogMain.h"
#include "drive/StoredUser.h"
#include "engine/base/Log.h"
#include "engine/gfx/Painter.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/services/RewardedAd.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/LogCapture.h"
#include "engine/store/TempFolder.h"
#include "engine/text/Text.h"
#include "scenes/BuiltIns.h"
#include "scenes/Scenes.h"
#include "support/Touch.h"

namespace gameroomtest {

using DateUtility::DateTime;
using DateUtility::DateUtil;

// Content bundles that hold nothing: the screens show their own drawings.
struct NoBundles : engine::Component, BundleAssets {
    engine::Sprite BundleSprite(std::string_view, std::string_view) override { return {}; }
    void LoadBundleSprite(std::string_view, engine::Image&, std::string_view) override {}
};

// The game room and its partner screen as the app builds them, in virtual time at 60 frames a second, over a store
// of their own and the house advertisement. The card table is a stand-in that plays every game; a later day is a new
// engine over the same store.
class GameRoomTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    GameRoomTest() {
        static bool registered = false;
        if (!registered) {
            registerBuiltIns();
            Resources::SetFolder(MIRANOWA_RESOURCES_DIR);
            registered = true;
        }
        forget();
    }
    ~GameRoomTest() override {
        EXPECT_EQ(engine::Log::errorCount(), 0) << log.all();
        if (ads) ads->flush();
        engine.reset();
        forget();
    }

    void run(DateTime at, bool tablePlays = true) {
        engine.reset();
        forget();
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{.startTime = DateUtil::ToClock(at)});
        store = std::make_shared<engine::KeyValueStore>(folder.path());
        engine->provide(store);
        engine->provide(std::make_shared<engine::CredentialStore>(folder.path(), engine::CredentialBackend::File));
        ads = std::make_shared<engine::RewardedAds>(*engine);
        engine->provide(ads);
        defineHomeScenes(engine->scenes());
        defineCharacterScenes(engine->scenes());
        defineGameRoomScenes(engine->scenes());
        GameRoom::tablePlays = nullptr;
        if (tablePlays) engine->scenes().define("CardGameScene", [](engine::Scene&) {});
        auto& bundles = engine->scenes().persistent().root().addChild("Bundles");
        bundles.setTag(std::string(BundleAssets::kManagerTag));
        bundles.add<NoBundles>();
    }
    void storeUser(drive::StoredUser user) {
        auto texts = user.records(Resources::LoadText("Json/CharacterList"));
        ASSERT_TRUE(texts);
        ASSERT_TRUE(LocalSave(*store).Write(texts->charData, texts->appData));
    }
    // Changes the stored save record before the screen reads it.
    template <typename Change>
    void changeStored(Change change) {
        auto record = stored();
        change(record);
        ASSERT_TRUE(store->setString("appData", engine::toJson(record)));
    }
    void visit(const char* scene) {
        engine->scenes().load(scene);
        frames(2);
    }

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine->frame(kFrame);
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    // Lets the advertisement's events reach the screen.
    void adEvents() {
        ads->flush();
        frames(2);
    }

    // An active object by name, or by a path from an object found by name.
    engine::Object* find(std::string_view path) const {
        auto slash = path.find('/');
        engine::Object* head = engine->scenes().find(path.substr(0, slash));
        if (!head || slash == std::string_view::npos) return head;
        engine::Object* found = head->find(path.substr(slash + 1));
        return found && found->activeInHierarchy() ? found : nullptr;
    }
    bool shown(std::string_view name) const { return find(name) != nullptr; }
    std::string text(std::string_view path) const {
        auto* object = find(path);
        auto* words = object ? object->get<engine::Text>() : nullptr;
        return words ? words->text() : std::string();
    }
    std::string active() const {
        auto* scene = engine->scenes().active();
        return scene ? scene->name() : std::string();
    }

    void tapAt(engine::Vec2 at) {
        touch::tap(*engine, at, [this] { frames(); });
    }
    // A tap at the middle of a named object, as a finger would do it; what covers it takes the tap.
    void tap(std::string_view name) {
        auto* target = find(name);
        ASSERT_NE(target, nullptr) << name;
        tapAt(target->canvasPosition());
    }
    // A tap on the front-most visible words containing `words`, the advertisement's too.
    void tapWords(std::string_view words) {
        engine::Painter painter(engine::Painter::Records::Captions);
        engine->draw(painter);
        const engine::Painter::Caption* found = nullptr;
        for (auto& c : painter.captions())
            if (c.text.find(words) != std::string::npos) found = &c;
        ASSERT_NE(found, nullptr) << words;
        tapAt(found->area.centre());
    }

    std::string openDialog() const {
        if (!DialogMain::dialogCanvasObj || DialogMain::dialogCanvasObj->children().empty()) return {};
        return DialogMain::dialogCanvasObj->children().back()->name();
    }
    std::string dialogText(std::string_view key) const {
        if (!DialogMain::dialogCanvasObj || DialogMain::dialogCanvasObj->children().empty()) return {};
        auto* object = DialogMain::dialogCanvasObj->children().back()->findDeep(key);
        auto* words = object ? object->get<engine::Text>() : nullptr;
        return words ? words->text() : std::string();
    }

    AppDataAsset::AppData stored() const {
        AppDataAsset::AppData record;
        EXPECT_TRUE(engine::fromJson(store->getString("appData"), record));
        return record;
    }
    int storedGame() const { return store->getInt(GameRoom::kGameIdKey, -1); }

    static void forget() {
        AppSetting::ResetProcessState();
        DialogMain::ResetProcessState();
        GameRoom::tablePlays = nullptr;
    }

    LogCapture log;
    TempFolder folder;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<engine::KeyValueStore> store;
    std::shared_ptr<engine::RewardedAds> ads;
};

// 2027-03-08 is a Monday.
inline DateTime day(int d, int hour = 12, int minute = 0, int second = 0) {
    return DateUtil::Make(2027, 3, d, hour, minute, second);
}

}  // namespace gameroomtest
