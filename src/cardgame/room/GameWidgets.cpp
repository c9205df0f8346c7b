/*
 * Keeps the shared card-game widgets in step with the app state and carries out the leave buttons'
 * change of scene. The ticket counts and the partner's picture are polled each frame, while the
 * title picture is set once at start. Each widget does nothing when the image, text or app data it
 * needs is absent.
 */
#include "cardgame/room/GameWidgets.h"

#include "cardgame/room/GameRoom.h"
#include "core/media/BundleAssets.h"
#include "core/media/CanvasFader.h"
#include "core/state/AppSetting.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "readings/daily/PartnerFaceOffset.h"

namespace {

void showTickets(engine::Object& object, TicketType type) {
    auto* text = object.get<engine::Text>();
    if (!text || !AppSetting::appData) return;
    auto count = AppSetting::appData->ticketManager.GetTickets(type).size();
    std::string shown = "×" + std::to_string(count);
    // The text is set only when the count has changed, though the check runs every frame.
    if (text->text() != shown) text->setText(shown);
}

}  // namespace

void GameTitleIconChange::Start() {
    auto* image = object().get<engine::Image>();
    auto* bundles = BundleAssets::Find();
    if (!image || !bundles) return;
    // The stored id counts from 0 and the pictures from 1: id 0 loads "game_title_small_1".
    bundles->LoadBundleSprite("CardGame", *image, "game_title_small_" + std::to_string(GameRoom::StoredGameId() + 1));
}

void GameTicketChange::Update() {
    showTickets(object(), TicketType::Normal);
}

void GamePremiumTicketChange::Update() {
    showTickets(object(), TicketType::Premium);
}

void GameLeaveButton::leave(const std::string& sceneName) {
    if (_click) return;
    _click = true;
    // The name is captured by copy, since the fader may run this after the caller's string is
    // gone.
    auto load = [&engine = engine(), sceneName] { engine.scenes().load(sceneName); };
    if (auto* target = engine().scenes().find(_fading))
        CanvasFader::Begin(*target, true, _seconds, true, load);
    else
        load();
}

void GameCharaAnimChange::Start() {
    Load();
}

void GameCharaAnimChange::Update() {
    if (AppSetting::mainCharId != _historyCharId) Load();
}

void GameCharaAnimChange::Load() {
    // Noted before anything can fail, so that Update asks once per change of partner and not every
    // frame.
    _historyCharId = AppSetting::mainCharId;
    // His face stays in place whatever he wears.
    if (auto* face = animImage ? animImage->object().get<PartnerFaceOffset>() : nullptr; face && AppSetting::charList)
        face->clothesId = AppSetting::charList->GetCharData(_historyCharId).clothesId;
    auto* bundles = BundleAssets::Find();
    if (animImage && bundles)
        bundles->LoadBundleSprite("CharacterData", *animImage, AppSetting::GetClothesName(_historyCharId, false));
}
