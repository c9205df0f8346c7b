/*
 * Drives the result page through its scene objects and checks what a player would see on it. A
 * test builds a reading, Open puts it in the stored user data and starts the app, and the helpers
 * then find objects by path and return their text, sprite or component. Expected lines are read
 * from the JSON talk table, so rewording the table does not break the tests. Time moves only when
 * a test asks for it through Seconds or Frames, so whatever is animated needs such a step before
 * it is checked.
 */
#include "DailyTest.h"

#include "core/media/Resources.h"
#include "core/state/AppSetting.h"
#include "core/state/FortuneTalkList.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/json/Json.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/text/Text.h"
#include "engine/text/TextReveal.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "readings/result/FortuneResultDetailCanvas.h"

namespace daily {
namespace {

class ResultPageTest : public DailyTest {
protected:
    // Opens the page on a stored reading of today, given by a man who is no longer the partner.
    void Open(FortuneWebRequestDataAsset::FortuneWebRequestData reading) {
        // The reading has to be in the user before Store, and the data stored before Start,
        // because the page is opened from what was stored.
        auto user = User();
        user.FortuneResult = std::move(reading);
        Store(user, Characters());
        Start();
    }
    // A missing object and an object without a Text both give "(none)", so a wrong path fails as a
    // readable mismatch and not as a null dereference.
    std::string Words(std::string_view path) {
        auto* found = Find(path);
        auto* text = found ? found->get<engine::Text>() : nullptr;
        return text ? text->text() : "(none)";
    }
    // Hearts are numbered from 1. A heart that is not found counts as unfilled, so a missing
    // object lowers the count and fails the comparison with the level.
    int FilledHearts() {
        int filled = 0;
        for (int i = 1; i <= 5; ++i) {
            auto* heart = Find("CardBlock/Names/Panel/Heart" + std::to_string(i));
            filled += heart && heart->get<engine::Image>()->sprite.name() != "FortuneResult/kekka_heart" &&
                      heart->get<engine::Image>()->sprite == Resources::LoadSprite("FortuneResult/kekka_heart2");
        }
        return filled;
    }
    // Looks the panel up on each call, so it stays right when a test rebuilds the page. The page
    // must be open, since the result of Find is dereferenced at once.
    TalkPanelPlayer& Verdict() { return *Find("TellerBlock/TalkPanel")->get<TalkPanelPlayer>(); }
    FortuneResultDetailCanvas& Detail() { return *Find("DetailView")->get<FortuneResultDetailCanvas>(); }
    static std::string ResultLine(int teller, int slot) {
        FortuneResultTalkListAsset::FortuneResultTalkList table;
        EXPECT_TRUE(engine::fromJson(Resources::LoadText("Json/FortuneResultTalkText"), table));
        return table.GetTalkText(teller, slot);
    }
};

// The page speaks for the man who gave the reading, and the level sets the hearts, the verdict and the way to the
// consolation.
TEST_F(ResultPageTest, TheLevelAndTheTellerShapeThePage) {
    // In these cases the slot is 6 minus the level: level 1 expects slot 5, level 3 slot 3 and
    // level 5 slot 1. Only the lowest of the three offers the consolation.
    struct Case {
        int level;
        int slot;
        bool comfort;
    };
    constexpr int kTeller = 4;
    for (Case c : {Case{1, 5, true}, Case{3, 3, false}, Case{5, 1, false}}) {
        SCOPED_TRACE(c.level);
        // Each case needs a page of its own, so the previous host goes before Open starts the
        // next.
        TearDownHost();
        Open(Reading(c.level, kTeller));
        ASSERT_TRUE(Shown("FortuneObject/Canvas3"));
        EXPECT_EQ(FilledHearts(), c.level);
        EXPECT_EQ(Shown("ComfortButton"), c.comfort);
        ASSERT_FALSE(Verdict().talkData.empty());
        EXPECT_EQ(Verdict().talkData.front().message, ResultLine(kTeller, c.slot));
        EXPECT_EQ(Words("TellerBlock/Panel/Label"), AppSetting::charList->GetCharData(kTeller).name);
        EXPECT_EQ(Find("TellerBlock/Panel/Cameo/Face/Picture")->get<engine::Image>()->sprite.name(), "Character_4");
    }
    // The loop leaves the page of its last case, level 5, open, and these checks read that one.
    EXPECT_EQ(Find("CardBlock/Card")->get<engine::Image>()->sprite.name(), "card_10");
    EXPECT_EQ(Words("CardBlock/Names/Label"), "#12");
}

// A text that the reading left blank keeps its cover, a text that is there takes it away.
TEST_F(ResultPageTest, LockCoversStayOnlyOverBlankTexts) {
    Open(Reading(4, 3));
    EXPECT_TRUE(Shown("LovePanel/LockCover"));
    EXPECT_FALSE(Shown("KeyPanel/LockCover"));
    EXPECT_EQ(Words("KeyPanel/Text"), "小さな灯りを信じて。");
}

// The waits add up to 1, 3, 7.5 and 10.5 seconds before the second scroll. The first text is still
// running at 1 and done at 3, when the love text is not, and the key text is done by 7.5.
TEST_F(ResultPageTest, TheDetailViewRevealsAsItScrollsAndAtItsVeryBottom) {
    Open(Reading(4, 3));
    auto& detail = Detail();
    // 0.3 is low enough for the first three texts but still above the 0.2 that the colour waits
    // for.
    detail.scrollRect->setVerticalNormalizedPosition(0.3f);
    // The whole, love and key texts come one after another, two seconds apart.
    Seconds(1);
    EXPECT_TRUE(detail.isTextAnimation);
    EXPECT_FALSE(detail.allTextCompleted);
    Seconds(2);
    EXPECT_TRUE(detail.allTextCompleted);
    EXPECT_FALSE(detail.loveTextCompleted);
    Seconds(4.5);
    EXPECT_TRUE(detail.keyTextCompleted);
    // The colour waits below 0.2, and the lucky items for the colour.
    Seconds(3);
    EXPECT_FALSE(detail.colorTextCompleted);
    // Zero progress shows that the reveal has not begun, which the completed flag alone would not
    // tell.
    EXPECT_EQ(detail.colorText->progress(), 0);
    EXPECT_FALSE(detail.luckyItemsShown());

    detail.scrollRect->setVerticalNormalizedPosition(0);
    Seconds(2.5);
    EXPECT_TRUE(detail.colorTextCompleted);
    EXPECT_TRUE(detail.luckyItemsShown());
    for (auto& animator : detail.lukyItemAnimators) EXPECT_TRUE(animator->enabled());
}

// The second visit shows that closing the consolation leaves the page able to open it again with
// the same single line.
TEST_F(ResultPageTest, TheConsolationOpensAndClosesAsOftenAsAsked) {
    Open(Reading(1, 4));
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Tap("ComfortButton");
        Frames(2);
        ASSERT_TRUE(Shown("BadStep"));
        // The reference is read again after the step has closed, so the test relies on closing to
        // hide the panel and not destroy it.
        auto& talk = *Find("BadStep/TalkPanel")->get<TalkPanelPlayer>();
        ASSERT_EQ(talk.talkData.size(), 1u);
        EXPECT_EQ(talk.talkData.front().message, ResultLine(4, 6));
        EXPECT_TRUE(Verdict().talkData.empty());
        Seconds(1);
        Tap("ThanksButton");
        Seconds(1);
        EXPECT_FALSE(Shown("BadStep"));
        EXPECT_TRUE(talk.talkData.empty());
    }
}

}  // namespace
}  // namespace daily
