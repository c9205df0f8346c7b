#include "MypageTest.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "home/profile/ProfileWidgets.h"

namespace mypage {
namespace {

class ProfileTest : public MypageTest {};

// Ten UTF-16 units pass and eleven do not; a character outside the basic plane counts twice. A kept name is in
// the store at once, so the screens after this one, which read the store, have it.
TEST_F(ProfileTest, NicknameLengthIsCountedInUtf16Units) {
    struct Case {
        const char* typed;
        bool kept;
    };
    for (Case c : {Case{"ひかり<b>ちゃん♪", true}, Case{"ひかり<b>ちゃん♪♪", false}, Case{"ひかりちゃん😀😀", true},
                   Case{"ひかりちゃん♪😀😀", false}}) {
        SCOPED_TRACE(c.typed);
        Again();
        StoreUser();
        Start("ProfileScene");
        Tap("NickNameChangeButton");
        Seconds(0.6);
        Type("NickNameInput", c.typed);
        Tap("ChangeButton");
        Seconds(1);
        if (c.kept) {
            EXPECT_EQ(OpenDialog(), "");
            EXPECT_EQ(Stored().userNickName, c.typed);
            EXPECT_TRUE(Shown("Step1"));
            // Shown as typed, tags and all.
            EXPECT_EQ(TextOf("NickName"), engine::escapeTags(c.typed));
        } else {
            EXPECT_EQ(OpenDialog(), "DialogInfo(Clone)");
            EXPECT_EQ(Stored().userNickName, "ミラ");
            EXPECT_EQ(AppSetting::appData->userNickName, "ミラ");
            EXPECT_TRUE(Shown("Step3"));
        }
    }
}

// An empty field hides the change button, so an empty name cannot be confirmed; the clear button empties it.
TEST_F(ProfileTest, AnEmptyNameCannotBeConfirmed) {
    StoreUser();
    Start("ProfileScene");
    Tap("NickNameChangeButton");
    Seconds(0.6);
    EXPECT_TRUE(Shown("ChangeButton"));
    Tap("ClearButton");
    EXPECT_FALSE(Shown("ChangeButton"));
    EXPECT_EQ(Find("NickNameInput")->get<engine::InputField>()->placeholder(), "ミラ");
    Type("NickNameInput", "ゆき");
    EXPECT_TRUE(Shown("ChangeButton"));
}

// The way back goes to the screen that opened the page, once however often it is pressed, and forgets it.
TEST_F(ProfileTest, TheWayBackGoesWhereThePageWasOpenedFrom) {
    StoreUser();
    Start("ControlScene");
    Tap("MypageButton");
    Seconds(1);
    ASSERT_EQ(Active(), "ProfileScene");
    EXPECT_EQ(AppSetting::returnSceneName, "ControlScene");
    Tap("BackButton");
    Tap("BackButton");
    Seconds(1);
    EXPECT_EQ(Active(), "ControlScene");
    EXPECT_EQ(AppSetting::returnSceneName, "");
    Tap("MypageButton");
    Seconds(1);
    AppSetting::returnSceneName.clear();
    Tap("BackButton");
    Seconds(1);
    EXPECT_EQ(Active(), "TopMenuScene");
}

// Each kind of reading keeps its own date; a kind never read shows the blank date.
TEST_F(ProfileTest, HistoryAndTicketsAsStored) {
    using Log = ProfileLogTextChange::profileLogType;
    EXPECT_EQ(ProfileLogTextChange::Line(Log::MINI, ""), "　____.__.__　ミニ占い");
    EXPECT_EQ(ProfileLogTextChange::Line(Log::SUPREME, "2027.03.01"), "　2027.03.01　シュプレムタロット");

    StoreUser({.tickets = 3});
    Start("TopMenuScene");
    auto& app = *AppSetting::appData;
    app.fortuneLastAccess = {"2027.03.01", "", "2027.03.07", ""};
    // One ticket long past: the count leaves it out and drops it from the record.
    app.ticketManager.AddTicket(TicketType::Normal, DateUtility::DateUtil::Make(2027, 1, 3, 23, 59));
    app.AddUserPremiumTicket(1);
    app.appDailyLoginCount = 0;
    host->engine().scenes().load("ProfileScene");
    Seconds(1);
    EXPECT_EQ(TextOf("Log0"), "　2027.03.01　シュプレムタロット");
    EXPECT_EQ(TextOf("Log1"), "　____.__.__　ゲスト診断");
    EXPECT_EQ(TextOf("Log2"), "　2027.03.07　ミニ占い");
    EXPECT_EQ(TextOf("Log3"), "　____.__.__　今月の占い");
    EXPECT_EQ(AppSetting::appData->ticketManager.tickets.size(), 4u);
    EXPECT_EQ(TextOf("NormalTickets"), "<color=#740019>×3</color>");
    EXPECT_EQ(TextOf("PremiumTickets"), "<color=#740019>×1</color>");
    EXPECT_EQ(TextOf("Points"), "<color=#740019>3000</color>");
    // No premium reading is stored: its log cannot be opened.
    EXPECT_FALSE(Find("LogButton")->get<engine::Button>()->interactable);
}

}  // namespace
}  // namespace mypage

namespace mypage {
namespace {

// With a premium reading stored, its log opens from the page and leads back to it.
TEST_F(ProfileTest, ThePremiumLogOpensOnceAReadingIsStored) {
    StoreUser();
    Start("TopMenuScene");
    AppSetting::appData->FortuneSupremeResult.status = true;
    AppSetting::appData->fortuneLastAccess[0] = "2027.03.07";
    host->engine().scenes().load("ProfileScene");
    Seconds(1);
    Tap("LogButton");
    Seconds(0.6);
    EXPECT_TRUE(Shown("Step2"));
    EXPECT_FALSE(Shown("Step1"));
    EXPECT_TRUE(Shown("SupremeLog"));
    Shot("profile-premium-log.png");
    Tap("LogBackButton");
    Seconds(0.6);
    EXPECT_TRUE(Shown("Step1"));
}

}  // namespace
}  // namespace mypage
