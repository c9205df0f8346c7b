/*
 * Fills the profile widgets with the viewed character's icon, job, level, points and name. The
 * shared Update compares AppSetting::selectCharId with the id drawn last and calls the subclass's
 * Redraw only when they differ. CharaLvListIconChange stands apart: it reads the id once, in
 * Start.
 */
#include "characters/ProfileHeader.h"

#include <string>

#include "characters/CharacterAssets.h"
#include "core/state/AppSetting.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace {

const CharDataAsset::CharData& viewed(int id) {
    return AppSetting::charList->GetCharData(id);
}

}  // namespace

void ViewedCharacterWidget::Update() {
    // While charList is missing the id is not recorded, so the first frame that has a list still
    // draws. This check also lets Redraw use charList without testing it.
    if (AppSetting::selectCharId == _historyCharId || !AppSetting::charList) return;
    _historyCharId = AppSetting::selectCharId;
    Redraw(_historyCharId);
}

void CharaProfIconChange::Redraw(int id) {
    if (icon) CharacterAssets::loadSprite(*icon, CharacterAssets::kPictures, "iconB_" + std::to_string(id));
}

void CharaProfJobChange::Redraw(int id) {
    if (textValue) textValue->setText("【" + viewed(id).job + "】");
}

void CharaProfLevelChange::Redraw(int id) {
    if (textValue) textValue->setText("Lv." + std::to_string(AppSetting::charList->GetNowLevel(id)));
}

// It follows the carousel like the rest of the header, so that the figure is always the pictured man's.
void CharaProfPointChange::Redraw(int id) {
    if (auto* text = object().get<engine::Text>()) text->setText("×" + std::to_string(viewed(id).heartPoint));
}

void CharaLvListIconChange::Start() {
    if (auto* image = object().get<engine::Image>())
        CharacterAssets::loadSprite(*image, CharacterAssets::kPictures,
                                    "CharacterSelectIcon_" + std::to_string(AppSetting::selectCharId));
}

void CharaLvListNameChange::Redraw(int id) {
    if (textValue) textValue->setText(viewed(id).name);
}
