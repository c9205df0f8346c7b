/*
 * Turns calendar text into checked values and moments into local text. Text passes a length check,
 * a digit check on each piece and then std::chrono's own test for a real date; whatever fails
 * gives an empty optional. Moments pass through localTime, so the time zone of the process decides
 * both the day and the hour.
 */
#include "service/Dates.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ctime>

namespace service {
namespace {

// The check is needed because from_chars takes a minus sign and stops quietly at the first
// character it cannot use. Callers pass two or four characters, so the value fits an int.
std::optional<int> digits(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::tm localTime(std::chrono::system_clock::time_point when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    // Fills the caller's own struct, where std::localtime would hand out a buffer shared between
    // threads.
    localtime_r(&seconds, &parts);
    return parts;
}

}  // namespace

std::optional<Day> Day::parse(std::string_view text) {
    if (text.size() != 8) return std::nullopt;
    auto year = digits(text.substr(0, 4)), month = digits(text.substr(4, 2)), day = digits(text.substr(6, 2));
    if (!year || !month || !day || *year < 1900) return std::nullopt;
    std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                     std::chrono::day(static_cast<unsigned>(*day))};
    if (!date.ok()) return std::nullopt;
    return Day(date);
}

Day Day::local(std::chrono::system_clock::time_point when) {
    std::tm parts = localTime(when);
    // tm counts years from 1900 and months from 0, so 124 and 1 become February 2024.
    return Day(std::chrono::year_month_day{std::chrono::year(parts.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(parts.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(parts.tm_mday))});
}

Day Day::next() const {
    // Going through a day count carries month and year: 20241231 gives 20250101.
    return Day(std::chrono::year_month_day(std::chrono::sys_days(_date) + std::chrono::days(1)));
}

long Day::number() const {
    // Days before 1970 are negative, 31 December 1969 being -1.
    return std::chrono::sys_days(_date).time_since_epoch().count();
}

std::string Day::text() const {
    return fmt::format("{:04}{:02}{:02}", static_cast<int>(_date.year()), static_cast<unsigned>(_date.month()),
                       static_cast<unsigned>(_date.day()));
}

std::optional<int> parseBirthday(std::string_view mmdd) {
    if (mmdd.size() != 4) return std::nullopt;
    auto month = digits(mmdd.substr(0, 2)), day = digits(mmdd.substr(2, 2));
    if (!month || !day) return std::nullopt;
    // A leap year, so that 29 February is a birthday too.
    std::chrono::year_month_day date{std::chrono::year(2000), std::chrono::month(static_cast<unsigned>(*month)),
                                     std::chrono::day(static_cast<unsigned>(*day))};
    if (!date.ok()) return std::nullopt;
    // 29 February gives 229, the form that FortuneType's start and end use, so they compare as
    // plain integers.
    return *month * 100 + *day;
}

std::string localTimestamp(std::chrono::system_clock::time_point when) {
    std::tm parts = localTime(when);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                       parts.tm_hour, parts.tm_min, parts.tm_sec);
}

}  // namespace service
