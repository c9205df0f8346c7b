/*
 * Fills the result page's pictures and texts from the stored reading, each widget on its own in
 * Start. The card, name, number and text widgets go through SceneFortuneRecord and leave their
 * object as the scene placed it when that gives null. The hearts read the app data themselves,
 * because they also serve two scenes that lookup does not cover.
 */
#include "readings/result/ResultWidgets.h"

#include <string>

#include "core/media/BundleAssets.h"
#include "core/media/CanvasFader.h"
#include "core/media/Resources.h"
#include "core/state/AppSetting.h"
#include "core/state/AppUtil.h"
#include "engine/base/Format.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "readings/result/ResultRecord.h"

namespace {

// Does nothing on an object without a text, so callers need not check for one.
void Write(engine::Component& widget, std::string text) {
    if (auto* words = widget.object().get<engine::Text>()) words->setText(std::move(text));
}

}  // namespace

void SetFortuneCard::Start() {
    const auto* record = SceneFortuneRecord(engine());
    auto* image = object().get<engine::Image>();
    auto* bundles = BundleAssets::Find();
    if (!record || !image || !bundles) return;
    // Tarot ids count from 1 and the pictures from 0, padded to two digits: id 1 loads "card_00",
    // id 12 loads "card_11". The two name widgets shift the id in the same way.
    bundles->LoadBundleSprite("FortuneCard", *image, engine::format("card_{:02}", record->result.tarotId - 1));
}

void SetFortuneTarotName::Start() {
    if (const auto* record = SceneFortuneRecord(engine()))
        Write(*this, AppSetting::GetTarotName(record->result.tarotId - 1));
}

void SetFortuneTarotEngName::Start() {
    if (const auto* record = SceneFortuneRecord(engine()))
        Write(*this, AppSetting::GetTarotEngName(record->result.tarotId - 1));
}

void SetFortuneIndex::Start() {
    if (const auto* record = SceneFortuneRecord(engine())) Write(*this, engine::format("#{}", record->result.index));
}

void SetFortuneItemName::Start() {
    if (const auto* record = SceneFortuneRecord(engine())) Write(*this, record->result.itemName);
}

void SetFortuneText::Start() {
    const auto* record = SceneFortuneRecord(engine());
    if (!record) return;
    const auto& result = record->result;
    switch (textType) {
        case TextType::TEXT1: Write(*this, result.text1); break;
        case TextType::TEXT2: Write(*this, result.text2); break;
        case TextType::TEXT3: Write(*this, result.text3); break;
        case TextType::COLOR: Write(*this, result.color); break;
    }
    // Only the second and third texts have a cover to lift. For the other types `text` below falls
    // to text3, which is harmless since `locked` is then false. An empty text leaves the cover up.
    bool locked = textType == TextType::TEXT2 || textType == TextType::TEXT3;
    const std::string& text = textType == TextType::TEXT2 ? result.text2 : result.text3;
    if (locked && textMask && !text.empty()) textMask->setActive(false);
}

// Picks the level by scene name and changes the image only when this heart is reached; an unfilled
// heart keeps the sprite the scene gave it, as does every heart in a scene not named here.
void SetFortuneHeart::Start() {
    auto* active = engine().scenes().active();
    auto* data = AppSetting::appData.get();
    auto* image = object().get<engine::Image>();
    if (!active || !data || !image) return;
    const std::string& scene = active->name();
    int level = 0;
    if (scene == "FortuneScene")
        level = data->FortuneResult.result.levelId;
    else if (scene == "FortuneTomorrowScene")
        level = data->FortuneTomorrowResult.result.levelId;
    else if (scene == "FortuneSupremeScene")
        level = data->FortuneSupremeResult.result.levelId;
    else if (scene == "FortuneMiniScene")
        level = data->FortuneMiniResult.result.levelId;
    else
        return;
    // The enum counts from 0 and the levels from 1: at level 3, LEVEL3 (2 + 1) is filled and
    // LEVEL4 (3 + 1) is not.
    if (level >= static_cast<int>(heartLevel) + 1) image->sprite = Resources::LoadSprite(kFilled);
}

void FortuneResultMain::Start() {
    // Without a "CanvasFade" object the page simply shows with no fade.
    if (auto* fade = engine().scenes().find("CanvasFade")) CanvasFader::Begin(*fade, false, kFadeTime, true, {});
}

void FortuneResultScript::Update() {
    AppUtil::GetTouch();
}
