#pragma once

#include <string>
#include <string_view>

#include "core/state/DateUtility.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Dropdown;
class ScrollView;
class WheelPicker;
}  // namespace engine

// The lists of a birthday's year, month and day. An entry's value is its text read as a decimal number; "--" (not
// yet chosen) is 0.
namespace datepicker {

inline constexpr std::string_view kUnset = "--";

// The value of an entry; 0 for "--" or any text that is no number.
int EntryValue(std::string_view text);
// 28 to 31, leap years by the Gregorian rule.
int DaysInMonth(int year, int month);

}  // namespace datepicker

// Fills its wheel with the years from 94 years ago to this one when the wheel starts, and turns it to the entry
// of 23 years ago unless the scene asks for another.
class PickerYear : public engine::Component {
public:
    static constexpr int YEAR_RANGE = 95;
    static constexpr int kDefaultIndex = YEAR_RANGE - 1 - 23;

    engine::Ref<engine::WheelPicker> pickerYear;
    engine::Ref<engine::WheelPicker> pickerScrollRect;
    DateUtility::DateTime _now{};
    int initialIndex = kDefaultIndex;

protected:
    void Start() override;
};

// "--" and the twelve months.
class PickerMonth : public engine::Component {
public:
    engine::Ref<engine::WheelPicker> pickerMonth;
    engine::Ref<engine::WheelPicker> pickerScrollRect;
    DateUtility::DateTime _now{};

protected:
    void Start() override;
};

// "--" and the days of the current month, until a month is chosen.
class PickerDay : public engine::Component {
public:
    engine::Ref<engine::WheelPicker> pickerDay;
    engine::Ref<engine::WheelPicker> pickerScrollRect;
    DateUtility::DateTime _now{};

protected:
    void Start() override;
};

// Buttons that open one of the wheels.
class PickerPanel : public engine::Component {
public:
    engine::Ref<engine::Object> pickerObj;
    void OnClick();
};
class PickerYearPanel : public PickerPanel {};
class PickerMonthPanel : public PickerPanel {};
class PickerDayPanel : public PickerPanel {};

// The same lists in standard dropdowns.
class DropYear : public engine::Component {
public:
    engine::Ref<engine::Dropdown> dropdown;
    DateUtility::DateTime _now{};

protected:
    void Start() override;
};
class DropMonth : public engine::Component {
public:
    engine::Ref<engine::Dropdown> dropdown;
    DateUtility::DateTime _now{};

protected:
    void Start() override;
};
class DropDay : public engine::Component {
public:
    engine::Ref<engine::Dropdown> dropdown;
    DateUtility::DateTime _now{};

protected:
    void Start() override;
};

// Scrolls the open list of the dropdown it sits on (or below) so that the chosen option is in view.
class DropdownScrollTemplate : public engine::Component {
public:
    engine::Ref<engine::ScrollView> sr;

protected:
    void Update() override;

private:
    void scrollToSelected();
    bool _wasOpen = false;
};

// What a step that asks for a birthday keeps of its three wheels, and the operations their changes are bound to.
// Whenever month and day are both chosen, the day lies within the month.
class BirthdayPickerBinding {
public:
    engine::Ref<engine::WheelPicker> pickerYear;
    engine::Ref<engine::WheelPicker> pickerMonth;
    engine::Ref<engine::WheelPicker> pickerDay;
    engine::Ref<engine::WheelPicker> pickerDayScrollRect;
    int _year = 0;
    int _month = 0;  // 0: not chosen
    int _day = 0;    // 0: not chosen

    void OnChangePickerYear();
    void OnChangePickerMonth();
    void OnChangePickerDay();
    // Fits the day list to the chosen month; a day the month lacks goes back to "--".
    void ChangeDayPicker();
    void OnChangeLastDay();

    // Binds the three wheels' changes to the operations above, for as long as `owner` lives.
    void BindPickers(engine::Component& owner);

protected:
    ~BirthdayPickerBinding() = default;
};
