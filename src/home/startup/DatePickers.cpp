/*
 * Fills the date wheels and dropdowns and keeps the day wheel in step with the chosen year and
 * month. Start methods fill each control from today's date. BindPickers then routes selection
 * changes to BirthdayPickerBinding, which stores year, month and day as numbers, with 0 for an
 * entry that is not a number. A change of year or month leads to ChangeDayPicker, which adds or
 * removes days at the end of the wheel. Month and day lists begin with an unset entry, so an
 * item's index equals its number.
 */
#include "home/startup/DatePickers.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>

#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WheelPicker.h"

using DateUtility::DateUtil;

namespace datepicker {

// The whole text must be a number: "12" gives 12, while "12a", an empty text or a value too large
// for int gives 0.
int EntryValue(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

int DaysInMonth(int year, int month) {
    // An unset month, 0, allows the longest month, so no day is ruled out too early.
    if (month < 1 || month > 12) return 31;
    // The calendar works out leap years: February has 29 days in 2024 and 28 in 2023. Year 0
    // counts as a leap year too, so February offers 29 days while no year is known.
    auto last = std::chrono::year_month_day_last(
        std::chrono::year(year), std::chrono::month_day_last(std::chrono::month(static_cast<unsigned>(month))));
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

}  // namespace datepicker

namespace {

struct Today {
    int year;
    int month;
};

Today today(DateUtility::DateTime now) {
    // Flooring to whole days drops the time of day, which year_month_day cannot take.
    std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(now)};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month()))};
}

engine::WheelPicker* wheelOf(engine::Component& model, engine::Ref<engine::WheelPicker>& field) {
    // The wheel found on the model's own object is stored in the field, so a reference set
    // beforehand wins and later calls skip the lookup. The result is null when neither exists.
    if (!field) field = model.object().get<engine::WheelPicker>();
    return field.get();
}

void fillMonths(engine::WheelPicker& wheel) {
    wheel.clearItems();
    // The unset entry takes index 0 and value 0, which puts month 3 at index 3.
    wheel.addItem(std::string(datepicker::kUnset), 0);
    for (int month = 1; month <= 12; ++month) wheel.addItem(std::to_string(month), month);
    wheel.relayout();
}

void fillDays(engine::WheelPicker& wheel, int days) {
    wheel.clearItems();
    // ChangeDayPicker counts on this entry: it takes the item count less one as the number of
    // days.
    wheel.addItem(std::string(datepicker::kUnset), 0);
    for (int day = 1; day <= days; ++day) wheel.addItem(std::to_string(day), day);
    wheel.relayout();
}

std::vector<std::string> numbers(int from, int to) {
    std::vector<std::string> texts;
    for (int n = from; n <= to; ++n) texts.push_back(std::to_string(n));
    return texts;
}

}  // namespace

void PickerYear::Start() {
    auto* wheel = wheelOf(*this, pickerYear);
    if (!pickerScrollRect) pickerScrollRect = wheel;
    if (!wheel) return;
    wheel->clearItems();
    _now = DateUtil::Now();
    int year = today(_now).year;
    // Years run from oldest to newest with no unset entry; the current year is the last, at index
    // YEAR_RANGE - 1.
    for (int y = year - (YEAR_RANGE - 1); y <= year; ++y) wheel->addItem(std::to_string(y), y);
    wheel->relayout();
    // Clamped because initialIndex is a setting and may lie outside the list.
    wheel->scrollToIndex(std::clamp(initialIndex, 0, YEAR_RANGE - 1), false);
}

void PickerMonth::Start() {
    _now = DateUtil::Now();
    auto* wheel = wheelOf(*this, pickerMonth);
    if (!pickerScrollRect) pickerScrollRect = wheel;
    if (!wheel) return;
    fillMonths(*wheel);
    wheel->scrollToIndex(0, false);
}

void PickerDay::Start() {
    _now = DateUtil::Now();
    auto* wheel = wheelOf(*this, pickerDay);
    if (!pickerScrollRect) pickerScrollRect = wheel;
    if (!wheel) return;
    Today now = today(_now);
    // The current month sets only the starting length; ChangeDayPicker fits the wheel once a month
    // is chosen.
    fillDays(*wheel, datepicker::DaysInMonth(now.year, now.month));
    wheel->scrollToIndex(0, false);
}

void PickerPanel::OnClick() {
    if (pickerObj) pickerObj->setActive(true);
}

void DropYear::Start() {
    _now = DateUtil::Now();
    if (!dropdown) dropdown = object().get<engine::Dropdown>();
    if (!dropdown) return;
    int year = today(_now).year;
    dropdown->clearOptions();
    // This makes 96 options, and index 72 is 23 years before the current one: in 2020 the list
    // runs from 1925 to 2020 and starts on 1997.
    dropdown->addOptions(numbers(year - 95, year));
    dropdown->setValue(72);
}

void DropMonth::Start() {
    _now = DateUtil::Now();
    if (!dropdown) dropdown = object().get<engine::Dropdown>();
    if (!dropdown) return;
    dropdown->clearOptions();
    dropdown->addOptions({std::string(datepicker::kUnset)});
    dropdown->addOptions(numbers(1, 12));
    dropdown->setValue(0);
}

void DropDay::Start() {
    _now = DateUtil::Now();
    if (!dropdown) dropdown = object().get<engine::Dropdown>();
    if (!dropdown) return;
    Today now = today(_now);
    dropdown->clearOptions();
    dropdown->addOptions({std::string(datepicker::kUnset)});
    dropdown->addOptions(numbers(1, datepicker::DaysInMonth(now.year, now.month)));
    dropdown->setValue(0);
}

void DropdownScrollTemplate::Update() {
    auto* dropdown = object().getInParent<engine::Dropdown>();
    bool open = dropdown && dropdown->expanded();
    // Scrolls only on the change from closed to open. Doing it every frame would pull the list
    // back while the user scrolls.
    if (open && !_wasOpen) scrollToSelected();
    _wasOpen = open;
}

void DropdownScrollTemplate::scrollToSelected() {
    auto* dropdown = object().getInParent<engine::Dropdown>();
    engine::Object* list = dropdown ? dropdown->list() : nullptr;
    if (!list) return;
    engine::Object* viewport = list->find("Viewport");
    engine::Object* content = list->find("Viewport/Content");
    if (!viewport || !content || content->children().empty()) return;
    sr = viewport->get<engine::ScrollView>();
    if (!sr) return;
    // The first child's height stands for every row, so the rows must be equally high.
    float item = content->children().front()->transform.size.y;
    float room = content->transform.size.y - viewport->transform.size.y;
    // With rows 40 high, 96 options and a viewport of 240, room is 3840 - 240 = 3600. Option 72
    // gives 2880 / 3600 = 0.8 and so position 0.2; option 95 would pass 1 and is clamped. A list
    // that fits its viewport has no room to scroll and gets share 0, which also avoids dividing by
    // zero.
    float share = room > 0 ? std::clamp(item * static_cast<float>(dropdown->value()) / room, 0.f, 1.f) : 0.f;
    sr->setVerticalNormalizedPosition(1 - share);
}

void BirthdayPickerBinding::OnChangePickerYear() {
    if (!pickerYear) return;
    _year = datepicker::EntryValue(pickerYear->selectedText());
    // A new year can add or remove 29 February, but without a month there is nothing to fit.
    if (_month != 0) ChangeDayPicker();
}

void BirthdayPickerBinding::OnChangePickerMonth() {
    if (!pickerMonth) return;
    _month = datepicker::EntryValue(pickerMonth->selectedText());
    if (_month != 0) ChangeDayPicker();
}

void BirthdayPickerBinding::OnChangePickerDay() {
    if (!pickerDay) return;
    _day = datepicker::EntryValue(pickerDay->selectedText());
}

void BirthdayPickerBinding::ChangeDayPicker() {
    // The count comes from this wheel while items are added to and removed from pickerDay, so when
    // both references are set they must name the same wheel.
    engine::WheelPicker* list = pickerDayScrollRect ? pickerDayScrollRect.get() : pickerDay.get();
    if (!list || !pickerDay) return;
    int days = datepicker::DaysInMonth(_year, _month);
    int last = list->itemCount() - 1;
    if (last > days) {
        // Worked out before the removals, in case losing the selected item moves the selection and
        // so changes _day.
        bool lost = _day > days;
        // Removing from the end keeps the remaining indexes valid. Going from 31 days to 30
        // removes index 31 alone; if day 31 was chosen, the wheel returns to the unset entry.
        for (int index = last; index > days; --index) pickerDay->removeItem(index);
        pickerDay->relayout();
        // The wheel would settle on the month's last day, which the user never chose.
        if (lost) {
            pickerDay->scrollToIndex(0, false);
            _day = 0;
        }
    } else if (last < days) {
        // From 28 days the wheel holds 29 items, so the next day to add is 29; for a month of 31
        // days this adds 29, 30 and 31.
        for (int day = list->itemCount(); day <= days; ++day) pickerDay->addItem(std::to_string(day), day);
        pickerDay->relayout();
    }
}

void BirthdayPickerBinding::OnChangeLastDay() {
    engine::WheelPicker* list = pickerDayScrollRect ? pickerDayScrollRect.get() : pickerDay.get();
    if (list) list->scrollToIndex(0, false);
}

void BirthdayPickerBinding::BindPickers(engine::Component& owner) {
    // The listeners capture this binding as a plain pointer and check only the owner, so the
    // binding must live as long as the owner, for instance as its member.
    engine::Ref<engine::Component> alive(&owner);
    auto bind = [this, alive](engine::Ref<engine::WheelPicker>& wheel, void (BirthdayPickerBinding::*change)()) {
        // A wheel reference that is still empty gets no listener, so the references must be set
        // before binding.
        if (!wheel) return;
        wheel->onSelectionChanged.add([this, alive, change](int) {
            if (alive) (this->*change)();
        });
    };
    bind(pickerYear, &BirthdayPickerBinding::OnChangePickerYear);
    bind(pickerMonth, &BirthdayPickerBinding::OnChangePickerMonth);
    bind(pickerDay, &BirthdayPickerBinding::OnChangePickerDay);
}
