/*
 * Drives a ShareSheet laid over a full-screen Backdrop and checks what it shows, copies and lets
 * through. The fixture builds the scene, and each test shares the same content, sends taps or
 * keys, then reads the sheet's state and the Backdrop's click count. That count tells whether a
 * tap stopped at the sheet or fell through to the screen.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Events.h"
#include "engine/services/Clipboard.h"
#include "engine/services/ShareSheet.h"

using namespace engine;
using namespace platform_test;

namespace {

// The whole screen, counting the taps that reach it.
struct Backdrop : Component, PointerClickHandler {
    int clicks = 0;
    bool HitTest(Vec2) const override { return true; }
    void OnPointerClick(PointerEvent&) override { ++clicks; }
};

class ShareSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::resetErrorCount();
        engine.scenes().define("Main", [this](Scene& s) {
            auto& o = s.root().addChild("Backdrop");
            o.transform.size = {1080, 1920};
            backdrop = &o.add<Backdrop>();
        });
        engine.scenes().load("Main");
        engine.frame(1.0 / 30);
    }
    // Any engine error logged during a test fails it, even when its own checks pass.
    void TearDown() override { EXPECT_EQ(Log::errorCount(), 0); }

    Engine engine;
    Backdrop* backdrop = nullptr;
    // Declared after engine, which it is built from, so it is also destroyed before engine.
    ShareSheet sheet{engine};
    ShareContent content{"ミラノワ", "ミラノワが\n今日のあかりを占ったよ\n【結果】よい", "https://site.miranowa.test/"};
};

TEST_F(ShareSheetTest, ShowsWhatIsSharedAndCopiesIt) {
    sheet.share(content);
    EXPECT_TRUE(sheet.showing());
    EXPECT_EQ(sheet.lastShare(), content);
    EXPECT_TRUE(findCaption(engine, "今日のあかりを占ったよ"));
    EXPECT_TRUE(findCaption(engine, "https://site.miranowa.test/"));

    ASSERT_TRUE(tapCaption(engine, "コピー"));
    EXPECT_EQ(Clipboard::text(), content.text + "\n" + content.url);
    EXPECT_TRUE(findCaption(engine, "コピーしました"));
    EXPECT_TRUE(sheet.showing());

    ASSERT_TRUE(tapCaption(engine, "閉じる"));
    EXPECT_FALSE(sheet.showing());
    EXPECT_FALSE(findCaption(engine, "今日のあかり"));
    EXPECT_EQ(backdrop->clicks, 0);  // nothing went through the sheet
    tap(engine, {0, 0});
    EXPECT_EQ(backdrop->clicks, 1);  // and with it gone, taps reach the screen again
    EXPECT_EQ(sheet.lastShare(), content);
}

TEST_F(ShareSheetTest, TheBackKeyAndATapBesideTheSheetCloseIt) {
    sheet.share(content);
    engine.input().push({.kind = InputEvent::KeyDown, .key = Key::Escape});
    engine.frame(1.0 / 30);
    EXPECT_FALSE(sheet.showing());
    EXPECT_FALSE(engine.input().backPressed());  // the screen beneath does not go back too

    sheet.share(content);
    // Backdrop accepts every point, so a tap that closed the sheet and also fell through would
    // raise clicks to 1.
    tap(engine, {0, 900});  // above the sheet
    EXPECT_FALSE(sheet.showing());
    EXPECT_EQ(backdrop->clicks, 0);
}

}  // namespace
