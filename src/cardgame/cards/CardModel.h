#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "cardgame/GameTypes.h"
#include "cardgame/cards/Card.h"
#include "engine/base/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

// The pictures of the playing cards: the 54 faces by card number and one back per game. One set serves every card
// of the table.
struct CardPictures {
    std::array<engine::Sprite, Card::kDeckWithJokers> faces;
    std::array<engine::Sprite, CardGame::kGameKinds> cardBack;

    // From the bundle "CardGame": "game_trump_card_<n>" and each game's back.
    static std::shared_ptr<const CardPictures> FromBundle();
    static constexpr std::array<std::string_view, CardGame::kGameKinds> kBackNames{
        "game_trump_card_memory_54",     "game_trump_card_blackjack_54", "game_trump_card_pageone_54",
        "game_trump_card_poker_54",      "game_trump_card_speed_54",     "game_trump_card_dull_54",
        "game_trump_card_millionaire_54"};
};

// Which card an object on the table is, and which side it shows.
class CardModel : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::shared_ptr<const CardPictures> pictures;
    int cardIndex = 0;
    bool isFace = false;
    static constexpr auto& cardNumber = Card::kCardNumber;
    static constexpr auto& suit = Card::kSuit;

    void ToggleFace(bool showFace);
    // The back of the game in the local integer "CardGameId".
    engine::Sprite GetCardBack() const;
    engine::Sprite GetFace() const;
    int GetNumber() const { return Card::Number(cardIndex); }
    std::string_view GetSuit() const { return Card::Suit(cardIndex); }
    int GetSuitIndex() const { return Card::SuitIndex(cardIndex); }
    bool IsJocker() const { return Card::IsJocker(cardIndex); }
    bool IsFace() const { return isFace; }

protected:
    void Awake() override;
};
