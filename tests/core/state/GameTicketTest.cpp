/*
 * Grants, expires, spends and reloads tickets in a GameTicketManager while the engine's clock is
 * set by the test. An engine has to be started first, since both the limit of a new ticket and the
 * check for expiry depend on the current time. Reading tickets is not passive: GetTickets also
 * removes expired ones from the list.
 */
#include "core/state/GameTicket.h"

#include "core/state/StateFixture.h"
#include "engine/json/Json.h"

using DateUtility::DateUtil;

namespace {

class GameTicketTest : public StateTest {};

TEST_F(GameTicketTest, LimitsOfNewTickets) {
    struct Case {
        DateUtility::DateTime granted;
        TicketType type;
        const char* limit;
    };
    for (auto [granted, type, limit] : {
             Case{DateUtil::Make(2024, 6, 16, 10, 0, 0), TicketType::Normal, "2024/06/16 23:59:59"},  // a Sunday
             Case{DateUtil::Make(2024, 6, 10, 0, 0, 1), TicketType::Normal, "2024/06/16 23:59:59"},   // a Monday
             Case{DateUtil::Make(2024, 6, 15, 23, 0, 0), TicketType::Normal, "2024/06/16 23:59:59"},  // a Saturday
             Case{DateUtil::Make(2023, 11, 30, 14, 5, 10), TicketType::Premium, "2024/02/29 14:05:10"},
             Case{DateUtil::Make(2024, 11, 30, 14, 5, 10), TicketType::Premium, "2025/02/28 14:05:10"},
         }) {
        // Each case starts its own engine at the time of granting, because AddTicket without a
        // limit works from the current time.
        startEngine(granted);
        GameTicketManager manager;
        manager.AddTicket(type);
        ASSERT_EQ(manager.tickets.size(), 1u);
        // A normal ticket lasts to the end of the coming Sunday, or of the same day when granted
        // on a Sunday. A premium one lasts three months to the second, with the day cut to the
        // month's end: 30 November 2023 gives 29 February 2024.
        EXPECT_EQ(manager.tickets[0].dateLimitStr, limit);
        EXPECT_EQ(manager.tickets[0].ticketType, type);
    }
}

TEST_F(GameTicketTest, ANormalTicketCountsToTheLastSecondOfItsSunday) {
    auto& engine = startEngine(DateUtil::Make(2024, 6, 16, 23, 59, 58));
    GameTicketManager manager;
    manager.AddTicket(TicketType::Normal);
    manager.AddTicket(TicketType::Premium);
    EXPECT_EQ(manager.GetTickets(TicketType::Normal).size(), 1u);
    // Four quarter seconds from 23:59:58 reach exactly 23:59:59.0, and a quarter has no rounding
    // error in binary. The limit itself still counts as valid.
    for (int i = 0; i < 4; ++i) engine.frame(0.25);  // 23:59:59.0
    EXPECT_EQ(manager.GetTickets(TicketType::Normal).size(), 1u);
    // Half a second past the limit the ticket is gone, although the clock still shows second 59.
    for (int i = 0; i < 2; ++i) engine.frame(0.25);  // 23:59:59.5
    EXPECT_TRUE(manager.GetTickets(TicketType::Normal).empty());
    EXPECT_EQ(manager.tickets.size(), 1u) << "the expired ticket leaves the list itself";
    // The premium ticket was granted at the same moment but runs for three months, so the removal
    // must look at each ticket's own limit.
    EXPECT_EQ(manager.GetTickets(TicketType::Premium).size(), 1u);
}

TEST_F(GameTicketTest, SpendingTakesTheNewestOfItsKind) {
    startEngine();
    auto limit = DateUtil::Make(2024, 7, 1);
    GameTicketManager manager;
    manager.AddTicket(TicketType::Premium, limit);
    manager.AddTicket(TicketType::Normal, limit);                            // A
    manager.AddTicket(TicketType::Normal, limit + std::chrono::seconds{1});  // B
    manager.AddTicket(TicketType::Premium, limit + std::chrono::seconds{2});
    manager.AddTicket(TicketType::Normal, limit + std::chrono::seconds{3});  // C
    // Removes the last normal ticket in the list, C, and leaves the premium tickets on either side
    // alone. The checks below find A and B still in their order.
    manager.DeleteTicket(TicketType::Normal);
    auto normal = manager.GetTickets(TicketType::Normal);
    ASSERT_EQ(normal.size(), 2u);
    EXPECT_EQ(normal[0].dateLimitStr, "2024/07/01 00:00:00");
    EXPECT_EQ(normal[1].dateLimitStr, "2024/07/01 00:00:01");
    auto premium = manager.GetTickets(TicketType::Premium);
    ASSERT_EQ(premium.size(), 2u);
    EXPECT_EQ(premium[1].dateLimitStr, "2024/07/01 00:00:02");

    GameTicketManager empty;
    // With no ticket of that kind, spending does nothing.
    empty.DeleteTicket(TicketType::Normal);
    EXPECT_TRUE(empty.GetTickets(TicketType::Normal).empty());
}

TEST_F(GameTicketTest, StoredListsReadBack) {
    startEngine();
    GameTicketManager manager;
    ASSERT_TRUE(engine::fromJson(R"({"tickets":[]})", manager));
    EXPECT_TRUE(manager.GetTickets(TicketType::Normal).empty());
    EXPECT_TRUE(manager.GetTickets(TicketType::Premium).empty());

    // A limit that no longer reads (written elsewhere, or damaged) counts as past, and nothing breaks.
    ASSERT_TRUE(engine::fromJson(
        R"({"tickets":[{"ticketType":1,"dateLimitStr":"2024/07/01 00:00:00"},{"ticketType":1,"dateLimitStr":"7/1/2024 12:00:00 AM"},{"ticketType":2}]})",
        manager));
    // Of the two normal tickets only the one in the expected date form counts. The premium entry
    // has no limit at all and is treated as past as well.
    EXPECT_EQ(manager.GetTickets(TicketType::Normal).size(), 1u);
    EXPECT_TRUE(manager.GetTickets(TicketType::Premium).empty());
    // Reading the tickets above has already dropped the two bad entries, so they are not written
    // out again.
    EXPECT_EQ(engine::toJson(manager), R"({"tickets":[{"ticketType":1,"dateLimitStr":"2024/07/01 00:00:00"}]})");
}

}  // namespace
