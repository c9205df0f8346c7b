/*
 * Loads the shared card pictures and picks from them the sprite a card shows. `ToggleFace` is
 * where the side and the sprite change together; the getters only look up.
 */
#include "cardgame/cards/CardModel.h"

#include <string>

#include "core/media/BundleAssets.h"
#include "engine/scene/Object.h"
#include "engine/world/SpriteRenderer.h"

std::shared_ptr<const CardPictures> CardPictures::FromBundle() {
    auto pictures = std::make_shared<CardPictures>();
    auto* bundles = BundleAssets::Find();
    // Without the bundles the set is still non-null, but its sprites are empty.
    if (!bundles) return pictures;
    for (int card = 0; card < Card::kDeckWithJokers; ++card)
        pictures->faces[static_cast<std::size_t>(card)] =
            bundles->BundleSprite("CardGame", "game_trump_card_" + std::to_string(card));
    for (std::size_t game = 0; game < kBackNames.size(); ++game)
        pictures->cardBack[game] = bundles->BundleSprite("CardGame", kBackNames[game]);
    return pictures;
}

void CardModel::Awake() {
    if (!spriteRenderer) spriteRenderer = object().get<engine::SpriteRenderer>();
}

engine::Sprite CardModel::GetCardBack() const {
    int game = CardGame::StoredGameId();
    // The stored id is checked before it indexes the backs; an unknown game gives an empty sprite.
    if (!pictures || !CardGame::validGameId(game)) return {};
    return pictures->cardBack[static_cast<std::size_t>(game)];
}

engine::Sprite CardModel::GetFace() const {
    if (!pictures || cardIndex < 0 || cardIndex >= Card::kDeckWithJokers) return {};
    return pictures->faces[static_cast<std::size_t>(cardIndex)];
}

// Picks the sprite once, so a later change of `cardIndex` or `pictures` shows only after another
// call.
void CardModel::ToggleFace(bool showFace) {
    isFace = showFace;
    if (spriteRenderer) spriteRenderer->setSprite(showFace ? GetFace() : GetCardBack());
}
