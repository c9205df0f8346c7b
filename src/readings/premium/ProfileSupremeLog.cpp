/*
 * Shows the premium reading kept in the save record. The three profile widgets copy it once in
 * Start, while SupremeLastReading compares its plate and day with the record in every Update and
 * so follows later changes.
 */
#include "readings/premium/ProfileSupremeLog.h"

#include "core/state/AppSetting.h"
#include "core/state/TalkTable.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "readings/premium/SupremeMenu.h"
#include "readings/premium/SupremeResultWidgets.h"

namespace {

// Without a save record this gives 0, and the title and picture are looked up for topic 0.
int StoredTopic() {
    auto* data = AppSetting::appData.get();
    return data ? data->FortuneSupremeResult.input.categoryId : 0;
}

}  // namespace

void ProfileSupremeLogTitle::Start() {
    auto& menu = object().add<SupremeMenu>();
    if (auto* words = object().get<engine::Text>()) words->setText(menu.MenuNumber2Name(StoredTopic()));
}

void ProfileSupremeLogIllust::Start() {
    if (auto* image = object().get<engine::Image>()) SetSupremeIllust(*image, StoredTopic(), 1);
}

void ProfileSupremeLogText::Start() {
    auto* data = AppSetting::appData.get();
    auto* words = object().get<engine::Text>();
    if (!data || !words) return;
    std::string all;
    for (const auto& text : data->FortuneSupremeResult.result.texts) {
        all += ReplaceLineBreaks(text);
        all += '\n';
    }
    words->setText(all);
}

void SupremeLastReading::Update() {
    auto* data = AppSetting::appData.get();
    bool stored = data && data->FortuneSupremeResult.status;
    // Plate and text are touched only when they differ, so an unchanged record costs a comparison
    // per frame and no redraw.
    if (plate && plate->activeSelf() != stored) plate->setActive(stored);
    if (stored && day && day->text() != data->fortuneLastAccess[0]) day->setText(data->fortuneLastAccess[0]);
}
