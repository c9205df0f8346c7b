/*
 * Exercises the rules that AppData and CharList apply when points, tickets, dates and heart points
 * change. Amounts far out of range are passed on purpose, to show that values stop at their limits
 * instead of overflowing. The ticket and date tests start an engine at a fixed time, because
 * limits and stamps are taken from its clock.
 */
#include <climits>

#include "core/state/AppData.h"
#include "core/state/CharList.h"
#include "core/state/StateFixture.h"
#include "engine/json/Json.h"

using AppDataAsset::AppData;
using DateUtility::DateUtil;

namespace {

class SaveRecordTest : public StateTest {};

TEST_F(SaveRecordTest, PointsStayWithinTheirRangeWhateverTheAmount) {
    struct Case {
        int before;
        int add;
        int after;
    };
    // 99999 plus INT_MAX does not fit an int, so the limit has to be applied without forming that
    // sum in an int.
    for (auto [before, add, after] : {Case{30, -50, 0}, Case{99800, 500, 99999}, Case{100, 23, 123},
                                      Case{99999, INT_MAX, 99999}, Case{5, INT_MIN, 0}}) {
        AppData data;
        data.userPoint = before;
        data.AddUserPoint(add);
        EXPECT_EQ(data.userPoint, after) << before << " + " << add;
    }
}

TEST_F(SaveRecordTest, GrantingAndSpendingTickets) {
    startEngine(DateUtil::Make(2024, 6, 12, 8, 30, 0));  // a Wednesday
    AppData data;
    // Zero and negative amounts change neither the counter nor the list, so granting cannot be
    // used to take tickets away.
    data.AddUserTicket(0);
    data.AddUserTicket(-4);
    EXPECT_EQ(data.userTicket, 0);
    EXPECT_TRUE(data.ticketManager.tickets.empty());

    data.AddUserTicket(3);
    ASSERT_EQ(data.ticketManager.tickets.size(), 3u);
    for (const auto& ticket : data.ticketManager.tickets) EXPECT_EQ(ticket.dateLimitStr, "2024/06/16 23:59:59");

    data.userTicket = 98;
    // 98 plus 2 would be 100, so the counter stops at 99, while the list still gets both tickets
    // and grows from 3 to 5.
    data.AddUserTicket(2);
    EXPECT_EQ(data.userTicket, 99) << "the counter stops";
    EXPECT_EQ(data.ticketManager.tickets.size(), 5u) << "the list goes on";
    data.AddUserTicket(INT_MAX);
    EXPECT_EQ(data.userTicket, 99);
    // However large the amount, one call adds at most 99 entries to the list.
    EXPECT_LE(data.ticketManager.tickets.size(), 5u + 99u) << "a wild amount cannot fill the memory";

    AppData premiumOnly;
    premiumOnly.AddUserPremiumTicket(1);
    // Spending a normal ticket when there are only premium ones must leave those untouched.
    premiumOnly.UseUserTicket();
    EXPECT_EQ(premiumOnly.ticketManager.GetTickets(TicketType::Premium).size(), 1u);
    EXPECT_EQ(premiumOnly.ticketManager.tickets[0].dateLimitStr, "2024/09/12 08:30:00");
    premiumOnly.UseUserPremiumTicket();
    EXPECT_TRUE(premiumOnly.ticketManager.tickets.empty());
    // The counter and the list are separate: spending removes the list entry only, so the counter
    // does not tell how many tickets are left.
    EXPECT_EQ(premiumOnly.userPremiumTicket, 1) << "spending leaves the counter";
}

TEST_F(SaveRecordTest, LivingRoomStamp) {
    startEngine(DateUtil::Make(2024, 6, 12, 8, 30, 0));
    AppData data;
    data.livingLastAccess = "";
    // An empty or unreadable stamp reads as the default date, so callers get a valid time in every
    // case.
    EXPECT_EQ(data.GetLivingLastAccess(), DateUtil::Make(2000, 1, 1));
    data.livingLastAccess = "not a date";
    EXPECT_EQ(data.GetLivingLastAccess(), DateUtil::Make(2000, 1, 1));
    data.SetLivingLastAccess();
    EXPECT_EQ(data.livingLastAccess, "2024/06/12 08:30:00");
    EXPECT_EQ(data.GetLivingLastAccess(), DateUtil::Make(2024, 6, 12, 8, 30, 0));
}

TEST_F(SaveRecordTest, HeartPointsAndThePartner) {
    CharListAsset::CharList list;
    ASSERT_TRUE(engine::fromJson(contentText("CharacterList.json"), list));
    ASSERT_EQ(list.charData.size(), 22u);
    list.charData[3].favorite = list.charData[9].favorite = true;
    list.SetFavorite(5);
    // Exactly one favourite may remain: choosing 5 also clears the flags set on 3 and 9.
    for (const auto& c : list.charData) EXPECT_EQ(c.favorite, c.id == 5) << c.id;

    list.charData[0].heartPoint = 4;
    list.SubHeartPoint(0, 10);
    // Subtracting stops at 1, not 0: 4 minus 10 leaves one point.
    EXPECT_EQ(list.charData[0].heartPoint, 1);
    list.charData[0].heartPoint = 298;
    list.AddHeartPoint(0, 6);
    // 298 plus 6 would be 304 and stops at 300. Going past it would matter, since the level table
    // gives 0 for 301.
    EXPECT_EQ(list.charData[0].heartPoint, 300);
    EXPECT_TRUE(list.IsLevelMax(0));
    list.AddHeartPoint(0, INT_MAX);
    EXPECT_EQ(list.charData[0].heartPoint, 300);
    list.SubHeartPoint(0, INT_MAX);
    EXPECT_EQ(list.charData[0].heartPoint, 1);

    list.charData[1].heartPoint = 134;
    // Stores the character's level at this moment: 134 points are the first of level 27.
    list.SetLoungeLastAccessLevel(1);
    EXPECT_EQ(list.GetLoungeLastAccessLevel(1), 27);

    // An id outside the list is a fault of the caller, reported, and answered harmlessly.
    list.AddHeartPoint(22, 5);
    // A negative id gets level 0 instead of reading outside the list.
    EXPECT_EQ(list.GetNowLevel(-1), 0);
    EXPECT_TRUE(log.errorMentions("No character 22"));
    log.expectedErrors();
}

}  // namespace
