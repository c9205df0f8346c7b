#include "core/state/DateUtility.h"

#include <array>
#include <ctime>

#include "engine/base/Format.h"
#include "engine/scene/Engine.h"

namespace DateUtility {

using namespace std::chrono;

namespace {

// Reads 1 to `maxDigits` digits, exactly `maxDigits` when `exact`.
bool readNumber(std::string_view& text, int maxDigits, bool exact, int& out) {
    int digits = 0;
    int value = 0;
    while (digits < maxDigits && digits < static_cast<int>(text.size()) && text[digits] >= '0' && text[digits] <= '9') {
        value = value * 10 + (text[digits] - '0');
        ++digits;
    }
    if (digits == 0 || (exact && digits != maxDigits)) return false;
    text.remove_prefix(digits);
    out = value;
    return true;
}

bool readChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

DateTime DateUtil::Now() {
    return FromClock(engine::Engine::exists() ? engine::Engine::current().now() : system_clock::now());
}

DateTime DateUtil::FromClock(system_clock::time_point time) {
    auto ms = time_point_cast<milliseconds>(time);
    auto secondsPart = floor<seconds>(ms);
    std::time_t t = system_clock::to_time_t(time_point_cast<system_clock::duration>(secondsPart));
    std::tm parts{};
    localtime_r(&t, &parts);
    return Make(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec) +
           (ms - secondsPart);
}

system_clock::time_point DateUtil::ToClock(DateTime local) {
    auto day = floor<days>(local);
    year_month_day date{day};
    hh_mm_ss time{floor<seconds>(local - day)};
    std::tm parts{};
    parts.tm_year = static_cast<int>(date.year()) - 1900;
    parts.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    parts.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    parts.tm_hour = static_cast<int>(time.hours().count());
    parts.tm_min = static_cast<int>(time.minutes().count());
    parts.tm_sec = static_cast<int>(time.seconds().count());
    parts.tm_isdst = -1;
    auto whole = system_clock::from_time_t(std::mktime(&parts));
    return whole + (local - floor<seconds>(local));
}

DateTime DateUtil::Make(int year, int month, int day, int hour, int minute, int second) {
    auto date = local_days{std::chrono::year{year} / month / day};
    return DateTime{date} + hours{hour} + minutes{minute} + seconds{second};
}

std::string DateUtil::Format(DateTime time, DateForm form) {
    auto day = floor<days>(time);
    year_month_day date{day};
    hh_mm_ss clock{floor<seconds>(time - day)};
    int y = static_cast<int>(date.year());
    unsigned m = static_cast<unsigned>(date.month());
    unsigned d = static_cast<unsigned>(date.day());
    switch (form) {
        case DateForm::DateTime:
            return engine::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", y, m, d, clock.hours().count(),
                                  clock.minutes().count(), clock.seconds().count());
        case DateForm::Dotted: return engine::format("{:04}.{:02}.{:02}", y, m, d);
        case DateForm::Compact: return engine::format("{:04}{:02}{:02}", y, m, d);
        case DateForm::MonthDay: return engine::format("{:02}{:02}", m, d);
    }
    return {};
}

std::optional<DateTime> DateUtil::Parse(std::string_view text, DateForm form) {
    int y = 2000, m = 1, d = 1, hh = 0, mm = 0, ss = 0;
    bool read = false;
    switch (form) {
        case DateForm::DateTime:
            read = readNumber(text, 4, true, y) && readChar(text, '/') && readNumber(text, 2, false, m) &&
                   readChar(text, '/') && readNumber(text, 2, false, d) && readChar(text, ' ') &&
                   readNumber(text, 2, false, hh) && readChar(text, ':') && readNumber(text, 2, false, mm) &&
                   readChar(text, ':') && readNumber(text, 2, false, ss);
            break;
        case DateForm::Dotted:
            read = readNumber(text, 4, true, y) && readChar(text, '.') && readNumber(text, 2, false, m) &&
                   readChar(text, '.') && readNumber(text, 2, false, d);
            break;
        case DateForm::Compact:
            read = readNumber(text, 4, true, y) && readNumber(text, 2, true, m) && readNumber(text, 2, true, d);
            break;
        case DateForm::MonthDay: read = readNumber(text, 2, true, m) && readNumber(text, 2, true, d); break;
    }
    if (!read || !text.empty()) return std::nullopt;
    year_month_day date{std::chrono::year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    if (!date.ok() || hh > 23 || mm > 59 || ss > 59) return std::nullopt;
    return Make(y, m, d, hh, mm, ss);
}

DateTime DateUtil::ParseOr(std::string_view text, DateForm form, std::string_view fallback) {
    if (auto parsed = Parse(text, form)) return *parsed;
    if (auto parsed = Parse(fallback, form)) return *parsed;
    return Make(2000, 1, 1);
}

DateTime DateUtil::Date(DateTime time) {
    return floor<days>(time);
}

year_month_day DateUtil::Calendar(DateTime time) {
    return year_month_day{floor<days>(time)};
}

weekday DateUtil::DayOfWeek(DateTime time) {
    return weekday{floor<days>(time)};
}

DateTime DateUtil::AddMonths(DateTime time, int count) {
    auto day = floor<days>(time);
    auto timeOfDay = time - day;
    year_month_day date{day};
    year_month_day moved = date + months{count};
    if (!moved.ok()) moved = moved.year() / moved.month() / last;
    return DateTime{local_days{moved}} + timeOfDay;
}

DateTime DateUtil::GetNearestDayOfWeek(DateTime day, weekday wantDayOfWeek) {
    weekday today = DayOfWeek(day);
    if (today == wantDayOfWeek) return day;
    int ahead = (static_cast<int>(wantDayOfWeek.c_encoding()) - static_cast<int>(today.c_encoding()) + 6) % 7 + 1;
    return day + days{ahead};
}

}  // namespace DateUtility
