/*
 * Picks the monthly reading's pictures, film and hub badge by the local month, and decides whether
 * the reading can still be played. The components run independently and ask Month() once, in their
 * own Start, so a screen left open past the month's end keeps the old pictures. PlayedThisMonth()
 * reads the record that MonthStep4 writes, and MonthTime joins it with the day to choose the open
 * or closed badge.
 */
#include "readings/month/FortuneMonthMain.h"

#include <chrono>

#include "core/media/BundleAssets.h"
#include "core/state/AppSetting.h"
#include "core/state/Constants.h"
#include "core/state/DateUtility.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "readings/result/ReadingAssets.h"
#include "readings/visit/ReadingVisit.h"

using DateUtility::DateForm;
using DateUtility::DateUtil;

int FortuneMonthMain::Month() {
    return static_cast<int>(static_cast<unsigned>(DateUtil::Calendar(DateUtil::Now()).month()));
}

bool FortuneMonthMain::PlayedThisMonth() {
    auto* data = AppSetting::appData.get();
    // The flag alone does not decide: a reading played on 2 March counts on 31 March but no longer
    // on 1 April, though the flag is still set.
    if (!data || !data->fortuneMonthPlay) return false;
    auto stamp = DateUtil::Parse(data->fortuneLastAccess[3], DateForm::Dotted);
    if (!stamp) return false;
    auto played = DateUtil::Calendar(*stamp), today = DateUtil::Calendar(DateUtil::Now());
    // The year is compared too, so a reading from last March does not close this March.
    return played.year() == today.year() && played.month() == today.month();
}

void FortuneMonthMain::Start() {
    ReadingVisitMain::Start();
    std::string error;
    // The table is static and outlives the scene, so it is emptied before an earlier visit's lines
    // can mix in.
    taklList = {};
    if (!engine::fromJson(jsonData, taklList, &error))
        engine::engineError("FortuneMonthMain: the talk table: {}", error);
}

void MonthBgChange::Start() {
    LoadBundlePicture(*this, "FortuneMonth", engine::format("bg_{}", FortuneMonthMain::Month()));
}

void MonthIconChange::Start() {
    LoadBundlePicture(*this, "FortuneMonth", engine::format("month_image_{}", FortuneMonthMain::Month()));
}

void MonthImageChange::Start() {
    LoadBundlePicture(*this, "FortuneMonth", engine::format("monthly_future_{}", FortuneMonthMain::Month()));
}

void MonthCharIconChange::Start() {
    LoadBundlePicture(*this, "CharacterData", engine::format("prof_char_icon_{}", AppSetting::mainCharId));
}

void MonthMovieChange::Start() {
    if (videoPlayer)
        videoPlayer->setClip(ReadingVideoClip(engine::format("fortune_month_{}", FortuneMonthMain::Month())));
}

bool MonthTime::IsOpen(int dayOfMonth, int startDay, int endDay, bool playedThisMonth) {
    // Both ends count: with 1 and 3, day 3 is open and day 4 is closed.
    return dayOfMonth >= startDay && dayOfMonth <= endDay && !playedThisMonth;
}

void MonthTime::Start() {
    _startTime = Constants::SystemFortuneMonthStart;
    _endTime = Constants::SystemFortuneMonthEnd;
    if (monthOpenImage) {
        // The open picture is loaded even while the badge stays closed. March gives
        // "uranai_month_03" here, while the screen's own pictures use a bare 3.
        if (auto* image = monthOpenImage->get<engine::Image>(); image && BundleAssets::Find())
            BundleAssets::Find()->LoadBundleSprite("TopMenu", *image,
                                                   engine::format("uranai_month_{:02}", FortuneMonthMain::Month()));
    }
    int day = static_cast<int>(static_cast<unsigned>(DateUtil::Calendar(DateUtil::Now()).day()));
    Show(IsOpen(day, _startTime, _endTime, FortuneMonthMain::PlayedThisMonth()));
}

void MonthTime::Show(bool open) {
    _open = open;
    if (closedImage)
        closedImage->setActive(!open);
    else if (auto* own = object().get<engine::Image>())
        own->color.a = open ? 0.f : 1.f;
    if (monthOpenImage) monthOpenImage->setActive(open);
}

void MonthTime::OnClickTestUnlock() {
    _endTime = static_cast<int>(static_cast<unsigned>(DateUtil::Calendar(DateUtil::Now()).day()));
    // Flips the badge without asking IsOpen, so it opens even after this month's reading was
    // played.
    Show(!_open);
}
