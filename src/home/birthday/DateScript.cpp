/*
 * Reads the clock once at the start and writes each part of that date to its own text; a text that
 * is not set is skipped.
 */
#include "home/birthday/DateScript.h"

#include <array>
#include <chrono>
#include <string>

#include "engine/base/Format.h"
#include "engine/text/Text.h"

using DateUtility::DateUtil;

namespace {

void write(const engine::Ref<engine::Text>& text, std::string words) {
    if (text) text->setText(std::move(words));
}

}  // namespace

void DateScript::Start() {
    static constexpr std::array<const char*, 7> kWeekdays{"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    date = DateUtil::Now();
    auto days = std::chrono::floor<std::chrono::days>(date);
    std::chrono::year_month_day ymd{days};
    std::chrono::weekday weekday{days};
    // Padding to two digits gives both substr calls a character to take: July is "07", split into
    // "0" and "7".
    std::string month = engine::format("{:02}", static_cast<unsigned>(ymd.month()));
    std::string day = engine::format("{:02}", static_cast<unsigned>(ymd.day()));
    write(yearText, std::to_string(static_cast<int>(ymd.year())));
    write(monthText10, month.substr(0, 1));
    write(monthText1, month.substr(1, 1));
    write(dayText10, day.substr(0, 1));
    write(dayText1, day.substr(1, 1));
    write(weekText, kWeekdays.at(weekday.c_encoding()));
}
