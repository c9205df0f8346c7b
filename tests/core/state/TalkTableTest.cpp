/*
 * Checks how two talk tables read their JSON rows and turn a row and a slot into text, voice and
 * face names. Rows count from 0 and slots from 1, and a br tag in talk text comes out as a
 * newline. An unknown slot quietly gives an empty string, whereas a missing row also logs an
 * error, so the captured log tells the two apart.
 */
#include "core/state/FortuneTalkList.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/store/LogCapture.h"

namespace {

// Two rows, as a scene's text asset gives them.
constexpr const char* kOpening = R"({"talkText":[
    {"text1":"おはよう。<br>今日も来てくれたね。","voice1":"voice_chr00_01","text2":"カードを引こう","voice2":"v2",
     "text3":"<br>","voice3":"v3"},
    {"text1":"やあ","face1":"照れ","voice1":"voice_chr01_01"}]})";

TEST(TalkTableTest, OpeningTalkBySlot) {
    LogCapture log;
    FortuneTalkListAsset::FortuneTalkList table;
    ASSERT_TRUE(engine::fromJson(kOpening, table));
    EXPECT_EQ(table.GetTalkText(0, 1), "おはよう。\n今日も来てくれたね。");
    EXPECT_EQ(table.GetTalkText(0, 3), "\n");
    EXPECT_EQ(table.GetVoiceName(0, 2), "v2");
    // Row 1 has no text2 key; the gap reads as empty text and logs nothing.
    EXPECT_EQ(table.GetTalkText(1, 2), "");
    for (int slot : {0, 4, -1}) {
        EXPECT_EQ(table.GetTalkText(0, slot), "") << slot;
        EXPECT_EQ(table.GetVoiceName(0, slot), "") << slot;
    }
    // The slot is looked at first: a slot outside the table never reaches the row.
    EXPECT_EQ(table.GetTalkText(40, 9), "");
    // Has to stand before the lookup of row 21, which raises the count.
    EXPECT_EQ(engine::Log::errorCount(), 0);
    // A row that the table lacks is a fault of the content.
    EXPECT_EQ(table.GetTalkText(21, 1), "");
    EXPECT_TRUE(log.errorMentions("has no row 21"));
    log.expectedErrors();
}

TEST(TalkTableTest, ResultTalkKeepsFacesAsTheyStand) {
    LogCapture log;
    FortuneResultTalkListAsset::FortuneResultTalkList table;
    ASSERT_TRUE(engine::fromJson(
        R"({"talkText":[{"text1":"最高の<br>一日","text6":"大丈夫。<br><br>そばにいるよ","face1":"よろこび",)"
        R"("face6":"慈愛<br>","voice5":"voice_chr00_15"}]})",
        table));
    EXPECT_EQ(table.GetTalkText(0, 1), "最高の\n一日");
    EXPECT_EQ(table.GetTalkText(0, 6), "大丈夫。\n\nそばにいるよ");
    EXPECT_EQ(table.GetFaceName(0, 1), "よろこび");
    // Face names skip the newline conversion: the tag that became a newline in text6 stays in
    // face6.
    EXPECT_EQ(table.GetFaceName(0, 6), "慈愛<br>");
    EXPECT_EQ(table.GetVoiceName(0, 5), "voice_chr00_15");
    EXPECT_EQ(table.GetTalkText(0, 7), "");
    EXPECT_EQ(table.GetFaceName(0, 0), "");
    EXPECT_EQ(engine::Log::errorCount(), 0) << log.all();
}

}  // namespace
