/*
 * Turns today's date into picture names and shows one part of it on each widget. Draw works out
 * the folder, asks SpriteName for the picture and either sets it or switches the object off.
 * DateImageTop builds on Draw and then moves a digit that is still shown to its place beside the
 * separator. SpriteName and DigitX depend on their arguments alone, so they can be checked with
 * any date.
 */
#include "home/birthday/DateImages.h"

#include <array>
#include <chrono>

#include "core/media/Resources.h"
#include "engine/base/Format.h"
#include "engine/json/Json.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

using DateUtility::DateUtil;

namespace {

struct FolderReference {
    std::string guid;
    std::string path;
};
template <class V>
void fields(V& v, FolderReference& r) {
    v("guid", r.guid);
    v("path", r.path);
}

constexpr std::string_view kResources = "Resources/";

}  // namespace

std::string DateImage::PathPrefix(const std::string& imagesFolder) {
    FolderReference folder;
    // Text that cannot be read gives an empty prefix, and the names then begin with the slash, as
    // in "/date_3".
    if (!engine::fromJson(imagesFolder, folder)) return {};
    auto at = folder.path.find(kResources);
    // Cuts just behind the first "Resources/": "Assets/Resources/UI/Date" becomes "UI/Date". A
    // path without it is used whole.
    return at == std::string::npos ? folder.path : folder.path.substr(at + kResources.size());
}

std::optional<std::string> DateImage::SpriteName(DateType type, bool zero, const std::string& prefix,
                                                 DateUtility::DateTime date) {
    static constexpr std::array<const char*, 7> kWeekdays{"sunday",   "monday", "tuesday", "wednesday",
                                                          "thursday", "friday", "saturday"};
    // Dropping the time of day first lets the calendar date and the weekday come from the same
    // day.
    auto days = std::chrono::floor<std::chrono::days>(date);
    std::chrono::year_month_day ymd{days};
    std::string month = engine::format("{:02}", static_cast<unsigned>(ymd.month()));
    std::string day = engine::format("{:02}", static_cast<unsigned>(ymd.day()));
    auto digit = [&](const std::string& two, int at) -> std::optional<std::string> {
        // Only a tens digit can be left out. For March, "03", with zero off the tens widget gets
        // no name and the units widget gets "date_3"; October, "10", still shows its units zero.
        if (at == 0 && two[0] == '0' && !zero) return std::nullopt;
        return prefix + "/date_" + two[at];
    };
    switch (type) {
        case DateType::YEAR: return prefix + "/year_" + std::to_string(static_cast<int>(ymd.year()));
        case DateType::MONTH10: return digit(month, 0);
        case DateType::MONTH1: return digit(month, 1);
        case DateType::DAY10: return digit(day, 0);
        case DateType::DAY1: return digit(day, 1);
        case DateType::WEEK: break;
    }
    // c_encoding() counts from 0 for Sunday, so the table has to begin with Sunday.
    return prefix + "/week_" + kWeekdays.at(std::chrono::weekday{days}.c_encoding());
}

void DateImage::Start() {
    Draw();
}

bool DateImage::Draw() {
    _pathPrefix = PathPrefix(imagesFolder);
    _numImage = object().get<engine::Image>();
    auto name = SpriteName(dateType, zero, _pathPrefix, DateUtil::Now());
    if (!name) {
        object().setActive(false);
        return false;
    }
    if (_numImage) _numImage->sprite = Resources::LoadSprite(*name);
    return true;
}

// The month lies left of the centre and the day right of it, mirrored. With a width of 40 and a
// separator of 16, the month digits go to -57 and -36.5, the day digits to 36.5 and 57.
std::optional<float> DateImageTop::DigitX(DateType type, bool zero, float width, float separator, int day) {
    float s = separator, w = width;
    switch (type) {
        case DateType::MONTH10: return -(s + w + 1);
        case DateType::MONTH1: return -(s + (w + 1) / 2);
        case DateType::DAY10: return s + (w + 1) / 2;
        // A day below 10 without its leading zero takes the inner place, 36.5 in that example, so
        // no gap is left beside the separator.
        case DateType::DAY1: return zero || day >= 10 ? s + w + 1 : s + (w + 1) / 2;
        case DateType::YEAR:
        case DateType::WEEK: break;
    }
    return std::nullopt;
}

void DateImageTop::Start() {
    if (!Draw()) return;
    auto days = std::chrono::floor<std::chrono::days>(DateUtil::Now());
    int day = static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day{days}.day()));
    auto& place = object().transform;
    if (auto x = DigitX(dateType, zero, place.size.x, _separatorSize, day)) place.position.x = *x;
}

void DateImageCenter::Update() {
    offTimer += time().deltaTime;
    // At 30 frames a second the sum passes 0.08 on the third update.
    if (offTimer > 0.08f) object().setActive(false);
}
