/*
 * Fits the tag to the measured name around the left edge that Start records before the first Write
 * moves the tag.
 */
#include "readings/daily/PartnerNameTag.h"

#include "core/state/AppSetting.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"

void PartnerNameTag::Start() {
    const auto& tag = object().transform;
    _left = tag.position.x - tag.size.x / 2;
    Write();
}

void PartnerNameTag::Update() {
    if (_shown != AppSetting::mainCharId) Write();
}

// _shown changes once text and character list are there, so Update retries until then. A name 200
// wide with padding 96 makes the tag 296.
void PartnerNameTag::Write() {
    auto* words = object().find("Text");
    auto* text = words ? words->get<engine::Text>() : nullptr;
    if (!text || !AppSetting::charList) return;
    _shown = AppSetting::mainCharId;
    text->setText(AppSetting::charList->GetCharData(_shown).name);
    float width = engine::TextLayout::measure(text->text(), text->style()).x + padding;
    auto& tag = object().transform;
    tag.size.x = width;
    tag.position.x = _left + width / 2;
    words->transform.size.x = width - padding / 2;
}
