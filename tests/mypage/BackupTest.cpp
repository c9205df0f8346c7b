#include "MypageTest.h"
#include "home/backup/BackupRestoreData.h"
#include "home/backup/BackupSteps.h"

namespace mypage {
namespace {

using Reply = BackupStep2::Reply;

class BackupTest : public MypageTest {
protected:
    // This install's own account, with a password that its last save gave to the cloud.
    void WithPassword(const std::string& password) {
        StoreUser({.points = 4321, .partner = 3});
        Start("TopMenuScene");
        AppSetting::appData->password = password;
        AppSetting::SaveAppData(true);
        // The hub's next start reads the account of the signed-in user.
        host->engine().scenes().load("TopMenuScene");
        Seconds(2);
        ASSERT_FALSE(AppSetting::Account.empty());
    }
    void OpenForm() {
        host->engine().scenes().load("BackupScene");
        Seconds(1);
        Tap("IntroNextButton");
        Seconds(0.6);
    }
    void Send(const std::string& account, const std::string& password) {
        Type("AccountInput", account);
        Type("PasswordInput", password);
        Tap("OkButton");
        Frames(3);
    }
};

TEST_F(BackupTest, WhatAReplyHolds) {
    std::string records = Resources::LoadText("Json/CharacterList");
    std::string whole = R"({"status":true,"result":{"appData":{"userPoint":5},"charList":)" + records + "}}";
    struct Case {
        std::string body;
        Reply read;
    };
    const Case cases[] = {
        {"", Reply::Unreadable},
        {"<html>busy</html>", Reply::Unreadable},
        {R"({"status":false,"result":{}})", Reply::Refused},
        {R"({"status":true})", Reply::Incomplete},
        {R"({"status":true,"result":{"appData":{"userPoint":5}}})", Reply::Incomplete},
        {R"({"status":true,"result":{"appData":{},"charList":{"charData":[{"id":0}]}}})", Reply::Incomplete},
        {whole, Reply::Accepted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.substr(0, 60));
        BackupRestoreDataAsset::BackupRestoreData data;
        EXPECT_EQ(BackupStep2::Read(c.body, data), c.read);
    }
}

// Empty fields send nothing; a refused password says so on the form and leaves the records as they are.
TEST_F(BackupTest, RefusalsLeaveTheRecords) {
    WithPassword("hoshi-no-yoru");
    OpenForm();
    EXPECT_FALSE(Shown("ErrorText"));
    Send(AppSetting::Account, "");
    EXPECT_TRUE(Shown("ErrorText"));
    EXPECT_TRUE(Shown("OkButton"));
    EXPECT_FALSE(Find("Step2")->get<BackupStep2>()->_click);

    AppSetting::appData->userPoint = 5;
    Send(AppSetting::Account, "hoshi-no-hiru");
    EXPECT_TRUE(Shown("ErrorText"));
    EXPECT_TRUE(Shown("OkButton"));
    EXPECT_TRUE(Shown("Step2"));
    EXPECT_EQ(AppSetting::appData->userPoint, 5);
    EXPECT_EQ(DialogMain::pendingDialogs(), 0u);
}

// A request that fails queues one network-error dialog; the next attempt asks afresh and may succeed. A success
// replaces the records in memory only, takes the partner from them, and moves on.
TEST_F(BackupTest, ANetworkFailureDoesNotSpoilTheNextAttempt) {
    WithPassword("hoshi-no-yoru");
    std::string before = store().getString("appData");
    OpenForm();
    AppSetting::appData->userPoint = 5;
    AppSetting::mainCharId = 0;
    host->setNetwork(false);
    Send(AppSetting::Account, "hoshi-no-yoru");
    Seconds(1);
    EXPECT_EQ(OpenDialog(), "DialogWebError(Clone)");
    EXPECT_EQ(DialogMain::pendingDialogs(), 0u);
    EXPECT_EQ(AppSetting::appData->userPoint, 5);
    EXPECT_TRUE(Shown("OkButton"));
    Tap("OkButton");
    Seconds(1);

    host->setNetwork(true);
    Tap("OkButton");
    Frames(3);
    EXPECT_TRUE(Shown("Step3"));
    EXPECT_EQ(AppSetting::appData->userPoint, 4321);
    EXPECT_EQ(AppSetting::mainCharId, 3);
    EXPECT_EQ(AppSetting::appData->password, "hoshi-no-yoru");
    EXPECT_EQ(store().getString("appData"), before);
    EXPECT_EQ(DialogMain::pendingDialogs(), 0u);
}

}  // namespace
}  // namespace mypage
