#include <fmt/format.h>

#include "PremiumTest.h"
#include "core/net/ServiceHosts.h"
#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/scene/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "readings/premium/FortuneSupremeMain.h"
#include "readings/premium/SupremeChoiceSteps.h"
#include "readings/premium/SupremePortrait.h"
#include "readings/premium/SupremeStep4.h"

namespace premium {
namespace {

class PremiumReadingTest : public PremiumTest {
protected:
    const auto& Stored() { return AppSetting::appData->FortuneSupremeResult; }
    std::string Saved() { return host->engine().service<engine::KeyValueStore>()->getString("appData"); }
};

// The whole reading, its charge and its ceremony: the fetch first, the charge once the ceremony starts, and no
// video needed to reach the result.
TEST_F(PremiumReadingTest, APaidReadingIsChargedOnceAndReachesTheResultWithoutItsVideos) {
    Store(Rich(10000), Characters());
    StartPremium();
    // The explanation waits 2.7 s.
    Seconds(1.5);
    EXPECT_EQ(Find("DialogSupreme(Clone)"), nullptr);
    ToTopics();
    EXPECT_EQ(FortuneSupremeMain::selectMenuNumber, FortuneSupremeMain::kNoTopic);

    Choose(12);
    // A second press while the reading is asked for does nothing more.
    Step3().OnClick();
    EXPECT_EQ(Step3()._step, 1);
    ASSERT_NE(Step3().talkPanel, nullptr);
    EXPECT_EQ(Step3().talkPanel->talkData.size(), 1u);
    EXPECT_EQ(FortuneSupremeMain::selectMenuNumber, 12);
    EXPECT_FALSE(Shown("Header"));
    // Nothing is charged for the fetch.
    Frames(3);
    EXPECT_TRUE(Stored().status);
    EXPECT_EQ(Stored().input.categoryId, 12);
    EXPECT_EQ(AppSetting::appData->userPoint, 10000);

    ASSERT_TRUE(Until([&] { return Shown("SupremeStep4"); }));
    Frames(1);
    EXPECT_EQ(AppSetting::appData->userPoint, 500);
    EXPECT_EQ(AppSetting::appData->fortuneLastAccess[0], "2027.01.04");
    EXPECT_TRUE(AppSetting::charList->GetCharData(kPartner).loungeAlbumOpen[1]);
    EXPECT_NE(Saved().find("\"userPoint\":500"), std::string::npos);
    ASSERT_EQ(DialogMain::pendingDialogs(), 1u);
    auto reward = *DialogMain::peekDialogStatus();
    EXPECT_EQ(reward.dialogName, "DialogMuseumGetPoint");
    EXPECT_EQ(reward.showSceneName, "TopMenuScene");
    EXPECT_EQ(*reward.content.Find("Text1"), "<color=#BC981F>500</color>");
    EXPECT_EQ(*reward.content.Find("Text3"), "あと<color=#BC981F>9500pt</color>でシュプレムタロット解放");

    // With no film to play, the ceremony comes to the touch it waits for; held, it waits on.
    ASSERT_TRUE(Until([&] { return Step4()._step == 3; }, 10));
    auto& input = host->engine().input();
    input.push({.kind = engine::InputEvent::PointerDown, .position = {0, 0}});
    Frames(10);
    EXPECT_EQ(Step4()._step, 3);
    input.push({.kind = engine::InputEvent::PointerUp, .position = {0, 0}});
    Frames(2);
    EXPECT_GE(Step4()._step, 4);

    ASSERT_TRUE(Until([&] { return Step4()._step == 10; }, 10));
    // A card is chosen once; a fourth is not recorded.
    for (int card : {2, 2, 5, 9, 7}) Step4().OnClickCard(card);
    EXPECT_EQ(Step4()._cardIndex, 3);
    EXPECT_EQ(Step4()._selectCard.size(), 3u);
    ASSERT_TRUE(Until([&] { return Shown("SupremeStep5"); }, 10));
    EXPECT_EQ(Step4()._step, SupremeStep4::kFinalStep);
    EXPECT_EQ(AppSetting::appData->userPoint, 500);
    EXPECT_EQ(DialogMain::pendingDialogs(), 1u);
}

// The charge is taken within the points' bounds and the payback follows it; the rest shown is what is left after both.
TEST_F(PremiumReadingTest, TheChargeKeepsThePointsWithinTheirBounds) {
    struct Case {
        int before, after, rest;
    };
    for (auto [before, after, rest] : {Case{5000, 500, 9500}, Case{20000, 10500, 0}, Case{99999, 90499, 0}}) {
        SCOPED_TRACE(before);
        TearDownHost();
        Store(Rich(before), Characters());
        StartPremium();
        ToTopics();
        Choose(5);
        ASSERT_TRUE(Until([&] { return Shown("SupremeStep4"); }));
        Frames(1);
        EXPECT_EQ(AppSetting::appData->userPoint, after);
        ASSERT_EQ(DialogMain::pendingDialogs(), 1u);
        EXPECT_EQ(*DialogMain::peekDialogStatus()->content.Find("Text3"),
                  fmt::format("あと<color=#BC981F>{}pt</color>でシュプレムタロット解放", rest));
    }
}

// Each level speaks its own result line: five hearts slot 1, one heart slot 5.
TEST_F(PremiumReadingTest, TheResultLineFollowsTheLevel) {
    for (auto [level, slot] : {std::pair{1, 5}, {3, 3}, {5, 1}}) {
        SCOPED_TRACE(level);
        TearDownHost();
        Store(Rich(), Characters());
        StartPremium();
        AppSetting::appData->FortuneSupremeResult.result.levelId = level;
        auto* panel = host->engine().scenes().find("Steps")->find("SupremeStep5");
        panel->setActive(true);
        Frames(1);
        auto& talk = *panel->findDeep("TalkPanel")->get<TalkPanelPlayer>();
        ASSERT_FALSE(talk.talkData.empty());
        EXPECT_EQ(talk.talkData.front().message, FortuneSupremeMain::taklListResult.GetTalkText(kPartner, slot));
        EXPECT_FALSE(talk.talkData.front().message.empty());
    }
}

// After a partner change on the greeting, the new partner is shown and greets; his place is taken from the same
// base each time, so offsets never add up.
TEST_F(PremiumReadingTest, APartnerChangeOnTheGreetingShowsAndGreetsTheNewPartner) {
    Store(Rich(), Characters());
    StartPremium();
    ASSERT_TRUE(Until([&] { return Find("DialogSupreme(Clone)") != nullptr; }, 5));
    Seconds(0.5);
    Tap("OkButton");
    Seconds(1);
    auto& greet = *host->engine().scenes().find("Steps")->find("SupremeStep2")->get<SupremeStep2>();
    for (int partner : {3, 12, 3}) {
        SCOPED_TRACE(partner);
        AppSetting::mainCharId = partner;
        AppSetting::characterChange = true;
        Frames(1);
        EXPECT_FALSE(AppSetting::characterChange);
        EXPECT_EQ(greet.charImage->sprite.name(), fmt::format("Character_before_{}", partner));
        auto& place = greet.charImage->object().transform;
        EXPECT_EQ(place.position, greet.basePos + SupremePortrait::Shift(partner, 2, SupremePortrait::Offsets::Face,
                                                                         {.y = true}, place.scale));
        ASSERT_EQ(greet.talkPanel->talkData.size(), 1u);
        EXPECT_EQ(greet.talkPanel->talkData.back().mouthImageName, fmt::format("Character_before_{}_mouth", partner));
    }
}

// A request that fails, or a reply that is no reading at all, shows the network error and charges nothing; the way
// home is there again, and the same choice asks again.
TEST_F(PremiumReadingTest, AFailedRequestChargesNothingAndLeavesTheWayHomeAndTheChoice) {
    ServiceHosts kept = ServiceHosts::active;
    for (bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable ? "a page for a reply" : "no network");
        TearDownHost();
        Store(Rich(10000), Characters());
        StartPremium();
        ToTopics();
        // The site's news page answers where the reading should.
        if (unreadable)
            ServiceHosts::active.api = kept.site + "/news?from=";
        else
            Network(false);
        Choose(3);
        Seconds(1);
        EXPECT_NE(Find("DialogWebError(Clone)"), nullptr);
        EXPECT_EQ(AppSetting::appData->userPoint, 10000);
        EXPECT_FALSE(Stored().status);
        EXPECT_TRUE(Shown("Header/TitleBar/BackButton"));
        EXPECT_FALSE(Shown("SupremeStep3/TouchMask"));
        Seconds(8);
        EXPECT_FALSE(Shown("SupremeStep4"));

        ServiceHosts::active = kept;
        Network(true);
        Tap("OkButton");
        Seconds(1);
        Choose(3);
        ASSERT_TRUE(Until([&] { return Shown("SupremeStep4"); }));
        Frames(1);
        EXPECT_EQ(AppSetting::appData->userPoint, 500);
    }
}

TEST_F(PremiumReadingTest, TheWayHomeSpendsNothing) {
    for (bool explanation : {true, false}) {
        SCOPED_TRACE(explanation ? "the explanation's cancel" : "the back button, pressed twice");
        TearDownHost();
        Store(Rich(12000), Characters());
        StartPremium();
        if (explanation) {
            ASSERT_TRUE(Until([&] { return Find("DialogSupreme(Clone)") != nullptr; }, 5));
            Seconds(0.5);
            Tap("CancelButton");
        } else {
            Tap("Header/TitleBar/BackButton");
            Frames(2);
            Tap("Header/TitleBar/BackButton");
        }
        ASSERT_TRUE(Until([&] { return host->engine().scenes().active()->name() == "TopMenuScene"; }, 5));
        Seconds(1);
        // The hub may pay its login bonus; nothing was taken.
        EXPECT_GE(AppSetting::appData->userPoint, 12000);
        EXPECT_TRUE(AppSetting::appData->fortuneLastAccess[0].empty());
        EXPECT_FALSE(AppSetting::appData->FortuneSupremeResult.status);
    }
}

}  // namespace
}  // namespace premium
