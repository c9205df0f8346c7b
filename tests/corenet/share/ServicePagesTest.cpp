/*
 * Checks the addresses that the settings and news pages are opened with, in the app's own web view
 * and in the external browser. SetUp replaces page loading with a function that records each
 * address, and defines a scene whose two page objects start inactive. A test sets the account
 * first and then calls open(), because the address is made when the object wakes up. Site, account
 * and browser opener are process-wide and are put back in TearDown.
 */
#include "core/ui/share/ServicePages.h"

#include <gtest/gtest.h>

#include "core/net/ServiceHosts.h"
#include "core/state/AppSetting.h"
#include "core/ui/share/ServiceWebView.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/services/Browser.h"
#include "engine/services/WebView.h"
#include "engine/store/LogCapture.h"

using namespace engine;

namespace {

class ServicePagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ServiceHosts::active.site = "site.example:8443";
        // The answer is given at once, inside the call, and is the same page for every address, so
        // no network is involved.
        engine.provide(std::make_shared<WebPages>(WebPages{[this](const std::string& url, auto done) {
            fetched.push_back(url);
            done(WebResponse{.status = 200, .body = "<html><body><p>page</p></body></html>"});
        }}));
        engine.scenes().define("Settings", [](Scene& scene) {
            auto& help = scene.root().addChild("Help");
            // If the object were active from the start, its page would be requested during SetUp,
            // before the test has set an account.
            help.setActive(false);
            help.add<HelpWebView>();
            auto& info = scene.root().addChild("Info");
            info.setActive(false);
            info.add<InfoWebView>();
        });
        engine.scenes().load("Settings");
        engine.frame(1.0 / 30);
    }
    void TearDown() override {
        // The opener set by a test refers to a vector local to that test, which is gone by now, so
        // it must not stay installed.
        setBrowserOpener({});
        AppSetting::ResetProcessState();
        ServiceHosts::active = {};
        EXPECT_EQ(Log::errorCount(), 0) << log.all();
    }
    template <typename T>
    T& open(const char* name) {
        // When the scene's own lookup finds nothing, the root is asked instead. The name has to be
        // one that SetUp defined, since the result is used directly.
        Object* object = engine.scenes().active()->find(name);
        if (!object) object = engine.scenes().active()->root().find(name);
        object->setActive(true);
        for (int i = 0; i < 3; ++i) engine.frame(1.0 / 30);
        return *object->get<T>();
    }

    LogCapture log;
    Engine engine;
    std::vector<std::string> fetched;
};

TEST_F(ServicePagesTest, TheSettingsPageCarriesTheAccountAsOneValue) {
    // Unescaped, the ampersand would begin a second parameter and the hash would cut the address
    // off. Encoded as %26 and %23, they stay part of the one value.
    AppSetting::Account = "MRN 1&next=/evil#x";
    auto& help = open<HelpWebView>("Help");
    ASSERT_TRUE(help.webViewObject);
    const std::string page = "https://site.example:8443/settings/?account=MRN%201%26next%3D%2Fevil%23x";
    EXPECT_EQ(help.webViewObject->url(), page);
    EXPECT_EQ(fetched.at(0), page);
    EXPECT_NE(log.all().find("CallOnLoaded[" + page + "]"), std::string::npos) << log.all();
    // The view lies over the screen, 50 units in from three edges and 400 from the top.
    Rect area = help.webViewObject->area();
    // The width is 1080 - 2 × 50 = 980, and the height is 1920 - 400 - 50 = 1470.
    EXPECT_FLOAT_EQ(area.width, 1080 - 100);
    EXPECT_FLOAT_EQ(area.height, 1920 - 450);
    EXPECT_TRUE(help.webViewObject->visible());
    EXPECT_EQ(help.webViewObject->object().name(), "WebViewObject");

    help.WebViewObjectDestroy();
    engine.frame(1.0 / 30);
    EXPECT_FALSE(help.webViewObject);
    help.OnClickBackButton();  // harmless once the view is gone
}

TEST_F(ServicePagesTest, TheNewsPageAndTheBackKey) {
    AppSetting::Account = "";
    auto& info = open<InfoWebView>("Info");
    ASSERT_TRUE(info.webViewObject);
    EXPECT_EQ(info.webViewObject->url(), "https://site.example:8443/news/");
    // A second page gives the view something to go back to. The key is only queued by push and
    // takes effect in the next frame.
    info.webViewObject->loadURL("https://site.example:8443/news/2");
    engine.frame(1.0 / 30);
    ASSERT_TRUE(info.webViewObject->canGoBack());
    engine.input().push({.kind = InputEvent::KeyDown, .key = Key::Escape});
    engine.frame(1.0 / 30);
    EXPECT_EQ(info.webViewObject->url(), "https://site.example:8443/news/");

    // The settings page before the account is known asks with an empty one.
    auto& help = open<HelpWebView>("Help");
    EXPECT_EQ(help.webViewObject->url(), "https://site.example:8443/settings/?account=");
}

TEST_F(ServicePagesTest, TheBrowserGetsTheNewsPageForTheAccount) {
    std::vector<std::string> opened;
    setBrowserOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // The semicolon and the spaces are encoded, while the hyphen and the tilde are unreserved and
    // stay, so the opener receives one unbroken address.
    EXPECT_TRUE(ServicePages::OpenNewsInBrowser("a b;rm -rf ~"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://site.example:8443/news/?account=a%20b%3Brm%20-rf%20~"});
    EXPECT_EQ(ServicePages::TopPage(), "https://site.example:8443/");
}

}  // namespace
