/*
 * Picks the visit's route at its start: a good stored reading of today swaps "Step1" for "Step3",
 * and otherwise jsonData is parsed into the list from which MiniStep1 takes its line.
 */
#include "readings/mini/FortuneMiniMain.h"

#include "core/state/AppSetting.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"

bool FortuneMiniMain::HasTodaysReading() {
    if (!AppSetting::appData) return false;
    const auto& stored = AppSetting::appData->FortuneMiniResult;
    return StoredReadingOf(stored.status, stored.input.date);
}

void FortuneMiniMain::Start() {
    ReadingVisitMain::Start();
    if (HasTodaysReading()) {
        auto* panel = engine().scenes().find("SafeAreaPanel");
        if (auto* fetch = panel ? panel->find("Step1") : nullptr) fetch->setActive(false);
        if (auto* result = panel ? panel->find("Step3") : nullptr) result->setActive(true);
        return;
    }
    std::string error;
    // The list is static and outlives the screen, so an earlier visit's lines are dropped before
    // parsing.
    taklList = {};
    if (!engine::fromJson(jsonData, taklList, &error))
        engine::engineError("FortuneMiniMain: the talk table: {}", error);
}

void MiniButton::MiniClear() {
    if (AppSetting::appData) AppSetting::appData->FortuneMiniResult = {};
}
