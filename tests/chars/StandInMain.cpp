/*
 * Writes the partner's name and level into the screen's texts, once when the scene starts and
 * again each time ShowPartner() is called after a change of partner.
 */
#include "StandInMain.h"

#include <string>

#include "core/state/AppSetting.h"
#include "engine/text/Text.h"

namespace chars {

void StandInMain::Start() {
    ShowPartner();
    TransitionFadeIn();
}

void StandInMain::ShowPartner() {
    // Without a character list there is nothing to look up, and the texts keep what they show.
    if (!AppSetting::charList) return;
    const auto& partner = AppSetting::charList->GetCharData(AppSetting::mainCharId);
    if (nameText) nameText->setText(partner.name);
    if (levelText)
        levelText->setText("Lv." + std::to_string(AppSetting::charList->GetNowLevel(AppSetting::mainCharId)));
}

}  // namespace chars
