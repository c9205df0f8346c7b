/*
 * Writes the partner's name and level into the labels that are set, then starts the fade-in.
 */
#include "characters/CharacterStandInMain.h"

#include <string>

#include "core/state/AppSetting.h"
#include "engine/text/Text.h"

void CharacterStandInMain::Start() {
    ShowPartner();
    TransitionFadeIn();
}

void CharacterStandInMain::ShowPartner() {
    // Without the character list the labels keep the text they already have.
    if (!AppSetting::charList) return;
    const auto& partner = AppSetting::charList->GetCharData(AppSetting::mainCharId);
    if (nameText) nameText->setText(partner.name);
    if (levelText)
        levelText->setText("Lv." + std::to_string(AppSetting::charList->GetNowLevel(AppSetting::mainCharId)));
}
