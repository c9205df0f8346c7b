#include "MypageTest.h"
#include "core/ui/TalkPanelPlayer.h"
#include "home/birthday/BirthdayMain.h"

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
