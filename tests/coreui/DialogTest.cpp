/*
 * Runs DialogMain's stack of dialog requests frame by frame and checks when a request opens,
 * waits, closes or is dropped. Pushed requests sit in static state that outlives a scene load and
 * open on one shared canvas; showDialog puts its dialog on the same canvas at once. The fixture
 * defines the scenes, then a test loads one and lets the wait after the load pass before it
 * expects a dialog.
 */
#include <filesystem>
#include <memory>
#include <string>

#include "CoreUiTest.h"
#include "core/state/CatGuide.h"
#include "core/ui/DialogButtons.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/Kit.h"

namespace coreui {
namespace {

struct CountingCat : CatGuide {
    void Show(CatMessageLocation location, const engine::Template&) override {
        if (location == CatMessageLocation::AfterFortuneResult) ++afterReading;
    }
    int afterReading = 0;
};

// The first-run step that waits for the user to confirm the name.
struct NameStep : engine::Component, DialogConfirmTarget {
    void OnClickDialogOk() override { ++confirmed; }
    int confirmed = 0;
};

class DialogTest : public CoreUiTest {
protected:
    DialogTest() {
        for (const char* name : {"Reading", "TopMenuScene"})
            define(name, [](engine::Scene& scene) {
                kit::screen(scene, Backdrop::Night);
                scene.root().addChild("Step3").add<NameStep>();
            });
    }

    // Without a scene the request may open in any: "beneath" is pushed in Reading and opens in
    // TopMenuScene.
    static DataDialog info(std::string text, std::string scene = {}) {
        return DataDialog("DialogInfo", {{"Text1", "お知らせ"}, {"Text2", std::move(text)}}, std::move(scene));
    }
    engine::Object* canvas() { return DialogMain::dialogCanvasObj.get(); }
    engine::Object* shown() {
        return canvas() && !canvas()->children().empty() ? canvas()->children().front().get() : nullptr;
    }
    // Each lookup may give null; the fallback turns a missing dialog, object or Text into a failed
    // comparison instead of a crash.
    std::string shownText(const char* key = "Text2") {
        auto* dialog = shown();
        auto* object = dialog ? dialog->findDeep(key) : nullptr;
        auto* text = object ? object->get<engine::Text>() : nullptr;
        return text ? text->text() : "(none)";
    }
    // Presses OK and runs until the dialog has gone.
    void closeWithOk() {
        tap("OkButton");
        // Five frames take the dialog from 0.8 to its destruction; the sixth lets the next request
        // open.
        frames(6);
    }
};

TEST_F(DialogTest, TheRequestPushedLastOpensFirstAndTheOtherWhenTheFirstIsGone) {
    load("Reading");
    seconds(1);
    DialogMain::pushDialogStatus(info("first"));
    DialogMain::pushDialogStatus(info("second"));
    frames();
    EXPECT_EQ(shownText(), "second");
    EXPECT_TRUE(DialogMain::dialogState);
    EXPECT_EQ(DialogMain::openDialogName, "DialogInfo");

    // The press fades the dialog a fifth a frame; the frame that finds nothing left destroys it.
    tap("OkButton");
    // A Ref turns false once its component is destroyed, where a plain pointer would dangle after
    // the fade.
    engine::Ref<engine::CanvasGroup> group = shown()->get<engine::CanvasGroup>();
    // The tap has already run the first step, to 0.8; the fifth pass sees 0 and its frame destroys
    // the dialog.
    for (float alpha : {0.8f, 0.6f, 0.4f, 0.2f, 0.f}) {
        ASSERT_TRUE(group);
        EXPECT_NEAR(group->alpha, alpha, 1e-5);
        frames();
    }
    EXPECT_FALSE(group);
    EXPECT_FALSE(DialogMain::dialogState);
    EXPECT_TRUE(DialogMain::openDialogName.empty());
    EXPECT_TRUE(canvas()->children().empty());
    frames();
    EXPECT_EQ(shownText(), "first");
}

TEST_F(DialogTest, ARequestBoundToAnotherSceneHoldsBackEverythingBeneathIt) {
    load("Reading");
    DialogMain::pushDialogStatus(info("beneath"));
    DialogMain::pushDialogStatus(info("reward", "TopMenuScene"));
    DialogMain::pushDialogStatus(info("on top"));
    // Nothing opens in the first 0.6 s after the load.
    seconds(0.5);
    EXPECT_EQ(shown(), nullptr);
    seconds(0.2);
    EXPECT_EQ(shownText(), "on top");
    closeWithOk();
    seconds(2);
    EXPECT_EQ(shown(), nullptr);
    // "reward" waits for TopMenuScene and "beneath" waits under it, though "beneath" could open
    // here: two are left.
    EXPECT_EQ(DialogMain::pendingDialogs(), 2u);

    load("TopMenuScene");
    seconds(0.5);
    EXPECT_EQ(shown(), nullptr);
    // The wait starts again with this load: at 0.5 s nothing may open, and 0.5 + 0.1 = 0.6 s ends
    // it.
    seconds(0.1);
    EXPECT_EQ(shownText(), "reward");
    closeWithOk();
    frames();
    EXPECT_EQ(shownText(), "beneath");
}

TEST_F(DialogTest, ADialogShownAtOnceHoldsBackTheQueueUntilItIsDestroyed) {
    load("Reading");
    seconds(1);
    int oks = 0, cancels = 0;
    auto* dialog = DialogMain::showDialog(
        DataDialog("DialogBaseLoad", {{"Text2", "サイズ：" + std::to_string(182)}}), [&] { ++oks; },
        [&] { ++cancels; });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->name(), "DialogBaseLoad(Clone)");
    DialogMain::pushDialogStatus(info("queued"));
    seconds(1);
    // dialogState stays false for a dialog shown at once, so a false flag does not mean that the
    // canvas is empty.
    EXPECT_FALSE(DialogMain::dialogState);
    EXPECT_EQ(canvas()->children().size(), 1u);

    tap("CloseButton");
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(oks, 0);
    frames(6);
    EXPECT_EQ(shownText(), "queued");
}

TEST_F(DialogTest, ContentShowsNumbersInDecimalAndNamesTheConfirmHandler) {
    load("Reading");
    seconds(1);
    // The number becomes the text of Text2, while the value under OkButton names a handler; the
    // press ends in OnClickDialogOk of the NameStep on Step3.
    DialogMain::pushDialogStatus(DataDialog("DialogNameConfirm", {{"Text2", 42}, {"OkButton", "OnClickNameConfirm"}}));
    frames();
    EXPECT_EQ(shownText(), "42");
    closeWithOk();
    EXPECT_EQ(find("Step3")->get<NameStep>()->confirmed, 1);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_FALSE(DialogMain::dialogState);
}

TEST_F(DialogTest, ALayoutThatDoesNotExistIsReportedAndDropped) {
    load("Reading");
    seconds(1);
    DialogMain::pushDialogStatus(info("next"));
    // Pushed last, so it is tried first; the failed try uses up its frame, and "next" opens only
    // in the one after.
    DialogMain::pushDialogStatus(DataDialog("DialogNowhere"));
    frames();
    EXPECT_EQ(engine::Log::errorCount(), 1);
    engine::Log::resetErrorCount();
    EXPECT_FALSE(DialogMain::dialogState);
    EXPECT_EQ(DialogMain::pendingDialogs(), 1u);
    frames();
    EXPECT_EQ(shownText(), "next");
}

TEST_F(DialogTest, TheRewardDialogBringsTheCatsMessageOncePerSave) {
    auto folder = std::filesystem::path(::testing::TempDir()) / "dialog-cat";
    // Emptied before the store opens it, so that nothing kept by an earlier run counts as part of
    // this save.
    std::filesystem::remove_all(folder);
    engine.provide<engine::KeyValueStore>(std::make_shared<engine::KeyValueStore>(folder));
    auto cat = std::make_shared<CountingCat>();
    engine.provide<CatGuide>(cat);
    load("TopMenuScene");
    seconds(1);
    // The dialog opens both times, but the cat is called only once: afterReading ends at 1, not 2.
    for (int i = 0; i < 2; ++i) {
        DialogMain::pushDialogStatus(DataDialog("DialogGetPoint", {{"Text3", "<color=#BC981F>40</color>"}}));
        frames();
        EXPECT_EQ(shownText("Text3"), "<color=#BC981F>40</color>");
        closeWithOk();
    }
    EXPECT_EQ(cat->afterReading, 1);
}

}  // namespace
}  // namespace coreui
