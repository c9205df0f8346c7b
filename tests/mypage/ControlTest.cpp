#include "MypageTest.h"
#include "engine/store/CredentialStore.h"
#include "engine/text/RichText.h"
#include "engine/ui/Slider.h"
#include "home/settings/ControlPanels.h"

namespace mypage {
namespace {

class ControlTest : public MypageTest {
protected:
    void OpenPasswordForm() {
        Tap("BackupButton");
        Seconds(0.5);
        Tap("PasswordButton");
        Seconds(0.5);
    }
};

// The first visit marks the screen as seen and saves before anything else, and shows the opening; later visits
// show the menu.
TEST_F(ControlTest, FirstVisitShowsTheOpeningOnce) {
    StoreUser();
    Start("TopMenuScene");
    AppSetting::appData->roomFirstAccess[5] = false;
    AppSetting::SaveAppData(false);
    host->engine().scenes().load("ControlScene");
    Frames(2);
    EXPECT_TRUE(Stored().roomFirstAccess[5]);
    Seconds(1);
    EXPECT_TRUE(Shown("Opening"));
    EXPECT_FALSE(Shown("MenuStep"));
    Tap("OpeningOkButton");
    EXPECT_TRUE(Shown("MenuStep"));
    EXPECT_FALSE(Shown("Opening"));

    host->engine().scenes().load("ControlScene");
    Seconds(1);
    EXPECT_FALSE(Shown("Opening"));
    EXPECT_TRUE(Shown("MenuStep"));
}

TEST_F(ControlTest, PasswordsAreShownMaskedButTheirLastTwo) {
    EXPECT_EQ(ControlBackupPopup1::MaskedPassword(""), "<color=red>未設定</color>");
    EXPECT_EQ(ControlBackupPopup1::MaskedPassword("ab"), "ab");
    EXPECT_EQ(ControlBackupPopup1::MaskedPassword("0123456789"), "********89");
    EXPECT_EQ(ControlBackupPopup1::MaskedPassword("ほしのよるのひかり"), "*******かり");
    EXPECT_EQ(ControlBackupPopup1::MaskedPassword("moon<b"), "****" + engine::escapeTags("<b"));
}

// Only the length is tested, after the match; a kept password is saved, out of the local record's clear text.
TEST_F(ControlTest, PasswordRules) {
    struct Case {
        const char* password;
        const char* confirm;
        const char* error;  // empty: kept
    };
    const Case cases[] = {
        {"1234567", "1234567", "8文字以上15文字以内で設定してください。"},
        {"12345678", "12345678", ""},
        {"ほしのよるにあいましょう!", "ほしのよるにあいましょう!", ""},
        {"123456789012345", "123456789012345", ""},
        {"1234567890123456", "1234567890123456", "8文字以上15文字以内で設定してください。"},
        {"1234567", "1234568", "パスワードと確認が一致しません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password);
        Again();
        StoreUser();
        Start("ControlScene");
        OpenPasswordForm();
        Type("PasswordForm", c.password);
        Type("PasswordConfirmForm", c.confirm);
        Tap("PasswordOkButton");
        Seconds(0.5);
        if (*c.error) {
            EXPECT_EQ(TextOf("ErrorText"), c.error);
            EXPECT_TRUE(AppSetting::appData->password.empty());
            EXPECT_TRUE(Shown("Popup2"));
        } else {
            EXPECT_FALSE(Shown("ErrorText"));
            EXPECT_TRUE(Shown("Popup3"));
            EXPECT_EQ(AppSetting::appData->password, c.password);
            EXPECT_EQ(Stored().password, "");
            auto* credentials = host->engine().service<engine::CredentialStore>();
            ASSERT_NE(credentials, nullptr);
            EXPECT_NE(credentials->get("backupPassword").value_or(""), "");
        }
    }
}

// The switch follows the stored flag each time it is shown; changing it saves nothing by itself.
TEST_F(ControlTest, NotificationSwitch) {
    StoreUser();
    Start("ControlScene");
    Tap("NotifyButton");
    Seconds(0.5);
    auto* slider = Find("NotifySlider")->get<engine::Slider>();
    EXPECT_EQ(slider->value(), 1);
    Tap("NotifyToggleButton");
    EXPECT_EQ(slider->value(), 0);
    EXPECT_FALSE(AppSetting::appData->userPushNotify);
    EXPECT_TRUE(Stored().userPushNotify);
    slider->setValue(1);
    EXPECT_TRUE(AppSetting::appData->userPushNotify);
    // The panel's way back saves; a second press before it is shown again does nothing more.
    AppSetting::appData->userPushNotify = false;
    Tap("NotifyCloseButton");
    AppSetting::appData->userPushNotify = true;
    Tap("NotifyCloseButton");
    Seconds(0.5);
    EXPECT_FALSE(Stored().userPushNotify);
    EXPECT_FALSE(Shown("NotifyStep"));
}

}  // namespace
}  // namespace mypage
