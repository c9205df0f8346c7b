#include <string>

#include "core/state/AppSetting.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "home/startup/StartStep3.h"
#include "home/startup/StartStep4.h"
#include "home/startup/StartStep5.h"
#include "startup/StartupTest.h"

namespace startuptest {
namespace {

constexpr const char* kType =
    R"({"status":true,"created":"2027-01-04","type":"7","result":{"typeId":7,"zodiac":"魚","startAt":219,"endAt":320,
        "tarotId":18,"tarotName":"月","itemName":"潮騒","itemId":3,"description":"静かな夜の海のような人。"},
        "input":{"mmdd":304}})";

class RegistrationTest : public StartupTest {
protected:
    void SetUp() override {
        bundleManager();
        load("StartScene");
        seconds(1);
    }

    // Shows a step at once, as the step before it would.
    template <typename Step>
    Step& show(const char* name) {
        auto* object = findAny(name);
        object->setActive(true);
        frames(2);
        return *object->get<Step>();
    }

    StartStep3& profile(const std::string& name, int year, int month, int day) {
        auto& entry = show<StartStep3>("Step3");
        entry.nickName->setText(name);
        entry._year = year;
        entry._month = month;
        entry._day = day;
        return entry;
    }
};

// The nickname may be ten UTF-16 units long, and the birthday today at the latest.
TEST_F(RegistrationTest, TheNextButtonChecksNameAndBirthday) {
    struct Case {
        std::string name;
        int year, month, day;
        const char* dialog;
        const char* text;
    };
    const Case cases[] = {
        {"あいうえおかきくけこ", 2003, 3, 4, "DialogNameConfirm", "あいうえおかきくけこ\n2003年3月4日"},
        {"あいうえおかきくけこさ", 2003, 3, 4, "DialogInfo", "ニックネームが１０文字を超えています。"},
        // A character outside the basic plane counts two.
        {"あいうえおかきくけ😀", 2003, 3, 4, "DialogInfo", "ニックネームが１０文字を超えています。"},
        {"ミラ子", 2027, 1, 4, "DialogNameConfirm", "ミラ子\n2027年1月4日"},
        {"ミラ子", 2027, 1, 5, "DialogInfo", "未来日は入力できません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + std::to_string(c.month) + "/" + std::to_string(c.day));
        clearDialogs();
        auto& entry = profile(c.name, c.year, c.month, c.day);
        entry.OnClick();
        EXPECT_EQ(dialogName(), c.dialog);
        EXPECT_EQ(dialogText("Text2"), c.text);
        if (std::string(c.dialog) == "DialogInfo") {
            EXPECT_EQ(dialogText("Text1"), R"(<color="#f00">エラー</color>)");
        }
    }
}

// The button shows only with a name, a month and a day.
TEST_F(RegistrationTest, TheNextButtonWaitsForEverything) {
    auto& entry = profile("", 2003, 3, 4);
    frames();
    EXPECT_FALSE(entry.nextButton->activeSelf());
    entry.nickName->setText("ミラ子");
    entry._day = 0;
    frames();
    EXPECT_FALSE(entry.nextButton->activeSelf());
    entry._day = 4;
    frames();
    EXPECT_TRUE(entry.nextButton->activeSelf());
}

// Confirmed, the name and birthday are kept in memory only, and the type is asked for by the birthday and shown.
TEST_F(RegistrationTest, TheConfirmationKeepsTheEntryAndAsksForTheType) {
    answer("/api/type/0304", {200, kType});
    auto& entry = profile("ミラ子", 2003, 3, 4);
    entry.OnClick();
    seconds(1);
    ASSERT_EQ(dialogName(), "DialogNameConfirm");

    tap("OkButton");
    seconds(1);
    EXPECT_EQ(AppSetting::appData->userNickName, "ミラ子");
    EXPECT_EQ(AppSetting::appData->userBirthDay, "2003/03/04 00:00:00");
    EXPECT_FALSE(engine.service<engine::KeyValueStore>()->hasKey("appData"));
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0], "/api/type/0304");

    seconds(2.5);
    EXPECT_FALSE(find("Step3"));
    EXPECT_FALSE(find("Step4Init"));
    ASSERT_TRUE(find("Step4"));
    EXPECT_EQ(find("TypeName")->get<engine::Text>()->text(), "潮騒<size=30>の</size>月");
    EXPECT_EQ(find("Description")->get<engine::Text>()->text(), "静かな夜の海のような人。");
}

// A failed type request shows the network-error dialog; the registration stays where it is, and once the dialog is
// closed the step itself leads back to the title.
TEST_F(RegistrationTest, AFailedTypeRequestShowsTheNetworkError) {
    answer("/api/type/0304", {503, "busy"});
    AppSetting::appData->userBirthDay = "2003/03/04 00:00:00";
    show<StartStep4_init>("Step4Init");
    seconds(3);
    EXPECT_EQ(dialogName(), "DialogWebError");
    EXPECT_EQ(dialogText("Text1"), "ネットワークエラー");
    EXPECT_TRUE(find("Step4Init"));
    EXPECT_FALSE(find("Step4"));

    clearDialogs();
    frames(2);
    ASSERT_TRUE(find("TypeFailed"));
    tap("TypeFailedButton");
    seconds(1.5);
    EXPECT_EQ(active(), "TitleScene");
}

// The partner's six hearts take it from level 1 to 3; the user gets 3000 points; the first save happens; the start
// dialog waits for the hub. A second report of the choice pays nothing more.
TEST_F(RegistrationTest, TheFinishPaysTheStartBonusOnce) {
    AppSetting::appData->userNickName = "ミラ子";
    AppSetting::appData->userBirthDay = "2003/03/04 00:00:00";
    auto& partner = show<StartStep5>("Step5");
    EXPECT_EQ(AppSetting::characterChangeSceneName, "StartScene");
    EXPECT_TRUE(engine.scenes().isLoaded("CharacterSelectStartScene"));

    AppSetting::mainCharId = 4;
    AppSetting::charList->SetFavorite(4);
    EXPECT_EQ(AppSetting::charList->GetCharData(4).heartPoint, 1);
    partner.OnClick();
    partner.OnClick();

    auto& data = *AppSetting::appData;
    EXPECT_EQ(AppSetting::charList->GetCharData(4).heartPoint, 7);
    EXPECT_EQ(data.userPoint, 3000);
    EXPECT_TRUE(data.appFirstAccess);
    EXPECT_EQ(DialogMain::pendingDialogs(), 1u);
    auto dialog = DialogMain::peekDialogStatus();
    EXPECT_EQ(dialog->dialogName, "DialogLoginStart");
    EXPECT_EQ(dialog->showSceneName, "TopMenuScene");
    EXPECT_EQ(*dialog->content.Find("Text2"), "パートナーとの親密度が<color=#F44>Lv.3</color>になった！");
    EXPECT_EQ(*dialog->content.Find("Text3"), "<color=#BC981F>3000</color>");
    EXPECT_EQ(*dialog->content.Find("Text5"), "あと<color=#BC981F>7000pt</color>でシュプレムタロット解放");
    std::string saved = engine.service<engine::KeyValueStore>()->getString("appData");
    EXPECT_NE(saved.find(R"("appFirstAccess":true)"), std::string::npos);
    EXPECT_NE(saved.find(R"("userNickName":"ミラ子")"), std::string::npos);

    seconds(1.5);
    EXPECT_EQ(active(), "TopMenuScene");
}

}  // namespace
}  // namespace startuptest
