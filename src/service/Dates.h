#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace service {

// A day of the calendar as the web API writes it: "yyyyMMdd".
class Day {
public:
    explicit Day(std::chrono::year_month_day date) : _date(date) {}

    // Exactly eight digits naming a real day of the years 1900 to 9999; nothing else.
    static std::optional<Day> parse(std::string_view text);
    // The local calendar day at that moment.
    static Day local(std::chrono::system_clock::time_point when);

    Day next() const;
    // Days since 1 January 1970: the same day always gives the same number.
    long number() const;
    std::string text() const;

    bool operator==(const Day&) const = default;

private:
    std::chrono::year_month_day _date;
};

// A birthday as month * 100 + day, 29 February included; nothing when the month has no such day.
std::optional<int> parseBirthday(std::string_view mmdd);

// "yyyy-MM-dd HH:mm:ss" in local time, as the replies' `created`.
std::string localTimestamp(std::chrono::system_clock::time_point when);

}  // namespace service
