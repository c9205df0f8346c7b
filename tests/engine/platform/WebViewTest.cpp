/*
 * Runs a WebView against a handful of pages held in memory instead of a network. The fixture
 * provides a WebPages callback that answers from kSite and notes each address in asked, while the
 * view's own callback fills loaded. Tests load an address, let a few frames pass, then compare
 * those two lists and look for captions on the screen. Links, going back, refused addresses,
 * failed requests and scrolling are covered this way.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/services/WebView.h"

using namespace engine;
using namespace platform_test;

namespace {

// A small site: a news page that links to an article, which links back, and a style sheet.
const std::map<std::string, std::string> kSite = {
    {"https://site.test/news/",
     R"html(<html><head><title>お知らせ</title><link rel="stylesheet" href="/site.css"></head>
        <body><h1>お知らせ</h1><p class="lead">新しいカードゲームが遊べます。</p>
        <p><a href="first.html">記事を読む</a></p><p><a href="javascript:alert(1)">危ないリンク</a></p></body></html>)html"},
    {"https://site.test/news/first.html",
     R"html(<html><head><title>記事</title></head><body><p>スピードが登場しました。</p>
        <a href="/news/">一覧へ戻る</a></body></html>)html"},
    {"https://site.test/long",
     "<html><body><p style=\"margin-top:200px\">一行目</p><div "
     "style=\"height:2000px\"></div><p>最後の行</p></body></html>"},
    {"https://site.test/site.css", "body { margin: 16px; } .lead { color: #D9B65D; }"},
};

class WebViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::resetErrorCount();
        // The address is noted before the lookup, so requests that end in a 404 appear in asked
        // too. done is called before this callback returns, so no test waits on a real transfer.
        engine.provide(std::make_shared<WebPages>(WebPages{[this](const std::string& url, auto done) {
            asked.push_back(url);
            auto it = kSite.find(url);
            done(it == kSite.end() ? WebResponse{404, "", ""} : WebResponse{200, it->second, ""});
        }}));
        // view is set only when the builder runs, which happens in the frame below; init and the
        // calls after it must not move above that frame.
        engine.scenes().define("Main", [this](Scene& s) { view = &s.root().addChild("Holder").add<WebView>(); });
        engine.scenes().load("Main");
        engine.frame(1.0 / 30);
        view->init([this](const std::string& url) { loaded.push_back(url); });
        view->setMargins(50, 400, 50, 50);
        view->setVisibility(true);
    }
    // Also covers the failure test: a refused address or a 404 must end in an error page, not in a
    // logged engine error.
    void TearDown() override { EXPECT_EQ(Log::errorCount(), 0); }

    // Gives the view five frames to take in a page and lay it out before anything is looked up on
    // the screen.
    void settle() {
        for (int i = 0; i < 5; ++i) engine.frame(1.0 / 30);
    }

    Engine engine;
    WebView* view = nullptr;
    std::vector<std::string> asked, loaded;
};

TEST_F(WebViewTest, FollowsALinkAndGoesBack) {
    view->loadURL("https://site.test/news/");
    settle();
    EXPECT_EQ(view->title(), "お知らせ");
    EXPECT_EQ(loaded, (std::vector<std::string>{"https://site.test/news/"}));
    // The style sheet goes through the same provider as the page, but only the page itself is
    // reported to the loaded callback.
    EXPECT_EQ(asked, (std::vector<std::string>{"https://site.test/news/", "https://site.test/site.css"}));
    auto lead = findCaption(engine, "新しいカードゲーム");
    ASSERT_TRUE(lead);
    EXPECT_TRUE(view->area().contains(lead->centre()));

    ASSERT_TRUE(tapCaption(engine, "危ないリンク"));  // only web addresses are followed
    settle();
    EXPECT_EQ(view->url(), "https://site.test/news/");

    ASSERT_TRUE(tapCaption(engine, "記事を読む"));
    settle();
    EXPECT_EQ(view->url(), "https://site.test/news/first.html");
    EXPECT_TRUE(findCaption(engine, "スピードが登場しました"));
    EXPECT_TRUE(view->canGoBack());

    view->goBack();
    settle();
    EXPECT_EQ(view->url(), "https://site.test/news/");
    EXPECT_TRUE(findCaption(engine, "新しいカードゲーム"));
    EXPECT_FALSE(view->canGoBack());
    // Going back reports the page again, so the list holds news, article, news. The javascript
    // link added nothing.
    EXPECT_EQ(loaded.size(), 3u);
}

TEST_F(WebViewTest, ShowsOnlyWebAddressesAndAnErrorPageForFailures) {
    view->loadURL("file:///etc/passwd");
    settle();
    // The address is refused before the provider is asked, so nothing outside the web ever reaches
    // it.
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(findCaption(engine, "ページを表示できませんでした"));

    view->loadURL("https://site.test/missing");
    settle();
    EXPECT_EQ(asked, (std::vector<std::string>{"https://site.test/missing"}));
    EXPECT_TRUE(findCaption(engine, "HTTP 404"));
    // The error page does not count as a loaded page, so the callback stays silent for both
    // addresses.
    EXPECT_TRUE(loaded.empty());

    view->setVisibility(false);
    EXPECT_FALSE(findCaption(engine, "ページを表示できませんでした"));
}

// The wheel rolled towards the user and a finger pushing up both bring the rest of the page into view.
TEST_F(WebViewTest, TheWheelAndTheFingerScrollThePage) {
    view->loadURL("https://site.test/long");
    settle();
    Vec2 middle = view->area().centre();
    ASSERT_TRUE(findCaption(engine, "一行目"));
    float top = findCaption(engine, "一行目")->y;
    // y grows upwards here, so content that scrolls up the screen gets a larger y; the check below
    // relies on that.
    engine.input().push({.kind = InputEvent::Wheel, .position = middle, .delta = {0, -1}});
    engine.frame(1.0 / 30);
    ASSERT_TRUE(findCaption(engine, "一行目"));
    EXPECT_GT(findCaption(engine, "一行目")->y, top);

    engine.input().push({.kind = InputEvent::PointerDown, .pointer = 1, .position = middle});
    // 6000 is far more than the page's length of a little over 2000, so the scroll must be clamped
    // for the last line to stay in view.
    engine.input().push(
        {.kind = InputEvent::PointerMove, .pointer = 1, .position = middle + Vec2{0, 6000}, .delta = {0, 6000}});
    engine.input().push({.kind = InputEvent::PointerUp, .pointer = 1, .position = middle + Vec2{0, 6000}});
    engine.frame(1.0 / 30);
    EXPECT_FALSE(findCaption(engine, "一行目"));
    EXPECT_TRUE(findCaption(engine, "最後の行"));  // and no further than the page's end
}

}  // namespace
