#include "home/startup/TitleMain.h"
#include "startup/StartupTest.h"

namespace startuptest {
namespace {

class TitleTest : public StartupTest {
protected:
    // Taps the title anywhere but on its backup button.
    void tapTitle() { tap(engine::Vec2{0, 200}); }
};

// Taps before 0.55 s do nothing; from then on a good reply leads a new user to the terms and a registered one to
// the download, and every visit is stamped and saved.
TEST_F(TitleTest, AGoodVersionLeadsOnByTheUsersRegistration) {
    for (bool registered : {false, true}) {
        SCOPED_TRACE(registered);
        AppSetting::appData->appFirstAccess = registered;
        AppSetting::TOSScene = false;  // the terms of the round before would call for the return panel
        answer("/api/app/version", {200, R"({"status":true,"os":"Android","version":"1.0.0"})"});
        asked.clear();
        load("TitleScene");
        tapTitle();
        frames(3);
        EXPECT_TRUE(requests().empty());
        EXPECT_EQ(active(), "TitleScene");

        seconds(0.5);
        tapTitle();
        frames(3);
        ASSERT_EQ(requests().size(), 1u);
        EXPECT_EQ(requests()[0], "/api/app/version");
        EXPECT_EQ(forms.back().find("os")->second, "Android");
        EXPECT_EQ(forms.back().find("version")->second, "1.0.0");
        EXPECT_EQ(active(), registered ? "LoadAssetBundleScene" : "TOSScene");
        EXPECT_TRUE(AppSetting::appData->appLastAccess.starts_with("2027/01/04 09:00:0"))
            << AppSetting::appData->appLastAccess;
        auto* store = engine.service<engine::KeyValueStore>();
        EXPECT_TRUE(store->hasKey("appData"));
        engine.scenes().load("TopMenuScene");
        frames(2);
    }
}

// A failed request, a refusal and a reply that cannot be read each leave the user on the title with a dialog.
TEST_F(TitleTest, AFailedCheckShowsWhyAndStays) {
    struct Case {
        Answer reply;
        const char* title;
    };
    const Case cases[] = {
        {{500, "broken"}, "ネットワークエラー"},
        {{200, R"({"status":false,"os":"Android","version":"0.9.0"})"}, "バージョンエラー"},
        {{200, "<html>not json</html>"}, "ネットワークエラー"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        clearDialogs();
        answer("/api/app/version", c.reply);
        load("TitleScene");
        seconds(0.6);
        tapTitle();
        frames(3);
        EXPECT_EQ(active(), "TitleScene");
        EXPECT_EQ(dialogName(), "DialogWebError");
        EXPECT_EQ(dialogText("Text1"), c.title);
        EXPECT_FALSE(find("StartImage"));
        EXPECT_TRUE(find("CheckText"));
    }
}

// The logo moves on by itself after six seconds, or at a tap once the first second has passed.
TEST_F(TitleTest, TheLogoWaitsASecondForATap) {
    load("LogoScene");
    tap(engine::Vec2{});
    EXPECT_EQ(active(), "LogoScene");
    seconds(1);
    tap(engine::Vec2{});
    EXPECT_EQ(active(), "TitleScene");

    load("LogoScene");
    seconds(5.8);
    EXPECT_EQ(active(), "LogoScene");
    seconds(0.3);
    EXPECT_EQ(active(), "TitleScene");
}

// Back from the terms, the title shows its return panel once.
TEST_F(TitleTest, TheReturnPanelShowsOnceAfterTheTerms) {
    AppSetting::TOSScene = true;
    load("TitleScene");
    EXPECT_TRUE(find("ReturnPanel"));
    EXPECT_FALSE(find("MainPanel"));
    load("TitleScene");
    EXPECT_FALSE(find("ReturnPanel"));
    EXPECT_TRUE(find("MainPanel"));
}

}  // namespace
}  // namespace startuptest
