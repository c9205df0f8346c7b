/*
 * Writes the teller's name from the character list, leaving the text untouched when the teller,
 * the text or the list is missing.
 */
#include "readings/result/SetFortuneTellerName.h"

#include "core/state/AppSetting.h"
#include "engine/scene/Engine.h"
#include "engine/text/Text.h"
#include "readings/result/ResultRecord.h"

void SetFortuneTellerName::Start() {
    int teller = TellerOf(TellerFortuneRecord(engine()));
    auto* text = object().get<engine::Text>();
    if (teller < 0 || !text || !AppSetting::charList) return;
    text->setText(AppSetting::charList->GetCharData(teller).name);
}
