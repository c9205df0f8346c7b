#include "HubTest.h"
#include "core/media/CanvasFader.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/ui/CanvasGroup.h"

namespace hubtest {
namespace {

class HubVisitTest : public HubTest {};

// The first visit of a day pays the bonus, saves it at once and says so; a later visit that day gives nothing.
TEST_F(HubVisitTest, BonusOnceADay) {
    run(day(8, 9));
    storeUser({.points = 9995, .hearts = 14});
    run(day(9, 8));
    visit();
    seconds(1);
    EXPECT_EQ(openDialog(), "DialogLogin(Clone)");
    EXPECT_EQ(dialogText("Title"), "【ログインボーナス】");
    EXPECT_EQ(dialogText("Debug-Dialog"), "★★");
    EXPECT_EQ(dialogText("Text1"), "<color=#F44>×1</color> 獲得");
    EXPECT_EQ(dialogText("Text2"), "パートナーとの親密度が<color=#F44>Lv.4</color>になった！");
    EXPECT_EQ(dialogText("Text3"), "<color=#BC981F>10</color>");
    // Past the premium reading's price the figure stops at 0.
    EXPECT_EQ(dialogText("Text5"), "あと<color=#BC981F>0pt</color>でシュプレムタロット解放");
    EXPECT_EQ(dialogText("Text6"), "<color=#7F4444>×2</color>");
    auto saved = stored();
    EXPECT_EQ(saved.userPoint, 10005);
    EXPECT_EQ(saved.appDailyLoginCount, 2);
    EXPECT_EQ(saved.appDailyAccess, "2027/03/09 08:00:00");
    EXPECT_EQ(saved.ticketManager.tickets.size(), 2u);
    EXPECT_EQ(saved.gameAdViewCount, 0);
    tap("OkButton");
    seconds(1);

    run(day(9, 23, 59));
    visit();
    seconds(2);
    EXPECT_EQ(openDialog(), "");
    EXPECT_EQ(stored().userPoint, 10005);
    EXPECT_EQ(stored().appDailyAccess, "2027/03/09 08:00:00");
}

TEST_F(HubVisitTest, NoLevelLineAtTheTop) {
    run(day(8, 9));
    storeUser({.hearts = 300});
    run(day(9, 9));
    visit();
    seconds(1);
    EXPECT_EQ(openDialog(), "DialogLogin(Clone)");
    EXPECT_EQ(dialogText("Text2"), "");
    EXPECT_EQ(AppSetting::charList->GetCharData(0).heartPoint, 300);
}

// The first visit's opening waits for the bonus dialog; it then plays once, and the cat introduces the hall.
TEST_F(HubVisitTest, OpeningAfterTheDialogs) {
    run(day(8, 9));
    storeUser({.fresh = true});
    run(day(9, 9));
    visit();
    seconds(3);
    EXPECT_EQ(openDialog(), "DialogLogin(Clone)");
    EXPECT_TRUE(shown("CatGuide(Clone)"));
    EXPECT_FALSE(shown("Step1"));
    EXPECT_FALSE(stored().roomFirstAccess[0]);
    tap("OkButton");
    seconds(0.5);
    EXPECT_TRUE(shown("Step1"));
    EXPECT_FALSE(shown("Step2"));
    EXPECT_TRUE(stored().roomFirstAccess[0]);
    seconds(6);
    EXPECT_FALSE(shown("Step1"));
    EXPECT_TRUE(shown("Step2"));
    EXPECT_TRUE(stored().isCatAnimation[static_cast<int>(CatMessageLocation::TarotHall)]);

    run(day(9, 10));
    visit();
    EXPECT_TRUE(shown("Step2"));
    seconds(3);
    EXPECT_FALSE(shown("Step1"));
}

// The idle talk comes after two minutes without talk; the partner button puts it twenty seconds further off.
TEST_F(HubVisitTest, IdleTalkCountsOnlyQuietTime) {
    run(day(8), {"CharacterSelectScene"});
    storeUser({});
    visit();
    auto* talk = find("TalkPanel")->get<TalkPanelPlayer>();
    ASSERT_TRUE(talk->IsPlaying());
    for (int i = 0; i < 30 * 60 && talk->IsPlaying(); ++i) frames();
    ASSERT_FALSE(talk->IsPlaying());
    seconds(119.5);
    EXPECT_FALSE(talk->IsPlaying());
    seconds(1);
    ASSERT_TRUE(talk->IsPlaying());
    const std::string& line = talk->talkData.front().message;
    bool idle = false;
    for (int slot = 2; slot <= 4; ++slot) idle |= line == TopMenuMain::taklList->GetTalkText(0, slot);
    EXPECT_TRUE(idle) << line;

    tap("CharChangeButton");
    EXPECT_FALSE(talk->IsPlaying());
    EXPECT_NEAR(hub().talkWaitTime(), -20, 0.1);
    EXPECT_EQ(AppSetting::characterChangeSceneName, "TopMenuScene");
    EXPECT_TRUE(engine->scenes().isLoaded("CharacterSelectScene"));
}

// A partner chosen elsewhere is drawn at once and greets; the music follows the level, the costume button too.
TEST_F(HubVisitTest, PartnerAndCostumeChanges) {
    run(day(8));
    storeUser({.hearts = 300});
    visit();
    seconds(1);
    auto* clothes = find("ClothesButton")->get<engine::CanvasGroup>();
    EXPECT_EQ(clothes->alpha, 1);
    tap("ClothesButton");
    frames();
    EXPECT_EQ(AppSetting::charList->GetCharData(0).topClothesId, 3);
    EXPECT_NE(store->getString("charData").find("\"topClothesId\":3"), std::string::npos);
    EXPECT_TRUE(find("Char")->get<CanvasFader>());

    AppSetting::mainCharId = 4;
    AppSetting::characterChange = true;
    frames();
    EXPECT_FALSE(AppSetting::characterChange);
    auto* talk = find("TalkPanel")->get<TalkPanelPlayer>();
    ASSERT_FALSE(talk->talkData.empty());
    EXPECT_EQ(talk->talkData.back().message, TopMenuMain::taklList->GetTalkText(4, 1));
    seconds(1);
    EXPECT_EQ(clothes->alpha, 0);
    EXPECT_NE(log.all().find("bgm reset"), std::string::npos);
    EXPECT_EQ(find("Header/MypageButton")->findDeep("Label")->get<engine::Text>()->text(), "Lv.0");
}

}  // namespace
}  // namespace hubtest
