#include <string>

#include "engine/ui/WheelPicker.h"
#include "home/startup/DatePickers.h"
#include "startup/StartupTest.h"

namespace startuptest {
namespace {

// A step that owns the three wheels, as the registration's does.
class BirthdayStep : public engine::Component, public BirthdayPickerBinding {
protected:
    void Start() override {
        _year = 2027 - 23;
        BindPickers(*this);
    }
};

class DatePickerTest : public StartupTest {
protected:
    void SetUp() override {
        engine.scenes().define("Pickers", [this](engine::Scene& scene) {
            auto& root = scene.root().addChild("Step");
            step = &root.add<BirthdayStep>();
            auto wheel = [&](const char* name) -> engine::WheelPicker& {
                auto& object = root.addChild(name);
                object.transform.size = {200, 480};
                return object.add<engine::WheelPicker>();
            };
            auto& year = wheel("Year");
            auto& month = wheel("Month");
            auto& day = wheel("Day");
            year.object().add<PickerYear>();
            month.object().add<PickerMonth>();
            day.object().add<PickerDay>();
            step->pickerYear = &year;
            step->pickerMonth = &month;
            step->pickerDay = &day;
            step->pickerDayScrollRect = &day;
        });
        load("Pickers");
    }

    void choose(engine::Ref<engine::WheelPicker>& wheel, const std::string& text) {
        for (int i = 0; i < wheel->itemCount(); ++i)
            if (wheel->item(i)->text == text) wheel->scrollToIndex(i, false);
        frames();
    }

    BirthdayStep* step = nullptr;
};

// The years run from 94 years ago to this one and never offer "--"; the wheel starts on 23 years ago.
TEST_F(DatePickerTest, TheYearsStartTwentyThreeYearsAgo) {
    auto& year = *step->pickerYear;
    ASSERT_EQ(year.itemCount(), PickerYear::YEAR_RANGE);
    EXPECT_EQ(year.item(0)->text, "1933");
    EXPECT_EQ(year.item(94)->text, "2027");
    EXPECT_EQ(year.selectedIndex(), 71);
    EXPECT_EQ(year.selectedText(), "2004");
    EXPECT_EQ(step->_year, 2004);
    for (int i = 0; i < year.itemCount(); ++i) EXPECT_NE(year.item(i)->text, "--");
    // Before a month is chosen, the days are those of this month.
    EXPECT_EQ(step->pickerDay->itemCount(), 32);
    EXPECT_EQ(step->pickerMonth->selectedText(), "--");
    EXPECT_EQ(step->_month, 0);
}

// The day list follows the month and the year, and a day that the month lacks goes back to "--".
TEST_F(DatePickerTest, TheDaysFitTheMonth) {
    struct Case {
        const char* year;
        const char* month;
        const char* day;  // chosen before the change below
        const char* nextYear;
        const char* nextMonth;
        int days;
        int dayAfter;
    };
    const Case cases[] = {
        {"2004", "2", "29", "2004", "2", 29, 29},  // a leap February
        {"2004", "2", "29", "2003", "2", 28, 0},   // the 29th goes with the leap year
        {"2004", "1", "31", "2004", "4", 30, 0},   // 31 to 30 days: one entry less
        {"2004", "1", "30", "2004", "4", 30, 30},  {"2003", "2", "10", "2003", "3", 31, 10},  // 28 to 31: three more
        {"2004", "5", "12", "2004", "--", 31, 12},  // "--" leaves the list as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year) + "/" + c.month + "/" + c.day + " -> " + c.nextYear + "/" + c.nextMonth);
        choose(step->pickerYear, c.year);
        choose(step->pickerMonth, c.month);
        choose(step->pickerDay, c.day);
        ASSERT_EQ(step->_day, std::stoi(c.day));
        choose(step->pickerYear, c.nextYear);
        choose(step->pickerMonth, c.nextMonth);
        frames(2);
        EXPECT_EQ(step->pickerDay->itemCount() - 1, c.days);
        EXPECT_EQ(step->pickerDay->item(c.days)->text, std::to_string(c.days));
        EXPECT_EQ(step->_day, c.dayAfter);
        EXPECT_EQ(step->_month, datepicker::EntryValue(c.nextMonth));
        EXPECT_EQ(step->pickerDay->selectedText(), c.dayAfter ? std::to_string(c.dayAfter) : "--");
    }
}

}  // namespace
}  // namespace startuptest
