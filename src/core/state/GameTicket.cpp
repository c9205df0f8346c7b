/*
 * Grants, lists and removes play tickets held in one vector in order of granting. Limits are
 * stored as text and parsed again at each expiry check. DeleteTicket does not drop expired tickets
 * first, so call GetTickets or LimitTicketAllDelete before it when only valid ones should count.
 */
#include "core/state/GameTicket.h"

#include <algorithm>

#include "engine/base/Log.h"

using DateUtility::DateForm;
using DateUtility::DateTime;
using DateUtility::DateUtil;

GameTicket::GameTicket(TicketType type, DateTime dateLimit) : ticketType(type) {
    SetLimit(dateLimit);
}

DateTime GameTicket::GetDateTime() const {
    if (auto limit = DateUtil::Parse(dateLimitStr, DateForm::DateTime)) return *limit;
    return DateUtil::Make(2000, 1, 1);
}

void GameTicket::SetLimit(DateTime limit) {
    dateLimitStr = DateUtil::Format(limit, DateForm::DateTime);
}

void GameTicketManager::AddTicket(TicketType type) {
    DateTime now = DateUtil::Now();
    // A type other than the two below keeps this limit and so lapses almost at once.
    DateTime limit = now;
    if (type == TicketType::Premium) {
        limit = DateUtil::AddMonths(now, 3);
    } else if (type == TicketType::Normal) {
        // Date cuts the day back to midnight before 23:59:59 is added: a grant on Wednesday at
        // 10:00 lasts to the end of that Sunday.
        limit = DateUtil::Date(DateUtil::GetNearestDayOfWeek(now, std::chrono::Sunday)) + std::chrono::hours{23} +
                std::chrono::minutes{59} + std::chrono::seconds{59};
    }
    AddTicket(type, limit);
}

void GameTicketManager::AddTicket(TicketType type, DateTime limit) {
    GameTicket ticket(type, limit);
    engine::logInfo("チケットの期限は = {}", ticket.dateLimitStr);
    tickets.push_back(std::move(ticket));
}

std::vector<GameTicket> GameTicketManager::GetTickets(TicketType type) {
    LimitTicketAllDelete();
    std::vector<GameTicket> result;
    for (const auto& ticket : tickets)
        if (ticket.ticketType == type) result.push_back(ticket);
    return result;
}

void GameTicketManager::DeleteTicket(TicketType type) {
    auto newest =
        std::find_if(tickets.rbegin(), tickets.rend(), [&](const GameTicket& t) { return t.ticketType == type; });
    // A reverse iterator's base() lies one past its element: for a match at index 2, base() is 3,
    // and stepping on first gives 2.
    if (newest != tickets.rend()) tickets.erase(std::next(newest).base());
}

void GameTicketManager::LimitTicketAllDelete() {
    DateTime now = DateUtil::Now();
    // A ticket counts while now is not later than its limit, which holds whole seconds: a normal ticket stops
    // counting just after 23:59:59.000 of its Sunday.
    std::erase_if(tickets, [&](const GameTicket& t) { return now > t.GetDateTime(); });
}
