/*
 * Opens every dialog layout by name and checks that each of its buttons closes it and leaves
 * DialogMain free for the next; a further test follows the network error's cancel button to the
 * title scene. The fixture loads a screen and waits a second, past the time after a load in which
 * pushed requests do not open, so open() needs a single frame.
 */
#include <set>
#include <string>

#include "CoreUiTest.h"
#include "scenes/DialogLayouts.h"
#include "scenes/Kit.h"

namespace coreui {
namespace {

// The layouts that screens show at once, outside the stack.
const std::set<std::string_view> kShownAtOnce{"DialogBaseLoad",       "DialogFortuneMonth", "DialogSupreme",
                                              "DialogSupremeConfirm", "DialogMuseumAd",     "DialogGamePlay",
                                              "DialogGameGetPoint",   "DialogGameAd"};

class LayoutTest : public CoreUiTest, public ::testing::WithParamInterface<std::string_view> {
protected:
    LayoutTest() {
        define("Reading", [](engine::Scene& scene) { kit::screen(scene, Backdrop::Night); });
        // The cancel button of DialogWebError loads this scene, so it must be defined.
        define("TitleScene", [](engine::Scene& scene) { kit::screen(scene, Backdrop::Night); });
        // The cat has said its words after a reward before.
        AppSetting::appData->isCatAnimation[static_cast<int>(CatMessageLocation::AfterFortuneResult)] = true;
        load("Reading");
        seconds(1);
    }
    // Opens the layout the way its screens do; null when it did not open.
    engine::Object* open(const std::string& layout) {
        // showDialog returns the dialog itself; a pushed request returns nothing of use, so its
        // dialog is looked up by its clone name a frame later.
        if (kShownAtOnce.count(layout))
            return DialogMain::showDialog(
                DataDialog(layout), [] {}, [] {});
        DialogMain::pushDialogStatus(DataDialog(layout));
        frames();
        return find(layout + "(Clone)");
    }
};

// Every button of every layout closes its dialog and frees the service.
TEST_P(LayoutTest, EachButtonClosesItsDialog) {
    std::string layout(GetParam());
    int buttons = 0;
    for (const char* name : {"OkButton", "CancelButton", "CloseButton"}) {
        engine::Object* dialog = open(layout);
        ASSERT_NE(dialog, nullptr);
        auto* button = dialog->findDeep(name);
        if (!button) {
            // With no such button to press, the dialog is destroyed directly, and the flag that a
            // pushed request set is put back by hand for the next round.
            find(layout + "(Clone)")->destroy();
            DialogMain::dialogState = false;
            frames();
            continue;
        }
        ++buttons;
        tap(button->canvasPosition());
        frames(6);
        EXPECT_EQ(find(layout + "(Clone)"), nullptr) << name;
        EXPECT_FALSE(DialogMain::dialogState) << name;
    }
    // Keeps a layout from passing when none of the three names was found in it.
    EXPECT_GT(buttons, 0);
}

// The layout's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTest, ::testing::ValuesIn(dialogLayoutNames()),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(CoreUiTest, TheNetworkErrorCanLeaveForTheTitle) {
    int titles = 0;
    define("TitleScene", [&](engine::Scene&) { ++titles; });
    define("Reading", [](engine::Scene& scene) { kit::screen(scene, Backdrop::Night); });
    load("Reading");
    seconds(1);
    DialogMain::pushDialogStatus(DataDialog("DialogWebError"));
    frames();
    tap("CancelButton");
    seconds(1.2);
    EXPECT_EQ(titles, 1);
    EXPECT_TRUE(DialogMain::dialogCanvasObj->children().empty());
    EXPECT_FALSE(DialogMain::dialogState);
}

}  // namespace
}  // namespace coreui
