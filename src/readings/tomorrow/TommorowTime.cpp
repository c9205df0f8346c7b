/*
 * Switches the hub's entry between open and counting down, by the hour of the day. Update applies
 * the state each frame through Show, which touches only what differs, and rewrites the countdown
 * about once a second while its text is active. Start sets the opening hours before the first
 * Show, since Open depends on them.
 */
#include "readings/tomorrow/TommorowTime.h"

#include <chrono>

#include "core/state/AppSetting.h"
#include "core/state/Constants.h"
#include "core/state/DateUtility.h"
#include "engine/base/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

using DateUtility::DateUtil;

namespace {

// The time since the start of the current day, split into hours, minutes, seconds and
// milliseconds.
std::chrono::hh_mm_ss<std::chrono::milliseconds> TimeOfDay() {
    auto now = DateUtil::Now();
    return std::chrono::hh_mm_ss{now - DateUtil::Date(now)};
}

}  // namespace

std::string TommorowTime::Countdown(int hour, int minute, int second, int millisecond) {
    // At 20:59:58.500 there are 1500 ms left, which shows as 00:00:01. Past the opening hour the
    // difference is negative and is held at zero.
    long leftMs =
        Constants::SystemFortuneTimeStart * 3600000L - (((hour * 60L + minute) * 60 + second) * 1000 + millisecond);
    int left = leftMs < 0 ? 0 : static_cast<int>(leftMs / 1000);
    return engine::format("{:02}:{:02}:{:02}\nOPEN!", left / 3600, left / 60 % 60, left % 60);
}

void TommorowTime::Start() {
    _time = 0;
    _startTime = Constants::SystemFortuneTimeStart;
    _endTime = Constants::SystemFortuneTimeEnd;
    Show(Open());
    // Show writes only when the text changes to active; this covers a text that was active from
    // the start.
    WriteCountdown();
}

void TommorowTime::Update() {
    Show(Open());
    if (!timeText || !timeText->object().activeSelf()) return;
    _time += time().deltaTime;
    if (_time >= 1) {
        WriteCountdown();
        _time = 0;
    }
}

bool TommorowTime::Open() const {
    int hour = static_cast<int>(TimeOfDay().hours().count());
    // The end hour is included whole: with 23, the entry is still open at 23:59.
    return hour >= _startTime && hour <= _endTime;
}

void TommorowTime::Show(bool open) {
    if (tommorowOpenImage && tommorowOpenImage->activeSelf() != open) tommorowOpenImage->setActive(open);
    if (entryButton && entryButton->enabled() != open) entryButton->setEnabled(open);
    bool counting = !open;
    if (timePanel && timePanel->activeSelf() != counting) timePanel->setActive(counting);
    if (!timeText) return;
    if (timeText->object().activeSelf() != counting) {
        timeText->object().setActive(counting);
        // Written at once, so that an old time does not stand there until the next second is up.
        if (counting) WriteCountdown();
    }
}

void TommorowTime::WriteCountdown() {
    if (!timeText) return;
    auto day = TimeOfDay();
    timeText->setText(Countdown(static_cast<int>(day.hours().count()), static_cast<int>(day.minutes().count()),
                                static_cast<int>(day.seconds().count()), static_cast<int>(day.subseconds().count())));
}

void TommorowTime::OnClickTestUnlock() {
    // Pressed at 9:40 this opens the entry from 9 on. Countdown still counts to the constant hour,
    // not to `_startTime`.
    _startTime = static_cast<int>(TimeOfDay().hours().count());
}

void TommorowTime::OnClickTestClear() {
    if (AppSetting::appData) AppSetting::appData->FortuneTomorrowResult = {};
}
