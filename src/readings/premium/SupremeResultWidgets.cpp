/*
 * Fills the result panels from the stored reading and the chosen topic: the spread, the close view
 * of a card, the texts, the title and the pictures. The Start methods each fill their own widget
 * once, while the close view is filled again on every valid tap. Sprites come from bundles through
 * two shared helpers, and nothing here changes the reading.
 */
#include "readings/premium/SupremeResultWidgets.h"

#include "core/media/BundleAssets.h"
#include "core/state/AppSetting.h"
#include "core/state/TalkTable.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "readings/premium/FortuneSupremeMain.h"
#include "readings/premium/SupremeMenu.h"

namespace {

// Points into the save record itself and is null without one; callers fetch it afresh each time
// and do not keep it.
const FortuneSupremeWebRequestDataAsset::FortuneSupremeWebRequestData* StoredReading() {
    auto* data = AppSetting::appData.get();
    return data ? &data->FortuneSupremeResult : nullptr;
}

// An object without a text component is left alone.
void SetText(engine::Object& object, const std::string& text) {
    if (auto* words = object.get<engine::Text>()) words->setText(text);
}

}  // namespace

void SetSupremeCardSprite(engine::Image& image, int cardId) {
    if (auto* bundles = BundleAssets::Find())
        bundles->LoadBundleSprite("FortuneCard", image, engine::format("Card_{:02}", cardId - 1));
}

void SetSupremeIllust(engine::Image& image, int topic, int part) {
    if (auto* bundles = BundleAssets::Find())
        bundles->LoadBundleSprite("FortuneSupreme", image, engine::format("Illust{}_{}", topic, part));
}

void SupremeResultCard::Start() {
    auto* reading = StoredReading();
    if (!reading) {
        engine::logWarning("SupremeResultCard: no stored reading");
        return;
    }
    // The child's number is the topic's number and not its place in the list, so topic 11 looks
    // for "Tpl (11)".
    auto* spread = object().find(engine::format("Tpl ({})", FortuneSupremeMain::selectMenuNumber));
    if (!spread) {
        engine::logWarning("SupremeResultCard: no spread for topic {}", FortuneSupremeMain::selectMenuNumber);
        return;
    }
    spread->setActive(true);
    const auto& cards = reading->result.image.cards;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        auto* slot = spread->find(engine::format("CardImage ({})", i));
        auto* image = slot ? slot->get<engine::Image>() : nullptr;
        if (!image) {
            engine::logWarning("SupremeResultCard: the spread of topic {} has no slot {}",
                               FortuneSupremeMain::selectMenuNumber, i);
            return;
        }
        SetSupremeCardSprite(*image, cards[i].cardId);
        // Only reversed cards are turned; an upright card keeps the rotation its slot has in the
        // template.
        if (!cards[i].normal) slot->transform.rotation = 180;
    }
}

void SupremeResultCardDetail::OnClick(int no) {
    auto* reading = StoredReading();
    // With three cards, places 0 to 2 are accepted; any other leaves the view as it was.
    if (!reading || no < 0 || no >= static_cast<int>(reading->result.image.cards.size())) return;
    const auto& card = reading->result.image.cards[no];
    if (cardImage) {
        SetSupremeCardSprite(*cardImage, card.cardId);
        // Both cases are written because one image serves all cards: after a reversed card, an
        // upright one would otherwise stay upside down.
        cardImage->object().transform.rotation = card.normal ? 0.f : 180.f;
    }
    // Card ids start at 1 and the name lookups at 0, so card 1 asks for name 0, in step with its
    // sprite.
    if (text1) text1->setText(AppSetting::GetTarotName(card.cardId - 1));
    if (text2) text2->setText(AppSetting::GetTarotEngName(card.cardId - 1));
    if (text3) text3->setText(engine::format("【{}】", card.normal ? "正位置" : "逆位置"));
    // Opened last, when the picture and names are already in place.
    if (detailPanel) detailPanel->setActive(true);
}

void SupremeResultText::Start() {
    auto* reading = StoredReading();
    auto index = static_cast<std::size_t>(textNumber);
    // If the reading has fewer texts than this widget's number requires, the widget keeps the text
    // it has.
    if (!reading || index >= reading->result.texts.size()) return;
    SetText(object(), ReplaceLineBreaks(reading->result.texts[index]));
}

void SupremeResultTitle::Start() {
    auto& menu = object().add<SupremeMenu>();
    // A number that is not a topic gives an empty title.
    SetText(object(), menu.MenuNumber2Name(FortuneSupremeMain::selectMenuNumber));
}

void FortuneSupremeSetIllust::Start() {
    if (auto* image = object().get<engine::Image>()) SetSupremeIllust(*image, FortuneSupremeMain::selectMenuNumber, 1);
}

void FortuneSupremeSetIllust2::Start() {
    if (auto* image = object().get<engine::Image>()) SetSupremeIllust(*image, FortuneSupremeMain::selectMenuNumber, 2);
}
