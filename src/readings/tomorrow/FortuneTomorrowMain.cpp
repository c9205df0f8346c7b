/*
 * Counts a stored tomorrow reading as present only while its input date lies after today.
 */
#include "readings/tomorrow/FortuneTomorrowMain.h"

#include "core/state/AppSetting.h"
#include "readings/visit/ReadingVisit.h"

bool FortuneTomorrowMain::HasStoredReading() const {
    if (!AppSetting::appData) return false;
    const auto& stored = AppSetting::appData->FortuneTomorrowResult;
    return StoredReadingOf(stored.status, stored.input.date, true);
}
