/*
 * Works out one visit's bonus from two dates and the stored streak, changing nothing outside the
 * result; the caller pays and saves it.
 */
#include "home/hub/LoginBonus.h"

#include <chrono>

#include "core/state/Constants.h"

using DateUtility::DateUtil;

LoginBonus LoginBonus::For(DateUtility::DateTime lastBonus, DateUtility::DateTime now, int streak) {
    LoginBonus bonus;
    bonus.streak = streak;
    auto days = std::chrono::duration_cast<std::chrono::days>(DateUtil::Date(now) - DateUtil::Date(lastBonus)).count();
    if (days < 1) return bonus;

    bonus.due = true;
    // A stored streak of 0 has nothing to break, so even a gap of five days gives 1, while a
    // streak of 3 falls to 0.
    if (days == 1 || streak == 0)
        ++bonus.streak;
    else
        bonus.streak = 0;

    bonus.heart = Constants::LoginDailyBonusHeart;
    bonus.point = Constants::LoginDailyBonusPoint;
    bonus.ticket = Constants::LoginDailyBonusTicket;
    bonus.title = "【ログインボーナス】";
    if (bonus.streak >= Constants::LoginContinuousBonusDays) {
        bonus.seventhDay = true;
        bonus.heart = Constants::LoginContinuousBonusHeart;
        bonus.point = Constants::LoginContinuousBonusPoint;
        bonus.ticket = Constants::LoginContinuousBonusTicket;
        bonus.title = "【７日連続ログインボーナス】";
        // Cleared before the stars are made, so the big day shows none.
        bonus.streak = 0;
    }
    for (int i = 0; i < bonus.streak; ++i) bonus.stars += "★";
    return bonus;
}
