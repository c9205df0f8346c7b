/*
 * Checks the JSON talk tables for gaps by parsing each one and looking up its lines through the
 * same getters for every id and slot. The tables fall into three groups: three opening slots, six
 * result slots with faces, and a single line. For each group a lookup just outside the slots must
 * give an empty string.
 */
#include <string>

#include "DailyTest.h"
#include "core/media/Resources.h"
#include "core/state/FortuneTalkList.h"
#include "engine/json/Json.h"
#include "readings/visit/OneLineTalkList.h"

namespace daily {
namespace {

class TalkTablesTest : public DailyTest {
protected:
    // A failed parse is reported with the table's name and the parser's message but does not stop
    // the test. The table is returned as it stands, and the caller's size check then ends the
    // test.
    template <class Table>
    Table Read(const char* name) {
        Table table;
        std::string error;
        EXPECT_TRUE(engine::fromJson(Resources::LoadText(name), table, &error)) << name << ": " << error;
        return table;
    }
};

// Every man speaks in every slot of the readings' talk tables, with a voice, and with a face where the table has one:
// a missing row or slot would leave a partner silent on his own reading.
TEST_F(TalkTablesTest, EveryPartnerHasEveryLineOfTheReadings) {
    for (const char* name : {"Json/FortuneTalkText", "Json/FortuneTomorrowTalkText"}) {
        SCOPED_TRACE(name);
        auto opening = Read<FortuneTalkListAsset::FortuneTalkList>(name);
        // Ids run from 0 to 21. A wrong row count stops the test here, before any lookup by id.
        ASSERT_EQ(opening.talkText.size(), 22u);
        for (int id = 0; id < 22; ++id)
            for (int slot = 1; slot <= 3; ++slot) {
                // These checks carry on after a failure, so one run lists each gap as id:slot, for
                // example 7:2.
                EXPECT_FALSE(opening.GetTalkText(id, slot).empty()) << id << ":" << slot;
                EXPECT_FALSE(opening.GetVoiceName(id, slot).empty()) << id << ":" << slot;
            }
        EXPECT_EQ(opening.GetTalkText(0, 4), "");
    }
    for (const char* name : {"Json/FortuneResultTalkText", "Json/FortuneTomorrowResultTalkText"}) {
        SCOPED_TRACE(name);
        auto result = Read<FortuneResultTalkListAsset::FortuneResultTalkList>(name);
        ASSERT_EQ(result.talkText.size(), 22u);
        for (int id = 0; id < 22; ++id)
            for (int slot = 1; slot <= 6; ++slot) {
                EXPECT_FALSE(result.GetTalkText(id, slot).empty()) << id << ":" << slot;
                EXPECT_FALSE(result.GetFaceName(id, slot).empty()) << id << ":" << slot;
                EXPECT_FALSE(result.GetVoiceName(id, slot).empty()) << id << ":" << slot;
            }
        // Slots count from 1, so 0 lies just before the first and 7 just after the last.
        EXPECT_EQ(result.GetTalkText(0, 0), "");
        EXPECT_EQ(result.GetFaceName(0, 7), "");
    }
    for (const char* name : {"Json/FortuneMiniTalkText", "Json/FortuneMonthTalkText"}) {
        SCOPED_TRACE(name);
        auto line = Read<OneLineTalkList>(name);
        ASSERT_EQ(line.talkText.size(), 22u);
        for (int id = 0; id < 22; ++id) {
            EXPECT_FALSE(line.GetTalkText(id, 1).empty()) << id;
            EXPECT_FALSE(line.GetVoiceName(id, 1).empty()) << id;
        }
        EXPECT_EQ(line.GetTalkText(0, 2), "");
    }
}

}  // namespace
}  // namespace daily
