#pragma once

#include <string>

#include "core/state/DateUtility.h"

// What the daily login bonus gives on a visit: nothing on the calendar day of the last bonus (or before it, when the
// clock was set back), else the day's amounts, and the big ones on every seventh day in a row. A gap of two days or
// more breaks a running streak, and that day does not count towards the next.
struct LoginBonus {
    bool due = false;
    int streak = 0;  // the stored streak after this visit, 0 to 6
    bool seventhDay = false;
    int heart = 0;
    int point = 0;
    int ticket = 0;
    std::string title;  // of the dialog
    std::string stars;  // one star for each day of the streak

    static LoginBonus For(DateUtility::DateTime lastBonus, DateUtility::DateTime now, int streak);
};
