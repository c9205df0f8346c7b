/*
 * Finds the stored reading that belongs to the active scene. The pointers returned lead into the
 * shared app data rather than to copies, and are null when there is no data or the record's status
 * is not set.
 */
#include "readings/result/ResultRecord.h"

#include "core/state/AppSetting.h"
#include "core/state/Constants.h"
#include "engine/scene/Engine.h"

namespace {

const char* ActiveName(engine::Engine& engine) {
    auto* active = engine.scenes().active();
    return active ? active->name().c_str() : "";
}

// Takes the address of its argument, so it must be given a stored record and not a temporary.
const FortuneRecord* Good(const FortuneRecord& record) {
    return record.status ? &record : nullptr;
}

}  // namespace

bool InTomorrowScene(engine::Engine& engine) {
    return std::string_view(ActiveName(engine)) == "FortuneTomorrowScene";
}

const FortuneRecord* SceneFortuneRecord(engine::Engine& engine) {
    auto* data = AppSetting::appData.get();
    if (!data) return nullptr;
    std::string_view scene = ActiveName(engine);
    if (scene == "FortuneScene") return Good(data->FortuneResult);
    if (scene == "FortuneTomorrowScene") return Good(data->FortuneTomorrowResult);
    return nullptr;
}

// Outside the tomorrow scene this falls back to FortuneResult, where SceneFortuneRecord gives
// nothing for an unrelated scene.
const FortuneRecord* TellerFortuneRecord(engine::Engine& engine) {
    auto* data = AppSetting::appData.get();
    if (!data) return nullptr;
    return Good(InTomorrowScene(engine) ? data->FortuneTomorrowResult : data->FortuneResult);
}

int TellerOf(const FortuneRecord* record) {
    if (!record) return -1;
    // Stored ids count from 1 and the result from 0: id 1 gives 0, while id 0 or one above
    // CharacterCount gives -1.
    int id = record->input.tellerId - 1;
    return id >= 0 && id < Constants::CharacterCount ? id : -1;
}
