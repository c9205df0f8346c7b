/*
 * Tests the back button on its own screen and as an overlay, and then the paying of rewards with
 * the dialog that announces them. The button tests define small scenes and count how often the
 * target is built, which shows whether a press took effect. The reward test works directly on the
 * app-wide record and character list, which the base fixture creates anew for each test.
 */
#include <string>

#include "CoreUiTest.h"
#include "core/media/SceneMain.h"
#include "core/ui/RewardDialog.h"
#include "core/ui/ScreenButtons.h"
#include "engine/motion/CutoutFade.h"
#include "scenes/Kit.h"

namespace coreui {
namespace {

// Adds nothing to SceneMain; it gives the test scenes a main component that can be looked up by
// type.
class ReadingMain : public SceneMain {};

class BackButtonTest : public CoreUiTest {
protected:
    BackButtonTest() {
        // The counter goes up when the scene is built, not when the load is requested, so frames
        // have to run before it is checked.
        define("TopMenuScene", [this](engine::Scene&) { ++hubLoads; });
        define("CharacterSelectScene", [](engine::Scene&) {});
        for (const char* name : {"FortuneScene", "ProfileScene"})
            define(name, [](engine::Scene& scene) {
                kit::screen(scene, Backdrop::Night);
                kit::screenMain<ReadingMain>(scene);
                auto& back = scene.root().addChild("Back").add<BackButton>();
                back.sceneName = "TopMenuScene";
            });
    }
    BackButton& back() { return *find("Back")->get<BackButton>(); }
    int hubLoads = 0;
};

TEST_F(BackButtonTest, AReadingScreenFadesOutOnceAndTheButtonStaysSpent) {
    load("FortuneScene");
    auto& main = *find("Main")->get<ReadingMain>();
    // The fade-in is still running when the button is pressed, so the screen drops the request.
    // The button has marked itself as clicked all the same, and the second press does nothing even
    // though the fade is over.
    main.TransitionFadeIn();
    back().OnClick();  // ignored by the screen, whose own fade runs
    seconds(1);
    EXPECT_EQ(hubLoads, 0);
    EXPECT_TRUE(back()._click);
    back().OnClick();
    seconds(1);
    EXPECT_EQ(hubLoads, 0);
}

TEST_F(BackButtonTest, ElsewhereTheSceneChangesAtOnceAndOnlyOnce) {
    load("ProfileScene");
    // Both presses come before any frame, so the first cannot yet have removed the button. Only
    // its own click mark holds the second one back.
    back().OnClick();
    back().OnClick();
    frames(2);
    EXPECT_EQ(hubLoads, 1);
}

TEST_F(BackButtonTest, AsAnOverlayItLaysTheTargetOverAndUnloadsItsOwn) {
    load("ProfileScene");
    engine.scenes().load("CharacterSelectScene", engine::LoadMode::Additive);
    frames();
    back().isSingle = false;
    back().sceneName = "FortuneScene";
    back().currentSceneName = "CharacterSelectScene";
    back().OnClick();
    frames();
    EXPECT_TRUE(engine.scenes().isLoaded("FortuneScene"));
    EXPECT_FALSE(engine.scenes().isLoaded("CharacterSelectScene"));
    // The scene underneath stays the active one through both changes.
    EXPECT_EQ(engine.scenes().active()->name(), "ProfileScene");
}

TEST_F(CoreUiTest, ARewardPaysInMemoryAndTellsOfIt) {
    struct Case {
        int heartsBefore, pointsBefore, hearts, points;
        RewardWording wording;
        std::string text1, text2, text3, text5;
    };
    // Going from 2 to 3 hearts reaches level 2 and fills Text2; from 3 to 4 there is no new level
    // and it is empty. The points missing are 10000 - 40 = 9960, and they stop at 0 once the total
    // passes 10000, as with 9990 + 40.
    const Case cases[] = {
        {2, 0, 1, 40, RewardWording::Reading, "<color=#F44>×1</color>獲得！",
         "パートナーとの親密度が<color=#F44>Lv.2</color>になった！", "<color=#BC981F>40</color>",
         "あと<color=#BC981F>9960pt</color>でシュプレムタロット解放"},
        {3, 9990, 1, 40, RewardWording::Reading, "<color=#F44>×1</color>獲得！", "", "<color=#BC981F>40</color>",
         "あと<color=#BC981F>0pt</color>でシュプレムタロット解放"},
        {300, 99990, 6, 3000, RewardWording::Bonus, "<color=#F44>×6</color> 獲得", "", "<color=#BC981F>3000</color>",
         "あと<color=#BC981F>0pt</color>でシュプレムタロット解放"},
    };
    for (const Case& c : cases) {
        auto& partner = AppSetting::charList->GetCharData(AppSetting::mainCharId);
        partner.heartPoint = c.heartsBefore;
        AppSetting::appData->userPoint = c.pointsBefore;
        DialogContent texts = PayReward(c.hearts, c.points, c.wording);
        EXPECT_EQ(*texts.Find("Text1"), c.text1);
        EXPECT_EQ(*texts.Find("Text2"), c.text2);
        EXPECT_EQ(*texts.Find("Text3"), c.text3);
        EXPECT_EQ(*texts.Find("Text5"), c.text5);
        // The totals are capped: 300 + 6 hearts stay at 300, and 99990 + 3000 points end at 99999.
        EXPECT_EQ(partner.heartPoint, std::min(300, c.heartsBefore + c.hearts));
        EXPECT_EQ(AppSetting::appData->userPoint, std::min(99999, c.pointsBefore + c.points));
    }

    PushRewardDialog(1, 40, "TopMenuScene");
    auto pushed = DialogMain::peekDialogStatus();
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->dialogName, "DialogGetPoint");
    EXPECT_EQ(pushed->showSceneName, "TopMenuScene");
    EXPECT_TRUE(pushed->content.Find("Text5"));
}

}  // namespace
}  // namespace coreui
