/*
 * Tests the rooms' rules as plain functions, without a scene or a running app: when a living room
 * visit is due, which love line belongs to a level, and how a talk table answers for its slots.
 */
#include <gtest/gtest.h>

#include "characters/rooms/Living.h"
#include "characters/rooms/LoungeTalkList.h"
#include "core/state/DateUtility.h"
#include "engine/json/Json.h"

namespace {

using DateUtility::DateUtil;

struct Entry {
    const char* last;
    const char* now;
    bool visit;
};

// The parsed value is used unchecked, so the text has to be a valid date and time in the form used
// by the table.
DateUtility::DateTime at(const char* text) {
    return *DateUtil::Parse(text, DateUtility::DateForm::DateTime);
}

TEST(LivingVisitTest, CharactersComeOnceInEachWindowOfTheDay) {
    // The day changes window at 7:00, 15:00 and 21:00, and the last window runs past midnight to
    // 6:59. A visit is due when the two times lie in different windows, or in the same one on
    // different days. So 22:00 and 3:00 the next morning are one night, although the date differs.
    const Entry table[] = {
        {"2000/01/01 00:00:00", "2027/03/10 10:00:00", true},   // a new save
        {"2027/03/10 03:00:00", "2027/03/10 22:00:00", true},   // 3:00 is last night's window
        {"2027/03/09 22:00:00", "2027/03/10 22:30:00", true},   // the next night
        {"2027/03/09 22:00:00", "2027/03/10 03:00:00", false},  // the same night past midnight
        {"2027/03/09 22:00:00", "2027/03/10 07:00:00", true},   // the morning after
        {"2027/03/10 14:59:00", "2027/03/10 15:00:00", true},   // afternoon begins
        {"2027/03/10 07:00:00", "2027/03/10 14:59:00", false}, {"2027/03/10 15:00:00", "2027/03/10 20:59:00", false},
        {"2027/03/10 21:00:00", "2027/03/10 23:59:00", false}, {"2027/03/10 01:00:00", "2027/03/10 06:59:00", false},
        {"2027/03/09 10:00:00", "2027/03/10 10:00:00", true},  // yesterday's morning
        {"2027/03/08 23:00:00", "2027/03/10 02:00:00", true},  // the night before last
    };
    for (const auto& e : table) EXPECT_EQ(LivingVisitDue(at(e.last), at(e.now)), e.visit) << e.last << " → " << e.now;
}

TEST(LoungeLoveTest, TheLoveLineFollowsTheBandOfTheLevel) {
    // The pairs stand on both sides of each border: 5 and 6, 20 and 21, 46 and 47. Level 0 is a
    // case of its own, sharing band 4 with the levels from 47 up.
    const std::pair<int, int> table[] = {{0, 4}, {1, 1}, {5, 1}, {6, 2}, {20, 2}, {21, 3}, {46, 3}, {47, 4}, {50, 4}};
    for (auto [level, band] : table) EXPECT_EQ(LoungeLoveTalkBand(level), band) << level;
}

TEST(LoungeLoveTest, TalkTablesBreakLinesAndStayInsideTheirSlots) {
    LoungeLoveTalkListAsset::LoungeLoveTalkList table;
    ASSERT_TRUE(engine::fromJson(
        R"({"talkText":[{"text1":"a<br>b","face1":"照れ","voice1":"v1","text4":"d","face4":"驚き","voice4":"v4"}]})",
        table));
    EXPECT_EQ(table.GetTalkText(0, 1), "a\nb");
    EXPECT_EQ(table.GetFaceName(0, 4), "驚き");
    EXPECT_EQ(table.GetVoiceName(0, 4), "v4");
    // Slots count from 1 to 4, so 0 and 5 lie just outside and give an empty text.
    EXPECT_EQ(table.GetTalkText(0, 5), "");
    EXPECT_EQ(table.GetTalkText(0, 0), "");
}

}  // namespace
