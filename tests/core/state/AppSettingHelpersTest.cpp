/*
 * Checks the small lookups of AppSetting: the day of the week, costume and face file names, card
 * names and the size of the movie. Those that depend on the date start the engine at a chosen
 * moment; the names need no engine at all. Most cases sit on a boundary, such as the last second
 * of a day or the first index past the end.
 */
#include "core/state/StateFixture.h"
#include "engine/scene/Object.h"

using DateUtility::DateUtil;

namespace {

class AppSettingHelpersTest : public StateTest {};

TEST_F(AppSettingHelpersTest, WeekNumberStartsOnMonday) {
    struct Case {
        int day;  // of June 2024, which began on a Saturday
        int week;
    };
    // The 10th was a Monday and gives 0, the 16th a Sunday and gives 6. The last second of the day
    // is used because a clock running slightly ahead would already show the next number.
    for (auto [day, week] : {Case{10, 0}, Case{11, 1}, Case{15, 5}, Case{16, 6}}) {
        startEngine(DateUtil::Make(2024, 6, day, 23, 59, 59));
        EXPECT_EQ(AppSetting::GetWeekNumber(), week) << "June " << day;
    }
}

TEST_F(AppSettingHelpersTest, CostumeNames) {
    startEngine(DateUtil::Make(2024, 12, 25, 9, 0, 0));
    bootScene();
    auto& list = *AppSetting::charList;
    EXPECT_EQ(AppSetting::GetClothesNameTop(4, false), "Character_xmas_4");
    // A costume chosen for the character goes before the one of the day, so the date no longer
    // shows in the name.
    list.charData[4].topClothesId = 3;
    EXPECT_EQ(AppSetting::GetClothesNameTop(4, false), "Character_complete_4");
    list.charData[3].clothesId = static_cast<int>(Constants::CLOTHES::SUPREME);
    EXPECT_EQ(AppSetting::GetClothesName(3, false), "Character_supreme_3");
    // With true the id is left off and the name ends in the underscore.
    EXPECT_EQ(AppSetting::GetClothesName(3, true), "Character_supreme_");
    // Numbers without a costume, here 9 and -1, give the plain name instead of failing.
    EXPECT_EQ(AppSetting::GetClothesName(2, 9, true), "Character_");
    EXPECT_EQ(AppSetting::GetClothesName(2, -1, false), "Character_2");
    EXPECT_EQ(AppSetting::GetClothesName(2, 5, false), "Character_bd_2");

    // The Christmas costume belongs to the 25th alone: the second before it and the first second
    // after it both give the plain name.
    restart(DateUtil::Make(2024, 12, 24, 23, 59, 59));
    EXPECT_EQ(AppSetting::GetClothesNameTop(4, true), "Character_");
    restart(DateUtil::Make(2024, 12, 26, 0, 0, 0));
    EXPECT_EQ(AppSetting::GetClothesNameTop(4, false), "Character_4");
}

TEST(AppSettingNamesTest, FacesAndCards) {
    struct Case {
        const char* face;
        const char* part;
    };
    // Two faces may share one part, as the two happy ones do. A face without a part of its own, an
    // unlisted one and an empty one all give an empty part.
    for (auto [face, part] :
         {Case{"通常", ""}, Case{"うれしい", "happy_"}, Case{"よろこび", "happy_"}, Case{"驚き", "surprise_"},
          Case{"照れ", "shy_"}, Case{"逆位置", "reverse_"}, Case{"怒り", ""}, Case{"", ""}}) {
        EXPECT_EQ(AppSetting::GetFaceFileName(face), part) << face;
    }
    EXPECT_EQ(AppSetting::GetTarotName(0), "愚者");
    EXPECT_EQ(AppSetting::GetTarotName(12), "吊るされた男");
    // The wide space at the end belongs to the expected name.
    EXPECT_EQ(AppSetting::GetTarotEngName(2), "THE HIGH PRIESTESS\u3000");
    EXPECT_EQ(AppSetting::GetTarotEngName(21), "THE WORLD");
    // Valid cards are 0 to 21; on either side of that the name is empty.
    EXPECT_EQ(AppSetting::GetTarotName(22), "");
    EXPECT_EQ(AppSetting::GetTarotEngName(-1), "");
}

TEST_F(AppSettingHelpersTest, MovieSizeCoversTheScreen) {
    struct Case {
        engine::Vec2 screen;
        engine::Vec2 size;
    };
    // The movie is at least 1440 x 2340 and grows in proportion until it covers the screen. At
    // 1080 x 2400 the height decides: 1440 * 2400 / 2340 = 1476.923. At 1600 x 2400 the width
    // does: 2340 * 1600 / 1440 = 2600. Smaller screens keep the base size.
    for (auto [screen, size] :
         {Case{{1080, 1920}, {1440, 2340}}, Case{{1080, 2400}, {1476.923f, 2400}}, Case{{1600, 2400}, {1600, 2600}},
          Case{{1440, 2340}, {1440, 2340}}, Case{{720, 1280}, {1440, 2340}}}) {
        auto got = AppSetting::MovieSize(screen);
        EXPECT_NEAR(got.x, size.x, 0.01f) << screen.x << "x" << screen.y;
        EXPECT_NEAR(got.y, size.y, 0.01f) << screen.x << "x" << screen.y;
    }
    startEngine();
    engine::Object* video = nullptr;
    engine->scenes().define("FortuneScene", [&](engine::Scene& scene) { video = &scene.root().addChild("Movie"); });
    engine->scenes().load("FortuneScene");
    // The scene is built during this frame, which is what sets the captured pointer.
    engine->frame(1.0 / 30);
    ASSERT_NE(video, nullptr);
    AppSetting::SetMovieSize(*video);
    EXPECT_EQ(video->transform.size, (engine::Vec2{1440, 2340}));
}

}  // namespace
