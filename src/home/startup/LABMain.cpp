/*
 * Fades the main panel in and turns the ways out of this screen into scene changes, choosing
 * between greeting and hub by the stored birthday.
 */
#include "home/startup/LABMain.h"

#include "core/media/CanvasFader.h"
#include "core/state/AppSetting.h"
#include "core/state/DateUtility.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

using DateUtility::DateForm;
using DateUtility::DateUtil;

void LABMain::Start() {
    auto* panel = engine().scenes().find("MainPanel");
    if (!panel) {
        engine::engineError("LABMain: no \"MainPanel\" to fade in");
        return;
    }
    _cs = &CanvasFader::Begin(*panel, false, 0.3f, true, {});
}

void LABMain::OnClickStart() {
    std::string stored = AppSetting::appData ? AppSetting::appData->userBirthDay : std::string();
    auto birthday = DateUtil::ParseOr(stored, DateForm::DateTime, DateUtility::kDefaultDateTimeText);
    // Only month and day are compared, as text, so a birthday of 2001/03/09 matches on 9 March of
    // any year. Without a save record the text to parse is empty and the default date stands in
    // for the birthday.
    std::string born = DateUtil::Format(birthday, DateForm::MonthDay);
    std::string today = DateUtil::Format(DateUtil::Now(), DateForm::MonthDay);
    engine::logInfo("Birthday: [{}:{}]", born, today);
    TransitionFadeOut(born == today ? "BirthdayScene" : "TopMenuScene");
}

void LABMain::OnClickInit() {
    TransitionFadeOut("StoryScene");
}

void LABMain::OnClickBundleDownload() {
    TransitionFadeOut("LoadAssetBundleScene");
}
