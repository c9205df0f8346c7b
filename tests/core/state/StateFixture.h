#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/state/AppSetting.h"
#include "core/state/DateUtility.h"
#include "engine/scene/Engine.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/LogCapture.h"
#include "engine/store/TempFolder.h"

inline std::string contentText(const std::string& name) {
    std::ifstream in(std::string(MIRANOWA_ASSETS_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A cloud store that keeps what it is given.
class FakeCloudStore : public CloudStoreBase {
public:
    std::string user;
    std::string account;
    int inits = 0;
    std::vector<UserDataPayload> saves;

    void Init() override { ++inits; }
    void Save(const AppDataAsset::AppData& appData, const CharListAsset::CharList& charList) override {
        saves.emplace_back(appData, charList);
    }
    void LoadAccount(LoadAccountCallback callback) override {
        if (!user.empty() && !account.empty()) callback(account);
    }
    std::string userId() const override { return user; }
};

class FakeCloudFactory : public CloudStoreFactory {
public:
    std::string user;
    std::string account;
    std::shared_ptr<FakeCloudStore> last;

    std::shared_ptr<CloudStoreBase> MakeCloudStore() override {
        last = std::make_shared<FakeCloudStore>();
        last->user = user;
        last->account = account;
        return last;
    }
};

// A real engine in virtual time over a real local store and credential store in a temporary folder; the app-wide
// state starts from a new process's values.
class StateTest : public ::testing::Test {
protected:
    void SetUp() override { AppSetting::ResetProcessState(); }
    void TearDown() override {
        EXPECT_EQ(engine::Log::errorCount(), 0) << log.all();
        engine.reset();
        AppSetting::ResetProcessState();
    }

    // Starts the engine at a local date and time, with the stores of the folder.
    engine::Engine& startEngine(DateUtility::DateTime at = DateUtility::DateUtil::Make(2024, 6, 10, 12, 0, 0)) {
        engine.reset();
        engine =
            std::make_unique<engine::Engine>(engine::EngineOptions{.startTime = DateUtility::DateUtil::ToClock(at)});
        store = std::make_shared<engine::KeyValueStore>(folder.path());
        credentials = std::make_shared<engine::CredentialStore>(folder.path(), engine::CredentialBackend::File);
        engine->provide(store);
        engine->provide(credentials);
        return *engine;
    }

    // Loads a scene that carries the app-wide state, as the logo scene does, and runs its first frame.
    void bootScene(std::string charText = contentText("CharacterList.json")) {
        if (!engine) startEngine();
        engine->scenes().define("LogoScene", [charText](engine::Scene& scene) {
            auto& setting = scene.root().addChild("AppSetting").add<AppSetting>();
            setting.jsonCharText = charText;
            setting.jsonProfileText = contentText("ProfileList.json");
            setting.jsonProfileNameText = contentText("ProfileNameList.json");
        });
        engine->scenes().load("LogoScene");
        engine->frame(1.0 / 30);
        engine->frame(1.0 / 30);
    }

    // What a later run of the app finds: a new process over the same folder.
    void restart(DateUtility::DateTime at = DateUtility::DateUtil::Make(2024, 6, 10, 12, 0, 0)) {
        engine.reset();
        store.reset();
        credentials.reset();
        AppSetting::ResetProcessState();
        startEngine(at);
        bootScene();
    }

    TempFolder folder;
    LogCapture log;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<engine::KeyValueStore> store;
    std::shared_ptr<engine::CredentialStore> credentials;
};
