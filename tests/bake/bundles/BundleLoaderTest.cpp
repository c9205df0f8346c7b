/*
 * Runs the loading screen's bundle loader against a real HTTPS server on this machine and watches
 * what it asks for and how it ends. A test fills list and the served bundles, opens the scene and
 * pumps frames until the loader either hands over to the next screen or shows the error panel. The
 * address, protocol, version and user data are static settings, set afresh for each test. The
 * controller outlives a scene change, so tests that load again first destroy its manager or go
 * through the panel's buttons.
 */
#include "engine/net/TestServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <sstream>

#include "core/content/AssetBundleController.h"
#include "core/content/AssetBundleUtil.h"
#include "core/content/BundleErrorPanel.h"
#include "core/content/BundleHandOff.h"
#include "core/state/AppSetting.h"
#include "engine/bundle/BundleCache.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/text/InputField.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"

namespace {

namespace fs = std::filesystem;
using namespace BundleUtil;

// The loading screen's controller, as far as the hand-off goes.
struct HandOff : engine::Component, BundleHandOff {
    // Success calls one of the two: start when appFirstAccess is true, init when it is false. They
    // are counted, so a second call would show.
    int starts = 0, inits = 0;
    void OnClickStart() override { ++starts; }
    void OnClickInit() override { ++inits; }
};

// Writes a bundle with the real writer and returns its bytes for the server. The table promises a
// sprite "bg" of 1080x1920, but the picture's bytes are no picture; the tests only look sprites up
// and never draw them.
std::string bundleBytes(const fs::path& folder, const std::string& name) {
    fs::path file = folder / (name + ".zip");
    std::string table = R"({"sprites":[{"name":"bg","width":1080,"height":1920,"slice":[0,0,0,0],)"
                        R"("layers":[{"file":"bg.webp","x":0,"y":0,"width":1080,"height":1920}]}]})";
    EXPECT_TRUE(engine::writeBundle(
        file, {{"_sprites.json", table}, {"bg.webp", "not decoded until shown", false}, {"hello.ogg", "x", false}}));
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Builds the panel the controller opens on failure and connects its buttons to their fields. The
// object names matter, since the tests find the panel and its parts by them.
engine::Template errorPanel() {
    return {
        "ErrorCanvas", [](engine::Object& root) {
            auto& panel = root.addChild("ErrorCanvasPanel");
            panel.add<engine::CanvasGroup>();
            panel.addChild("Close").add<BundleClose>().errorCanvas = root;
            auto& retry = panel.addChild("Retry");
            auto& field = retry.addChild("Url").add<engine::InputField>();
            // The choice's index is not the setting's number: HTTP is index 0 but protocol 2,
            // HTTPS is 1 in both. Protocol 0 is a local folder and cannot be chosen here.
            auto& choice = retry.addChild("Protocol").add<engine::Dropdown>(std::vector<std::string>{"HTTP", "HTTPS"});
            auto& text = retry.addChild("ErrorText");
            // Hidden until a retry without an address shows it.
            text.setActive(false);
            auto& button = retry.add<BundleRetry>();
            button.url = field;
            button.protocol = choice;
            button.errorText = text;
        }};
}

class BundleLoaderTest : public ::testing::Test {
protected:
    // The server's handlers use what the fixture holds: stop it before that goes.
    ~BundleLoaderTest() override { server.stop(); }

    // The certificate must be on disk before the client is given its path, and the server must run
    // before address() can tell its port.
    void SetUp() override {
        certificate.writePem(temp.path / "ca.pem");
        server.routes().Get(R"(/app_assets/v1/Android/(\w+))", [this](const httplib::Request& req, auto& res) {
            // Handlers run on the server's threads while the test reads the same containers.
            std::lock_guard lock(mutex);
            std::string name = req.matches[1];
            // Noted before the lookup, so a request that ends in 404 counts as well.
            requested.push_back(name);
            auto found = served.find(name);
            if (found == served.end()) {
                res.status = 404;
                return;
            }
            res.set_content(found->second, "application/zip");
        });
        server.start();
        http = std::make_shared<engine::HttpClient>(engine, engine::HttpSettings{.caFile = temp.path / "ca.pem"});
        engine.provide(http);
        engine.provide(std::make_shared<engine::BundleCache>(engine, http, temp.path / "cache"));
        AppSetting::webBundleUrl = address();
        AppSetting::webBundleProtocol = 1;
        // Not a first access in the settings' sense; with this value success ends in OnClickInit.
        AppSetting::appData = std::make_unique<AppDataAsset::AppData>();
        AppSetting::appData->appFirstAccess = false;
        AssetBundleUtil::SetBundleVersion(1);
        engine.scenes().define("TitleScene", [](engine::Scene&) {});
        // The builder runs when the scene is loaded and copies list then, so a test must fill it
        // before open().
        engine.scenes().define("LoadAssetBundleScene", [this](engine::Scene& scene) {
            auto& manager = scene.root().addChild("AssetBundleManager");
            manager.setTag("AssetBundleManager");
            manager.add<AssetBundleUtil>().assetBundleRootPathArray = list;
            manager.add<AssetBundleController>()._errorCanvas = errorPanel();
            scene.root().addChild("CanvasPanel").add<HandOff>();
        });
    }

    // Without a scheme, which the protocol setting adds. The port changes from run to run.
    std::string address() const { return "localhost:" + std::to_string(server.port()) + "/app_assets/v1"; }

    // Bundles are asked for in lower case, so "Fortune" is stored as "fortune".
    void serve(const std::vector<std::string>& names) {
        std::lock_guard lock(mutex);
        for (const std::string& name : names) served[lowerCase(name)] = bundleBytes(temp.path, name);
    }
    static std::string lowerCase(std::string text) {
        // tolower is undefined for negative values, which a plain char can hold; hence the cast.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }
    // A copy made under the lock, so that the caller can compare it while the server goes on.
    std::vector<std::string> requests() {
        std::lock_guard lock(mutex);
        return requested;
    }

    // The frame after load gives the new scene a first turn before a test looks at it.
    void open() {
        engine.scenes().load("LoadAssetBundleScene");
        engine.frame(1.0 / 30);
    }
    HandOff* handOff() const {
        engine::Object* panel = engine.scenes().find("CanvasPanel");
        return panel ? panel->get<HandOff>() : nullptr;
    }
    bool handedOver() const { return handOff() && handOff()->starts + handOff()->inits > 0; }
    engine::Object* errorShown() const { return engine.scenes().find("ErrorCanvasPanel"); }
    // Needs a living controller; after its manager is destroyed there is no instance to follow.
    AssetBundleUtil& util() const { return *AssetBundleController::instance()->util(); }
    // Until the hand-off or the error panel.
    bool settle() {
        // Either outcome ends the wait, so a test has to check afterwards which one it was.
        return nettest::pump(engine, [&] { return handedOver() || errorShown(); });
    }

    // Members are destroyed in reverse order, so the folder with the certificate and the cache
    // goes after the engine that uses it.
    nettest::TempFolder temp;
    nettest::Certificate certificate{"DNS:localhost,IP:127.0.0.1"};
    nettest::TestServer server{certificate};
    // Guards served and requested. list needs no lock, since the server does not touch it.
    std::mutex mutex;
    std::map<std::string, std::string> served;
    std::vector<std::string> requested;
    std::vector<std::string> list;
    // Mutable because the const helpers look objects up through it.
    mutable engine::Engine engine;
    std::shared_ptr<engine::HttpClient> http;
};

// Follows one good load from the requests to the hand-off, then tries the lookups of the loaded
// bundles, including names that do not exist.
TEST_F(BundleLoaderTest, LoadsTheListInOrderThenHandsOverAndLooksAssetsUp) {
    list = {"Fortune", "TopMenu", "Audio"};
    serve(list);
    open();
    ASSERT_TRUE(settle());
    // The order of arrival matches the list, which shows that the bundles are fetched in its
    // order.
    EXPECT_EQ(requests(), (std::vector<std::string>{"fortune", "topmenu", "audio"}));
    EXPECT_EQ(handOff()->inits, 1);  // a new user
    EXPECT_EQ(handOff()->starts, 0);
    EXPECT_FALSE(errorShown());
    EXPECT_EQ(util().GetLoadComplitedCount(), 3);
    EXPECT_EQ(AssetBundleController::instance()->GetProgress(), 1.f);

    // Sprites come from the bundle's table, undecoded; a missing asset or bundle gives none.
    engine::Sprite bg = AssetBundleController::instance()->GetBundleSprite("Fortune", "bg");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg.size(), (engine::Vec2{1080, 1920}));
    EXPECT_FALSE(AssetBundleController::instance()->GetBundleSprite("Fortune", "nothing"));
    EXPECT_FALSE(AssetBundleController::instance()->GetBundleSprite("Lounge", "bg"));
    EXPECT_FALSE(AssetBundleController::instance()->GetBundleSprite("Fortune", ""));

    // A loaded bundle sets the sprite within the call; an empty name leaves the image alone.
    auto& image = engine.scenes().active()->root().addChild("Picture").add<engine::Image>();
    AssetBundleController::instance()->LoadSprite("Fortune", &image, "bg");
    EXPECT_EQ(image.sprite.name(), "bg");
    AssetBundleController::instance()->LoadSprite("Fortune", &image, "");
    EXPECT_EQ(image.sprite.name(), "bg");
    // A bundle that lacks the asset leaves no sprite.
    AssetBundleController::instance()->LoadSprite("Fortune", &image, "nothing");
    EXPECT_FALSE(image.sprite);

    // A bundle not on the list is fetched when asked for, and counted.
    serve({"Lounge"});
    image.sprite = bg;
    AssetBundleController::instance()->LoadSprite("Lounge", &image, "bg");
    // No frame has run since the call, so the image still has its old sprite. It changes only once
    // the bundle has arrived.
    EXPECT_EQ(image.sprite, bg);
    // Three from the list and the one fetched on demand.
    ASSERT_TRUE(nettest::pump(engine, [&] { return util().GetLoadComplitedCount() == 4; }));
    EXPECT_EQ(image.sprite.name(), "bg");
    // Both bundles call their sprite "bg", so the name alone would not prove that the image was
    // changed.
    EXPECT_NE(image.sprite, bg);
}

// Tries a failure early in the list and one at its very end, where nothing is left to stop.
TEST_F(BundleLoaderTest, TheFirstFailureStopsTheRestAndOpensTheErrorPanel) {
    for (int failing : {3, 14}) {
        SCOPED_TRACE(failing);
        list.clear();
        // The number of the failing one is part of the names, as in B3x1 and B14x1, so the second
        // pass cannot find bundles the first has cached.
        for (int i = 1; i <= 14; ++i) list.push_back("B" + std::to_string(failing) + "x" + std::to_string(i));
        std::vector<std::string> good(list);
        // The list counts from 1, the vector from 0: for 3 the entry at index 2 is left off the
        // server.
        good.erase(good.begin() + (failing - 1));
        serve(good);
        // The manager of the first pass outlives its scene, and a new one would remove itself
        // while it is there. The frame below lets the removal take effect.
        if (engine::Object* old = engine.scenes().find("AssetBundleManager")) old->destroy();
        {
            std::lock_guard lock(mutex);
            requested.clear();
        }
        engine.frame(1.0 / 30);
        open();
        ASSERT_TRUE(settle());
        EXPECT_TRUE(errorShown());
        EXPECT_FALSE(handedOver());
        // The failed bundle is counted too: for 3, two loaded and one failed.
        EXPECT_EQ(util().GetLoadComplitedCount(), failing);
        EXPECT_EQ(AssetBundleController::instance()->GetLoadBundleCount(), 14);
        EXPECT_TRUE(util().GetError());
        // Further frames would bring out a request that was merely late.
        nettest::frames(engine, 10);
        EXPECT_EQ(requests().size(), static_cast<std::size_t>(failing));
    }
}

// With nothing to load there is nothing to wait for. First access is set to true here, so this is
// also the test of the other hand-off, OnClickStart.
TEST_F(BundleLoaderTest, AnEmptyListIsCompleteAtOnce) {
    AppSetting::appData = std::make_unique<AppDataAsset::AppData>();
    AppSetting::appData->appFirstAccess = true;
    open();
    nettest::frames(engine, 2);
    ASSERT_TRUE(handOff());
    EXPECT_EQ(handOff()->starts, 1);
    EXPECT_TRUE(requests().empty());
}

// Loads the same two bundles three times: from the server, from the cache under the same version,
// and from the server again under a new one.
TEST_F(BundleLoaderTest, ACachedBundleIsTakenFromTheCacheUntilTheContentChanges) {
    list = {"Fortune", "Start"};
    serve(list);
    open();
    ASSERT_TRUE(settle());
    EXPECT_EQ(requests().size(), 2u);

    // The title drops the manager; the next visit loads the same content from the cache.
    engine.scenes().find("AssetBundleManager")->destroy();
    engine.scenes().load("TitleScene");
    engine.frame(1.0 / 30);
    // Destroying the manager clears the instance, so the next scene makes a new controller whose
    // bundles must come from the cache.
    EXPECT_FALSE(AssetBundleController::instance());
    open();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(handedOver());
    EXPECT_EQ(requests().size(), 2u);
    EXPECT_TRUE(AssetBundleController::instance()->GetBundleSprite("Start", "bg"));

    // New content has a new stamp, and so a new version.
    EXPECT_NE(AssetBundleUtil::VersionOfStamp("ed87cf6952bbb8b3630566d5cd3463a6\n"),
              AssetBundleUtil::VersionOfStamp("0d87cf6952bbb8b3630566d5cd3463a6"));
    // Without a stamp the version falls back to 1, the one SetUp starts with.
    EXPECT_EQ(AssetBundleUtil::VersionOfStamp(""), 1);
    AssetBundleUtil::SetBundleVersion(AssetBundleUtil::VersionOfStamp("ed87cf6952bbb8b3630566d5cd3463a6"));
    engine.scenes().find("AssetBundleManager")->destroy();
    engine.frame(1.0 / 30);
    open();
    ASSERT_TRUE(settle());
    // Two more requests: the cached copies belong to the old version and are not used for the new
    // one, although the names are the same.
    EXPECT_EQ(requests().size(), 4u);
}

// The scene is opened twice without destroying the first manager, which lives on. The second must
// go and leave the instance pointing at the first.
TEST_F(BundleLoaderTest, ASecondManagerRemovesItself) {
    open();
    engine::Object* first = engine.scenes().find("AssetBundleManager");
    AssetBundleController* controller = AssetBundleController::instance();
    open();
    nettest::frames(engine, 2);
    EXPECT_EQ(engine.scenes().findAllWithTag("AssetBundleManager"), std::vector<engine::Object*>{first});
    EXPECT_EQ(AssetBundleController::instance(), controller);
}

TEST_F(BundleLoaderTest, RetryLoadsFromTheEditedAddressAndAnEmptyOneKeepsThePanel) {
    list = {"Fortune"};
    serve(list);
    // The server has no route under this path, so the first load ends in the error panel.
    AppSetting::webBundleUrl = "localhost:" + std::to_string(server.port()) + "/elsewhere";
    open();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(errorShown());
    engine.frame(1.0 / 30);
    auto* retry = engine.scenes().find("Retry")->get<BundleRetry>();
    auto* field = engine.scenes().find("Url")->get<engine::InputField>();
    auto* choice = engine.scenes().find("Protocol")->get<engine::Dropdown>();
    // The panel was built with an empty field, so what it shows now was filled in from the
    // settings.
    EXPECT_EQ(field->text(), AppSetting::webBundleUrl);
    EXPECT_EQ(choice->value(), 1);

    // Without an address: the error text, and the panel back in view.
    field->setText("");
    retry->OnClick();
    // Gives the panel time to come back into view; an alpha of 1 below shows that it is fully
    // there again.
    nettest::frames(engine, 12);
    EXPECT_TRUE(retry->errorText->activeSelf());
    ASSERT_TRUE(errorShown());
    EXPECT_EQ(errorShown()->get<engine::CanvasGroup>()->alpha, 1.f);
    EXPECT_FALSE(handedOver());

    field->setText(address());
    retry->OnClick();
    ASSERT_TRUE(nettest::pump(engine, [&] { return handedOver(); }));
    // The retry stores the edited address in the settings, where the new load takes it from.
    EXPECT_EQ(AppSetting::webBundleUrl, address());
    EXPECT_EQ(AppSetting::webBundleProtocol, 1);
    EXPECT_EQ(requests().back(), "fortune");
    EXPECT_FALSE(errorShown());
}

TEST_F(BundleLoaderTest, RetryOverHttpAndCloseBackToTheTitle) {
    list = {"Fortune"};
    AppSetting::webBundleUrl = "localhost:" + std::to_string(server.port()) + "/elsewhere";
    open();
    ASSERT_TRUE(settle());
    engine.frame(1.0 / 30);
    engine.scenes().find("Protocol")->get<engine::Dropdown>()->setValue(0);
    // Nothing is expected to listen on port 1, so this load fails as well, this time without a
    // server's answer.
    engine.scenes().find("Url")->get<engine::InputField>()->setText("localhost:1/app_assets/v1");
    engine.scenes().find("Retry")->get<BundleRetry>()->OnClick();
    // Refers to the controller that failed first and turns false when that one is destroyed.
    // Without it the wait could end at once, as the old error and its panel are still there.
    engine::Ref<AssetBundleController> failed(AssetBundleController::instance());
    auto again = [&] { return !failed && AssetBundleController::instance() && util().GetError() && errorShown(); };
    ASSERT_TRUE(nettest::pump(engine, again));
    engine.frame(1.0 / 30);
    EXPECT_EQ(AppSetting::webBundleProtocol, 2);
    // Protocol 2 gives the http scheme; the platform folder and the lower-case bundle name follow
    // the address.
    EXPECT_EQ(util().addressOf("Fortune"), "http://localhost:1/app_assets/v1/Android/fortune");

    auto* close = engine.scenes().find("Close")->get<BundleClose>();
    // Pressed twice in a row: the second press must not disturb the way back to the title.
    close->OnClick();
    close->OnClick();
    nettest::frames(engine, 12);
    EXPECT_EQ(engine.scenes().active()->name(), "TitleScene");
    EXPECT_FALSE(engine.scenes().find("AssetBundleManager"));
    EXPECT_FALSE(AssetBundleController::instance());
}

TEST_F(BundleLoaderTest, AMissingLocalBundleIsAFailure) {
    fs::create_directories(temp.path / "local" / "Android");
    // Only the first bundle is put in the folder, under the same platform folder and lower-case
    // name as on the server.
    std::ofstream(temp.path / "local" / "Android" / "fortune", std::ios::binary) << bundleBytes(temp.path, "Fortune");
    AppSetting::webBundleUrl = (temp.path / "local").string();
    AppSetting::webBundleProtocol = 0;
    list = {"Fortune", "Start"};
    open();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(errorShown());
    // As with the server, the bundle that failed is counted. The one loaded before it stays
    // usable, as the next check shows.
    EXPECT_EQ(util().GetLoadComplitedCount(), 2);
    EXPECT_TRUE(util().GetBundleSprite("Fortune", "bg"));
    // A local folder must not fall back to the network, not even for the bundle it lacks.
    EXPECT_TRUE(requests().empty());
}

}  // namespace
