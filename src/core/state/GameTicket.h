#pragma once

#include <string>
#include <vector>

#include "core/state/DateUtility.h"

// The kinds of play tickets; only normal and premium tickets are made.
enum class TicketType : int { None = 0, Normal = 1, Premium = 2 };

// One play ticket. Its limit is written as "yyyy/MM/dd HH:mm:ss" local time whatever the locale, so that a save
// reads back the same on any phone.
class GameTicket {
public:
    TicketType ticketType = TicketType::None;
    std::string dateLimitStr;

    GameTicket() = default;
    GameTicket(TicketType type, DateUtility::DateTime dateLimit);

    TicketType GetTicketType() const { return ticketType; }
    void SetTicketType(TicketType type) { ticketType = type; }
    // A limit that cannot be read is taken as long past, so that such a ticket does not count.
    DateUtility::DateTime GetDateTime() const;
    void SetLimit(DateUtility::DateTime limit);
};

template <class V>
void fields(V& v, GameTicket& r) {
    v("ticketType", r.ticketType);
    v("dateLimitStr", r.dateLimitStr);
}

// The user's play tickets in the order they were granted, newest last.
class GameTicketManager {
public:
    std::vector<GameTicket> tickets;

    // Without a limit a premium ticket lasts three calendar months and a normal one until 23:59:59 of the coming
    // Sunday (today, on a Sunday).
    void AddTicket(TicketType type);
    void AddTicket(TicketType type, DateUtility::DateTime limit);
    // Drops the expired tickets, then answers those of that kind that remain, in list order.
    std::vector<GameTicket> GetTickets(TicketType type);
    // Removes the newest ticket of that kind; nothing when there is none.
    void DeleteTicket(TicketType type);
    // Drops every ticket whose limit has passed.
    void LimitTicketAllDelete();
};

template <class V>
void fields(V& v, GameTicketManager& r) {
    v("tickets", r.tickets);
}
