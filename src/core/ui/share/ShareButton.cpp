/*
 * Turns a press into a shared text: the active scene selects the daily or tomorrow reading, its
 * level selects a list of texts, and one picked at random gets the names filled in. A check that
 * fails logs the reason and returns before anything is shared.
 */
#include "core/ui/share/ShareButton.h"

#include <string>

#include "core/state/AppSetting.h"
#include "core/ui/share/ServicePages.h"
#include "core/ui/share/ShareText.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/services/ShareSheet.h"

void ShareButton::OnClick() {
    // Must outlive `choices` and `picked`, which refer into it; Fill returns a string of its own.
    ShareText texts;
    engine::Scene* active = engine().scenes().active();
    bool today = active && active->name() == "FortuneScene";
    const auto* data = AppSetting::appData.get();
    if (!data || !AppSetting::charList) {
        engine::logWarning("ShareButton: the save is not loaded");
        return;
    }
    const auto& reading = today ? data->FortuneResult : data->FortuneTomorrowResult;
    int level = reading.result.levelId;
    if (!reading.status || level < 1 || level > 5) {
        engine::logWarning("ShareButton: no reading to share (level {})", level);
        return;
    }
    // Levels count from 1 and the lists from 0; the check above keeps the index within 0 to 4.
    const auto& choices = (today ? texts.todayComment : texts.tomorrowComment)[level - 1];
    const std::string& picked = choices[engine().random().range(0, static_cast<int>(choices.size()))];
    std::string text =
        ShareText::Fill(picked, data->userNickName, AppSetting::charList->GetCharData(AppSetting::mainCharId).name);
    engine::logInfo("{}", text);

    auto* sheet = engine().service<engine::ShareSheet>();
    if (!sheet) {
        engine::engineError("ShareButton: the app has no share sheet");
        return;
    }
    sheet->share({.subject = "ミラノワ", .text = std::move(text), .url = ServicePages::TopPage()});
}
