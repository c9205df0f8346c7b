#include "readings/tomorrow/FortuneTomorrowMain.h"

#include "core/state/AppSetting.h"
#include "core/state/DateUtility.h"

using DateUtility::DateForm;
using DateUtility::DateUtil;

bool FortuneTomorrowMain::HasStoredReading() const {
    if (!AppSetting::appData) return false;
    const auto& stored = AppSetting::appData->FortuneTomorrowResult;
    if (!stored.status) return false;
    auto date = DateUtil::Parse(stored.input.date, DateForm::Compact);
    return date && DateUtil::Date(*date) > DateUtil::Date(DateUtil::Now());
}
