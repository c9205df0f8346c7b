/*
 * Collects a nickname and a birthday and lets them through in two stages. Update shows the next
 * button only while the entry is complete; OnClick then checks length and date and opens a dialog
 * with either the error or a confirmation. Only OnClickDialogOk writes to the save record in
 * memory, and the step after this one reads the birthday from there.
 */
#include "home/startup/StartStep3.h"

#include "engine/base/Format.h"
#include "engine/scene/Time.h"

#include <chrono>

#include "core/state/AppSetting.h"
#include "core/ui/DialogMain.h"
#include "engine/text/InputField.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

using DateUtility::DateUtil;

namespace {

constexpr const char* kErrorTitle = R"(<color="#f00">エラー</color>)";

int yearOf(DateUtility::DateTime time) {
    return static_cast<int>(DateUtil::Calendar(time).year());
}

// yyyymmdd as a number, so that dates compare as numbers do.
int dateNumber(int year, int month, int day) {
    // 9 March 2001 becomes 20010309. Month and day stay below 100, so neither can spill into the
    // part before it.
    return year * 10000 + month * 100 + day;
}

void pushInfo(const char* text) {
    DialogMain::pushDialogStatus(DataDialog("DialogInfo", {{"Text1", kErrorTitle}, {"Text2", text}}));
}

}  // namespace

void StartStep3::Start() {
    _now = DateUtil::Now();
    // The year starts with a value, unlike month and day, so it is not part of the check for a
    // complete entry in Update.
    _year = yearOf(_now) - kDefaultAge;
    _month = 0;
    _day = 0;
    _time = 0;
    _fadeOut = false;
    BindPickers(*this);
}

void StartStep3::Update() {
    bool ready = nickName && !nickName->text().empty() && _month != 0 && _day != 0;
    // The state is compared first, so setActive is called only when it has to change.
    if (nextButton && nextButton->activeSelf() != ready) nextButton->setActive(ready);
    // This override replaces the base's Update, so the base's per-frame work has to be called from
    // here.
    CrossingStep::Update();
}

void StartStep3::OnClick() {
    std::string name = nickName ? nickName->text() : std::string();
    std::chrono::year_month_day today = DateUtil::Calendar(_now);
    int entered = dateNumber(_year, _month, _day);
    int now = dateNumber(static_cast<int>(today.year()), static_cast<int>(static_cast<unsigned>(today.month())),
                         static_cast<int>(static_cast<unsigned>(today.day())));
    // Exactly ten units pass. The count is in UTF-16 units, so a character outside the basic
    // plane, such as most emoji, counts as two.
    if (engine::utf16Length(name) > kNickNameLimit) {
        pushInfo("ニックネームが１０文字を超えています。");
    } else if (entered > now) {
        pushInfo("未来日は入力できません。");
    } else {
        // The nickname is shown as typed, whatever it holds.
        DialogMain::pushDialogStatus(
            DataDialog(confirmLayout,
                       {{"Text2", engine::format("{}\n{}年{}月{}日", engine::escapeTags(name), _year, _month, _day)},
                        {"OkButton", confirmHandler}}));
    }
}

void StartStep3::OnClickDialogOk() {
    if (AppSetting::appData) {
        AppSetting::appData->userNickName = nickName ? nickName->text() : std::string();
        // The zero-padded form, such as 2001/03/09 00:00:00, is what StartStep4_init and LABMain
        // parse back as DateForm::DateTime; a change here has to be matched there.
        AppSetting::appData->userBirthDay = engine::format("{:04}/{:02}/{:02} 00:00:00", _year, _month, _day);
    }
    crossToNext();
}
