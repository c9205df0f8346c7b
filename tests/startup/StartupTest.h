#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/content/AssetBundleUtil.h"
#include "core/media/Resources.h"
#include "core/net/ServiceHosts.h"
#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "engine/base/Log.h"
#include "engine/bundle/BundleCache.h"
#include "engine/net/HttpClient.h"
#include "engine/net/TestServer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/Text.h"
#include "scenes/BuiltIns.h"
#include "scenes/Scenes.h"
#include "support/Touch.h"

namespace startuptest {

// 2027-01-04 09:00:00 on the local clock: the day every test lives on.
inline std::chrono::system_clock::time_point testDay() {
    std::tm tm{};
    tm.tm_year = 2027 - 1900;
    tm.tm_mon = 0;
    tm.tm_mday = 4;
    tm.tm_hour = 9;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

// An engine in virtual time on the test day with the app's built-ins and start-up scenes, a local store, and a web
// API that answers what the test tells it. The scenes the start-up road leads to are empty stand-ins.
class StartupTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    struct Answer {
        int status = 200;
        std::string body;
    };

    StartupTest() : engine({.seed = 1, .startTime = testDay()}) {
        engine::Log::resetErrorCount();
        static bool registered = false;
        if (!registered) registerBuiltIns();
        registered = true;
        Resources::SetFolder(MIRANOWA_RESOURCES_DIR);
        DialogMain::ResetProcessState();
        AppSetting::ResetProcessState();
        AppSetting::appData = std::make_unique<AppDataAsset::AppData>();
        AppSetting::charList = std::make_unique<CharListAsset::CharList>();
        AppSetting::charList->charData.resize(22);
        for (int id = 0; id < 22; ++id) AppSetting::charList->charData[id].id = id;

        auto serve = [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            asked.push_back(req.path);
            if (req.method == "POST") forms.push_back(req.params);
            Answer answer = answers.count(req.path) ? answers[req.path] : Answer{404, "none"};
            res.status = answer.status;
            res.set_content(answer.body, "application/json");
        };
        server.routes().Get(".*", serve);
        server.routes().Post(".*", serve);
        server.start();
        certificate.writePem(temp.path / "ca.pem");
        auto http = std::make_shared<engine::HttpClient>(engine, engine::HttpSettings{.caFile = temp.path / "ca.pem"});
        engine.provide(http);
        engine.provide(std::make_shared<engine::BundleCache>(engine, http, temp.path / "bundles"));
        engine.provide(std::make_shared<engine::KeyValueStore>(temp.path));
        ServiceHosts::active.api = "localhost:" + std::to_string(server.port());
        AppSetting::webBundleUrl = ServiceHosts::active.api + "/app_assets/v1";

        defineStartupScenes(engine.scenes());
        for (const char* name :
             {"BackupScene", "BirthdayScene", "TopMenuScene", "ControlScene", "CharacterSelectStartScene"})
            engine.scenes().define(name, [](engine::Scene&) {});
    }
    ~StartupTest() override {
        EXPECT_EQ(engine::Log::errorCount(), 0);
        AppSetting::ResetProcessState();
        DialogMain::ResetProcessState();
    }

    void answer(const std::string& path, Answer a) {
        std::lock_guard lock(mutex);
        answers[path] = std::move(a);
    }
    // The paths asked of the web API, in order; bundle downloads are left out.
    std::vector<std::string> requests() {
        std::lock_guard lock(mutex);
        std::vector<std::string> api;
        for (auto& path : asked)
            if (path.starts_with("/api/")) api.push_back(path);
        return api;
    }

    // Frames in virtual time; the clock waits for replies on their way, as the app's driver does.
    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine.outsideWork().waitIdle(std::chrono::seconds(10));
            engine.frame(kFrame);
        }
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    void load(const std::string& name) {
        engine.scenes().load(name);
        frames(2);
    }
    std::string active() {
        auto* scene = engine.scenes().active();
        return scene ? scene->name() : std::string();
    }
    engine::Object* find(std::string_view name) { return engine.scenes().find(name); }
    // Of the active scene, shown or not.
    engine::Object* findAny(std::string_view name) { return engine.scenes().active()->root().findDeep(name); }

    void tap(engine::Vec2 at) {
        touch::tap(engine, at, [this] { frames(); });
    }
    void tap(std::string_view name) {
        auto* target = find(name);
        ASSERT_NE(target, nullptr) << name;
        tap(target->canvasPosition());
    }

    // A bundle manager with no bundles, as the screens after the download find one.
    void bundleManager() {
        auto& manager = engine.scenes().persistent().root().addChild("AssetBundleManager");
        manager.setTag("AssetBundleManager");
        manager.add<BundleUtil::AssetBundleUtil>();
        frames();
    }

    // The dialog that is open, or else the one on top of the stack: its layout's name, and the words under a key.
    std::string dialogName() {
        if (auto* open = openDialog())
            return open->name().substr(0, open->name().size() - std::string("(Clone)").size());
        auto top = DialogMain::peekDialogStatus();
        return top ? top->dialogName : std::string();
    }
    std::string dialogText(std::string_view key) {
        if (auto* open = openDialog()) {
            auto* words = open->findDeep(key);
            auto* text = words ? words->get<engine::Text>() : nullptr;
            return text ? text->text() : std::string();
        }
        auto top = DialogMain::peekDialogStatus();
        const std::string* found = top ? top->content.Find(key) : nullptr;
        return found ? *found : std::string();
    }
    engine::Object* openDialog() {
        auto* canvas = find("DialogCanvas");
        if (!canvas) return nullptr;
        for (auto& child : canvas->children())
            if (!child->destroyed()) return child.get();
        return nullptr;
    }
    // Closes every dialog, open or waiting.
    void clearDialogs() {
        if (auto* canvas = find("DialogCanvas"))
            for (auto& child : canvas->children()) child->destroy();
        while (DialogMain::popDialogStatus()) {
        }
        DialogMain::dialogState = false;
        frames();
    }

    nettest::TempFolder temp;
    nettest::Certificate certificate{"DNS:localhost"};
    nettest::TestServer server{certificate};
    engine::Engine engine;
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<std::string> asked;
    std::vector<std::multimap<std::string, std::string>> forms;
};

}  // namespace startuptest
