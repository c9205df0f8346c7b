/*
 * Checks DateUtil's text forms, its refusal of malformed dates and its calendar arithmetic, all on
 * fixed local times so that no result depends on the day the tests run.
 */
#include "core/state/DateUtility.h"

#include <gtest/gtest.h>

using DateUtility::DateForm;
using DateUtility::DateUtil;

TEST(DateUtilityTest, WritesAndReadsEachForm) {
    auto at = DateUtil::Make(2024, 2, 29, 7, 5, 9);
    EXPECT_EQ(DateUtil::Format(at, DateForm::DateTime), "2024/02/29 07:05:09");
    EXPECT_EQ(DateUtil::Format(at, DateForm::Dotted), "2024.02.29");
    EXPECT_EQ(DateUtil::Format(at, DateForm::Compact), "20240229");
    EXPECT_EQ(DateUtil::Format(at, DateForm::MonthDay), "0229");
    EXPECT_EQ(DateUtil::Parse("2024/02/29 07:05:09", DateForm::DateTime), at);
    // The compact form has no time of day, so reading it gives midnight of that date.
    EXPECT_EQ(DateUtil::Parse("20240229", DateForm::Compact), DateUtil::Date(at));
    // A clock of the Japanese locale writes its hours with one digit.
    EXPECT_EQ(DateUtil::Parse("2024/2/29 7:05:09", DateForm::DateTime), at);
}

TEST(DateUtilityTest, RefusesTextThatIsNoDate) {
    struct Case {
        const char* text;
        DateForm form;
    };
    for (auto [text, form] :
         {Case{"", DateForm::DateTime}, Case{"2023/02/29 00:00:00", DateForm::DateTime},
          Case{"2024/06/10 24:00:00", DateForm::DateTime}, Case{"2024/06/10 12:00:00 extra", DateForm::DateTime},
          Case{"06/10/2024 12:00:00", DateForm::DateTime}, Case{"2024.13.01", DateForm::Dotted},
          Case{"2024061", DateForm::Compact}, Case{"2024-06-10", DateForm::Compact},
          Case{"yyyyMMdd", DateForm::Compact}}) {
        // Parsing is strict: the whole text must match the form and name a real date. So 29
        // February 2023, hour 24, trailing words and a seven-digit compact date all give no value
        // rather than a shifted date.
        EXPECT_EQ(DateUtil::Parse(text, form), std::nullopt) << text;
    }
    EXPECT_EQ(DateUtil::ParseOr("garbage", DateForm::DateTime, DateUtility::kDefaultDateTimeText),
              DateUtil::Make(2000, 1, 1));
}

TEST(DateUtilityTest, CalendarSteps) {
    // Monday 10 June 2024.
    auto monday = DateUtil::Make(2024, 6, 10, 0, 0, 1);
    // From Monday the 10th the next Sunday is six days on, and the time of day is kept.
    EXPECT_EQ(DateUtil::GetNearestDayOfWeek(monday, std::chrono::Sunday), DateUtil::Make(2024, 6, 16, 0, 0, 1));
    EXPECT_EQ(DateUtil::GetNearestDayOfWeek(DateUtil::Make(2024, 6, 15, 9), std::chrono::Sunday),
              DateUtil::Make(2024, 6, 16, 9));
    // A date that already falls on the wanted weekday is returned unchanged, not moved on by a
    // week.
    EXPECT_EQ(DateUtil::GetNearestDayOfWeek(DateUtil::Make(2024, 6, 16, 9), std::chrono::Sunday),
              DateUtil::Make(2024, 6, 16, 9));
    // Three months after 30 November would be 30 February, so the day is cut to the month's last:
    // the 29th in 2024 and the 28th in 2023. 31 October needs no cut, as January has 31 days.
    EXPECT_EQ(DateUtil::AddMonths(DateUtil::Make(2023, 11, 30, 14, 5, 10), 3), DateUtil::Make(2024, 2, 29, 14, 5, 10));
    EXPECT_EQ(DateUtil::AddMonths(DateUtil::Make(2022, 11, 30, 14, 5, 10), 3), DateUtil::Make(2023, 2, 28, 14, 5, 10));
    EXPECT_EQ(DateUtil::AddMonths(DateUtil::Make(2024, 10, 31), 3), DateUtil::Make(2025, 1, 31));
    // Local times survive the round trip through the system clock.
    auto local = DateUtil::Make(2024, 12, 25, 23, 59, 59) + std::chrono::milliseconds{250};
    // The extra 250 milliseconds show that the conversion does not round to whole seconds.
    EXPECT_EQ(DateUtil::FromClock(DateUtil::ToClock(local)), local);
}
