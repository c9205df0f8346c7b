/*
 * Runs LoginBonus::For over a table of last visit, present time and streak, checking the new
 * streak in each row and the rewards where a bonus is due.
 */
#include "home/hub/LoginBonus.h"

#include <gtest/gtest.h>

namespace {

using DateUtility::DateUtil;

struct Case {
    const char* what;
    DateUtility::DateTime last, now;
    int streak;
    bool due;
    // Zero both after the seventh day and after a broken streak; only the seventh flag tells them
    // apart.
    int after;
    bool seventh;
};

TEST(LoginBonusTest, StreaksByCalendarDay) {
    auto at = [](int day, int hour, int minute = 0) { return DateUtil::Make(2027, 3, day, hour, minute); };
    // Dates decide, not elapsed hours: two minutes across midnight earn a bonus, nearly a whole
    // day within one date does not. A gap turns a streak of 3 into 0, but a streak of 0 into 1.
    const Case cases[] = {
        {"a new user", DateUtil::Make(2000, 1, 1), at(8, 9), 0, true, 1, false},
        {"the same day", at(8, 0, 1), at(8, 23, 59), 3, false, 3, false},
        {"a clock set back", at(8, 9), at(5, 9), 3, false, 3, false},
        {"23:59 then 00:01", at(8, 23, 59), at(9, 0, 1), 1, true, 2, false},
        {"the sixth day", at(8, 9), at(9, 9), 5, true, 6, false},
        {"the seventh day", at(8, 9), at(9, 9), 6, true, 0, true},
        {"a gap breaks a streak", at(6, 9), at(8, 9), 3, true, 0, false},
        {"a gap after none", at(1, 9), at(8, 9), 0, true, 1, false},
        {"the day after the seventh", at(8, 9), at(9, 9), 0, true, 1, false},
    };
    for (const auto& c : cases) {
        LoginBonus bonus = LoginBonus::For(c.last, c.now, c.streak);
        EXPECT_EQ(bonus.due, c.due) << c.what;
        EXPECT_EQ(bonus.streak, c.after) << c.what;
        EXPECT_EQ(bonus.seventhDay, c.seventh) << c.what;
        if (!bonus.due) continue;
        std::string stars;
        // A streak reset to 0 expects no stars, even on the seventh day.
        for (int i = 0; i < c.after; ++i) stars += "★";
        EXPECT_EQ(bonus.stars, stars) << c.what;
        EXPECT_EQ(bonus.heart, c.seventh ? 10 : 1) << c.what;
        EXPECT_EQ(bonus.point, c.seventh ? 100 : 10) << c.what;
        EXPECT_EQ(bonus.ticket, 2) << c.what;
        EXPECT_EQ(bonus.title, c.seventh ? "【７日連続ログインボーナス】" : "【ログインボーナス】") << c.what;
    }
}

}  // namespace
