#include <string>

#include "engine/motion/CutoutFade.h"
#include "engine/ui/CanvasGroup.h"
#include "home/startup/LABMain.h"
#include "scenes/Kit.h"
#include "startup/StartupTest.h"

namespace startuptest {
namespace {

class TermsTest : public StartupTest {};

// Agreeing stores and saves the agreement at once, then asks about the download; cancelling goes back to the
// title, which shows its return panel.
TEST_F(TermsTest, AgreementIsStoredBeforeTheDownloadQuestion) {
    load("TOSScene");
    EXPECT_TRUE(AppSetting::TOSScene);
    ASSERT_TRUE(find("AgreeButton"));
    tap("AgreeButton");
    EXPECT_TRUE(AppSetting::appData->appTOSAccess);
    EXPECT_NE(engine.service<engine::KeyValueStore>()->getString("appData").find(R"("appTOSAccess":true)"),
              std::string::npos);
    seconds(0.5);
    EXPECT_FALSE(find("Step1"));
    ASSERT_EQ(dialogName(), "DialogBaseLoad");
    EXPECT_EQ(dialogText("Text2"),
              "アプリに必要なデータをダウンロードします。\nサイズ：120 MB\n\nダウンロードしますか？");

    tap("CancelButton");
    frames(8);
    EXPECT_EQ(active(), "TitleScene");
    EXPECT_TRUE(find("ReturnPanel"));
    EXPECT_TRUE(AppSetting::appData->appTOSAccess);
}

// A user who agreed before is asked only about the download, and bundles from a local folder need no question.
TEST_F(TermsTest, WhatIsAskedDependsOnAgreementAndSource) {
    struct Case {
        bool agreed;
        int protocol;
        bool terms, question;
    };
    const Case cases[] = {{true, 1, false, true}, {true, 0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protocol);
        clearDialogs();
        AppSetting::appData->appTOSAccess = c.agreed;
        AppSetting::webBundleProtocol = c.protocol;
        load("TOSScene");
        frames(2);
        EXPECT_EQ(find("Step1") != nullptr, c.terms);
        EXPECT_EQ(dialogName() == "DialogBaseLoad", c.question);
        EXPECT_EQ(active(), c.question ? "TOSScene" : "LoadAssetBundleScene");
        AppSetting::webBundleProtocol = 1;
        engine.scenes().load("TopMenuScene");
        frames(2);
    }
}

// Once the bundles are loaded, a registered user is greeted on the birthday and sent to the hub on other days; a
// new user hears the story.
TEST_F(TermsTest, TheHandOffGreetsOnTheBirthdayOnly) {
    bundleManager();
    engine.scenes().define("Loaded", [](engine::Scene& scene) {
        kit::Node canvas = kit::screen(scene, Backdrop::None);
        kit::Node panel = kit::group(canvas, "CanvasPanel");
        kit::group(panel, "MainPanel");
        panel.add<LABMain>().fadeCanvas = &kit::fadeOf(scene);
    });
    struct Case {
        const char* birthday;
        bool registered;
        const char* next;
    };
    const Case cases[] = {
        {"2003/01/04 00:00:00", true, "BirthdayScene"},
        {"2003/01/05 00:00:00", true, "TopMenuScene"},
        {"2004/02/29 00:00:00", true, "TopMenuScene"},
        {"2003/01/04 00:00:00", false, "StoryScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.birthday);
        AppSetting::appData->userBirthDay = c.birthday;
        load("Loaded");
        auto* main = find("CanvasPanel")->get<LABMain>();
        if (c.registered)
            main->OnClickStart();
        else
            main->OnClickInit();
        seconds(0.7);
        EXPECT_EQ(active(), c.next);
    }
}

}  // namespace
}  // namespace startuptest
