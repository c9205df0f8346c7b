#include "MypageTest.h"
#include "core/ui/TalkPanelPlayer.h"
#include "home/birthday/BirthdayMain.h"
#include "home/birthday/DateImages.h"

namespace mypage {
namespace {

class BirthdayTest : public MypageTest {};

// The partner's line plays first; the celebration starts once its balloon has closed, and once. Fireworks come 3
// to 6 s after the start, then 2 to 5 s apart. Nothing is written to the store.
TEST_F(BirthdayTest, TheLineComesFirstAndNothingIsSaved) {
    StoreUser({.partner = 17});
    Start("TopMenuScene");
    std::string app = store().getString("appData"), characters = store().getString("charData");
    host->engine().scenes().load("BirthdayScene");
    Frames(2);
    auto& step = *Find("BirthdayPanel")->get<BirthdayStep1>();
    auto& talk = *Find("TalkPanel")->get<TalkPanelPlayer>();
    ASSERT_TRUE(talk.IsPlaying());
    EXPECT_NE(talk.talkData.front().message.find("誕生日"), std::string::npos);
    EXPECT_EQ(talk.talkData.front().faceImageName.rfind("Character_bd_", 0), 0u);
    for (const char* name : {"Hanabi1", "Hanabi2", "Hanabi3"}) {
        float first = Find(name)->get<BirthdayHanabi>()->limit();
        EXPECT_GE(first, 3);
        EXPECT_LT(first, 6);
    }
    while (talk.IsPlaying() && host->engine().time().unscaledTime < 60) {
        EXPECT_FALSE(step.played());
        Frames();
    }
    Frames();
    EXPECT_TRUE(step.played());
    for (const char* name : {"Hanabi1", "Hanabi2"}) {
        float later = Find(name)->get<BirthdayHanabi>()->limit();
        EXPECT_GE(later, 2);
        EXPECT_LT(later, 5);
    }

    Tap("NextButton");
    Seconds(1.5);
    EXPECT_EQ(Active(), "TopMenuScene");
    host->engine().scenes().load("ProfileScene");
    Frames(2);
    EXPECT_EQ(store().getString("charData"), characters);
    AppDataAsset::AppData before, after;
    ASSERT_TRUE(engine::fromJson(app, before));
    after = Stored();
    EXPECT_EQ(engine::toJson(after), engine::toJson(before));
}

}  // namespace
}  // namespace mypage

namespace mypage {
namespace {

using Type = DateImage::DateType;

// On 5 March without leading zeros the month's tens digit hides and the day's units digit takes the place the
// hidden tens digit leaves; with them both tens digits show "0".
TEST(DateImages, LeadingZerosAndPlaces) {
    EXPECT_EQ(DateImage::PathPrefix(R"({"guid":"c0ffee","path":"Assets/Resources/Date/Top"})"), "Date/Top");
    auto march5 = DateUtility::DateUtil::Make(2027, 3, 5);
    EXPECT_EQ(DateImage::SpriteName(Type::MONTH10, false, "Date", march5), std::nullopt);
    EXPECT_EQ(DateImage::SpriteName(Type::MONTH10, true, "Date", march5), "Date/date_0");
    EXPECT_EQ(DateImage::SpriteName(Type::DAY10, true, "Date", march5), "Date/date_0");
    EXPECT_EQ(DateImage::SpriteName(Type::DAY1, false, "Date", march5), "Date/date_5");
    EXPECT_EQ(DateImage::SpriteName(Type::YEAR, false, "Date", march5), "Date/year_2027");
    EXPECT_EQ(DateImage::SpriteName(Type::WEEK, false, "Date", march5), "Date/week_friday");
    EXPECT_EQ(DateImage::SpriteName(Type::MONTH1, false, "Date", DateUtility::DateUtil::Make(2027, 12, 31)),
              "Date/date_2");

    constexpr float w = 40, s = 16;
    EXPECT_EQ(DateImageTop::DigitX(Type::MONTH10, false, w, s, 5), -(s + w + 1));
    EXPECT_EQ(DateImageTop::DigitX(Type::MONTH1, false, w, s, 5), -(s + (w + 1) / 2));
    EXPECT_EQ(DateImageTop::DigitX(Type::DAY10, false, w, s, 5), s + (w + 1) / 2);
    EXPECT_EQ(DateImageTop::DigitX(Type::DAY1, false, w, s, 5), s + (w + 1) / 2);
    EXPECT_EQ(DateImageTop::DigitX(Type::DAY1, true, w, s, 5), s + w + 1);
    EXPECT_EQ(DateImageTop::DigitX(Type::DAY1, false, w, s, 15), s + w + 1);
    EXPECT_EQ(DateImageTop::DigitX(Type::YEAR, false, w, s, 5), std::nullopt);
}

}  // namespace
}  // namespace mypage
