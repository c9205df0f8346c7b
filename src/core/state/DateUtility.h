#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace DateUtility {

// A local date and time to the millisecond, as the user's clock shows it. Dates in the save data and in web paths
// are local; a day is 24 hours here, whatever the clock does on a change of season.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

// The written forms of dates.
enum class DateForm {
    DateTime,  // "yyyy/MM/dd HH:mm:ss": access and visit times, birthdays, ticket limits
    Dotted,    // "yyyy.MM.dd": the reading-history stamps
    Compact,   // "yyyyMMdd": web paths and reading dates
    MonthDay,  // "MMdd"
};

class DateUtil {
public:
    // The engine's wall clock (virtual under test) in local time; the system clock when no engine runs.
    static DateTime Now();
    static DateTime FromClock(std::chrono::system_clock::time_point time);
    static std::chrono::system_clock::time_point ToClock(DateTime local);
    static DateTime Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static std::string Format(DateTime time, DateForm form);
    // Nothing for text that is not a real date in that form. The separated forms also take one-digit months,
    // days and times, as a clock of the Japanese locale writes its hours.
    static std::optional<DateTime> Parse(std::string_view text, DateForm form);
    // The parsed date, or `fallback` parsed when the text is unreadable (a stored record from elsewhere).
    static DateTime ParseOr(std::string_view text, DateForm form, std::string_view fallback);

    // Midnight of that day.
    static DateTime Date(DateTime time);
    // The year, month and day of that time.
    static std::chrono::year_month_day Calendar(DateTime time);
    static std::chrono::weekday DayOfWeek(DateTime time);
    // Calendar months later (earlier for a negative count), same time of day; a day that the month lacks becomes its
    // last day.
    static DateTime AddMonths(DateTime time, int months);
    // The same day when it is that weekday already, else the next one, at the same time of day.
    static DateTime GetNearestDayOfWeek(DateTime day, std::chrono::weekday wantDayOfWeek);
};

// The default of every date-time text of the save data.
inline constexpr std::string_view kDefaultDateTimeText = "2000/01/01 00:00:00";

}  // namespace DateUtility
