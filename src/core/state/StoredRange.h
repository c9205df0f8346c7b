#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "core/state/DateUtility.h"
#include "engine/base/Log.h"

// Repairs of values read from a store, which may come from another version of the app or from outside it.
namespace stored_range {

template <typename T>
void clamp(std::string_view field, T& value, T low, T high) {
    T clamped = std::clamp(value, low, high);
    if (clamped == value) return;
    engine::logWarning("Stored {} out of range ({}), set to {}", field, value, clamped);
    value = clamped;
}

// A date-time text that does not read becomes the default date.
inline void dateTime(std::string_view field, std::string& text) {
    using DateUtility::DateForm;
    if (DateUtility::DateUtil::Parse(text, DateForm::DateTime)) return;
    engine::logWarning("Stored {} is no date, set to {}", field, DateUtility::kDefaultDateTimeText);
    text = DateUtility::kDefaultDateTimeText;
}

}  // namespace stored_range
