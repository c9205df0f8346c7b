/*
 * Checks which guest replies are accepted, what the entry refuses, and how a failed request is
 * stamped, reported and asked again. Fill sets up the entry; OnClick then queues either a refusal
 * or the confirmation, and OnClickDialogOk sends the request without that dialog being shown. The
 * outcome is read from FortuneGuestMain's statics, the app's state and the stored save.
 */
#include "ReadingsTest.h"

#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "engine/scene/Engine.h"
#include "engine/text/InputField.h"
#include "engine/text/RichText.h"

#include <fmt/format.h>
#include "readings/guest/FortuneGuestMain.h"
#include "readings/guest/FortuneGuestSteps.h"

namespace readings2 {
namespace {

class GuestReadingTest : public ReadingsTest {
protected:
    FortuneGuestStep1& Entry() { return *Find("Step1")->get<FortuneGuestStep1>(); }
    // The entry as the wheels and the field would leave it.
    void Fill(const std::string& name, int year, int month, int day) {
        Find("NickName")->get<engine::InputField>()->setText(name);
        Entry()._year = year;
        Entry()._month = month;
        Entry()._day = day;
    }
};

// Empty text, text that is not JSON and a reply with a false status all give no value. The third
// is well-formed and even carries a card id, yet is refused.
TEST(GuestReplyTest, OnlyAReadableGoodReplyCounts) {
    EXPECT_FALSE(ReadGuestType(""));
    EXPECT_FALSE(ReadGuestType("<html>busy</html>"));
    EXPECT_FALSE(ReadGuestType(R"({"status":false,"result":{"tarotId":3}})"));
    auto good =
        ReadGuestType(R"({"status":true,"result":{"tarotId":3,"itemId":4,"itemName":"星","tarotName":"女帝"}})");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->result.tarotId, 3);
    EXPECT_EQ(good->result.itemName, "星");
}

// The nickname is checked before the date; the limit is the date the step started on.
TEST_F(GuestReadingTest, TheEntryIsCheckedBeforeItIsConfirmed) {
    Store(User(), Characters());
    Open("FortuneGuestScene");
    struct Case {
        const char* name;
        int year, month, day;
        const char* dialog;
        std::string text2;
    };
    // The first name has eleven characters and its date is also in the future, so the nickname's
    // message proves the order of the checks. The second has exactly ten and passes, leaving its
    // date, one day after the host's 4 January, to be refused. The third shows that today is
    // allowed and that tags in a name are escaped for the dialog.
    const Case cases[] = {
        {"あいうえおかきくけこさ", 2030, 1, 1, "DialogInfo", "ニックネームが１０文字を超えています。"},
        {"あいうえおかきくけこ", 2027, 1, 5, "DialogInfo", "未来日は入力できません。"},
        {"<b>ゆき</b>", 2027, 1, 4, "DialogGuestNameConfirm", engine::escapeTags("<b>ゆき</b>") + "\n2027年1月4日"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dialogs queued by the case before are dropped, so the one looked at below is this
        // case's.
        while (DialogMain::popDialogStatus()) {
        }
        Fill(c.name, c.year, c.month, c.day);
        Entry().OnClick();
        auto dialog = DialogMain::peekDialogStatus();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->dialogName, c.dialog);
        EXPECT_EQ(*dialog->content.Find("Text2"), c.text2);
    }
}

TEST_F(GuestReadingTest, AFailedRequestIsStampedAndCanBeAskedAgain) {
    Store(User(), Characters());
    Open("FortuneGuestScene");
    Fill("みお", 2004, 3, 4);
    Network(false);
    Entry().OnClickDialogOk();
    Seconds(1);
    EXPECT_EQ(FortuneGuestMain::guestBirthDay, "2004/03/04 00:00:00");
    // The stamp is set although the request failed, and it is in the save too. Slot 1 is the guest
    // reading's.
    EXPECT_EQ(AppSetting::appData->fortuneLastAccess[1], "2027.01.04");
    EXPECT_NE(StoredAppData().find("\"fortuneLastAccess\":[\"\",\"2027.01.04\""), std::string::npos);
    EXPECT_NE(Find("DialogWebError(Clone)"), nullptr);
    EXPECT_FALSE(FortuneGuestMain::guestTypeFortune);
    EXPECT_TRUE(Shown("RetryButton"));
    EXPECT_TRUE(Shown("Header/TitleBar/BackButton"));

    Network(true);
    Tap("OkButton");
    Seconds(1);
    // The retry uses the name and date entered before; nothing is filled in again, and the title
    // below still carries the name.
    Tap("RetryButton");
    Frames(3);
    ASSERT_TRUE(FortuneGuestMain::guestTypeFortune);
    EXPECT_TRUE(Shown("Step2"));
    Seconds(2.5);
    EXPECT_FALSE(Shown("Step2Init"));
    EXPECT_EQ(Words("Step2/GuestName"), "みおさんのタイプ");
    // Card pictures count from 0 while tarotId counts from 1: an id of 3 is shown as card_02.
    EXPECT_EQ(Picture("Step2/CardFrame/Card"),
              fmt::format("card_{:02}", FortuneGuestMain::guestTypeFortune->result.tarotId - 1));
    // Nothing of the guest's is kept in the save.
    EXPECT_EQ(StoredAppData().find("みお"), std::string::npos);
}

}  // namespace
}  // namespace readings2
