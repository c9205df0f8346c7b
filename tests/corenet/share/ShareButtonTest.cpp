/*
 * Presses the share button in two scenes and checks what the share sheet receives. Both scenes are
 * built alike, so only the scene's name can decide whether today's or tomorrow's reading is
 * shared. The expected texts are made with ShareText from the same site, nickname and character
 * name that SetUp and the tests put into the app-wide state.
 */
#include "core/ui/share/ShareButton.h"

#include <gtest/gtest.h>

#include <set>

#include "core/net/ServiceHosts.h"
#include "core/state/AppSetting.h"
#include "core/ui/share/ShareText.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/services/ShareSheet.h"
#include "engine/store/LogCapture.h"

using namespace engine;

namespace {

class ShareButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ServiceHosts::active.site = "site.example";
        // The test keeps its own share of the sheet so that press() can read what the button
        // handed over.
        sheet = std::make_shared<ShareSheet>(engine);
        engine.provide(sheet);
        AppSetting::appData = std::make_unique<AppDataAsset::AppData>();
        AppSetting::charList = std::make_unique<CharListAsset::CharList>();
        AppSetting::charList->charData.resize(22);
        // The main character is number 3, so this name has to turn up in the shared texts.
        AppSetting::charList->charData[3].name = "ルイ";
        AppSetting::mainCharId = 3;
        for (const char* name : {"FortuneScene", "FortuneTomorrowScene"})
            engine.scenes().define(name, [](Scene& scene) { scene.root().addChild("Share").add<ShareButton>(); });
    }
    void TearDown() override {
        AppSetting::ResetProcessState();
        ServiceHosts::active = {};
        EXPECT_EQ(Log::errorCount(), 0) << log.all();
    }

    // Presses the share button of that scene; what the sheet was given, if anything.
    std::optional<ShareContent> press(const std::string& sceneName) {
        // The scene is loaded only if it is not already the active one, so repeated presses use
        // the same button.
        if (!engine.scenes().active() || engine.scenes().active()->name() != sceneName) {
            engine.scenes().load(sceneName);
            engine.frame(1.0 / 30);
        }
        engine.scenes().active()->find("Share")->get<ShareButton>()->OnClick();
        // The content is taken before the sheet is closed, and the sheet is closed so that the
        // next press does not find it still open.
        auto shared = sheet->lastShare();
        sheet->close();
        return shared;
    }
    static void read(FortuneWebRequestDataAsset::FortuneWebRequestData& reading, int level) {
        reading.status = true;
        reading.result.levelId = level;
    }

    LogCapture log;
    Engine engine;
    std::shared_ptr<ShareSheet> sheet;
};

TEST_F(ShareButtonTest, TheDailyReadingIsSharedWithATextOfItsLevel) {
    // This nickname looks like a tag around a placeholder. It must come out unchanged, neither
    // stripped nor filled in.
    AppSetting::appData->userNickName = "<b>~~char~~</b>";
    read(AppSetting::appData->FortuneResult, 1);
    // Tomorrow's level differs from today's, so sharing the wrong reading would show up in the
    // texts.
    read(AppSetting::appData->FortuneTomorrowResult, 5);

    std::set<std::string> texts;
    // If the four texts are picked evenly at random, the chance that forty presses miss one of
    // them is about 4 × 0.75^40, or 0.00004.
    for (int press_ = 0; press_ < 40; ++press_) {
        auto shared = press("FortuneScene");
        ASSERT_TRUE(shared);
        EXPECT_EQ(shared->subject, "ミラノワ");
        EXPECT_EQ(shared->url, "https://site.example/");
        texts.insert(shared->text);
    }
    // Each of the four texts of the level comes up, and every one greets with the nickname as it was typed.
    std::set<std::string> expected;
    ShareText all("site.example");
    for (const auto& text : all.todayComment[0]) expected.insert(ShareText::Fill(text, "<b>~~char~~</b>", "ルイ"));
    EXPECT_EQ(texts, expected);
    for (const auto& text : texts) {
        EXPECT_TRUE(text.starts_with("ミラノワが\n今日の<b>~~char~~</b>を占ったよ\n【結果】とてもわるい\n💛\n")) << text;
        EXPECT_NE(text.find("ルイがおまじないをかけてくれました。\nsite.example  #ミラワ"), std::string::npos) << text;
    }
}

TEST_F(ShareButtonTest, AnyOtherSceneSharesTheTomorrowReading) {
    read(AppSetting::appData->FortuneResult, 1);
    read(AppSetting::appData->FortuneTomorrowResult, 4);
    AppSetting::appData->userNickName = "ケン";
    std::set<std::string> allowed;
    ShareText all("site.example");
    // Levels count from 1 and the lists from 0, so level 4 is at index 3. Ten presses need not
    // bring up every text, so each one is only checked for being among those allowed.
    for (const auto& text : all.tomorrowComment[3]) allowed.insert(ShareText::Fill(text, "ケン", "ルイ"));
    for (int press_ = 0; press_ < 10; ++press_) {
        auto shared = press("FortuneTomorrowScene");
        ASSERT_TRUE(shared);
        EXPECT_TRUE(allowed.count(shared->text)) << shared->text;
        EXPECT_TRUE(shared->text.starts_with("ミラノワが\n明日のケンを占ったよ\n【結果】よい\n💛💛💛💛\n"));
    }
}

TEST_F(ShareButtonTest, NothingIsSharedWithoutAGoodReadingOfALevel) {
    // These are the values just outside the levels 1 to 5.
    for (int level : {0, 6}) {
        read(AppSetting::appData->FortuneResult, level);
        EXPECT_FALSE(press("FortuneScene")) << level;
    }
    // Here the level is valid but the status was never set to true, and that alone must stop the
    // share.
    AppSetting::appData->FortuneResult = {};
    AppSetting::appData->FortuneResult.result.levelId = 3;
    EXPECT_FALSE(press("FortuneScene"));
}

}  // namespace
