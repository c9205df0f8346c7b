#pragma once

#include "cardgame/cards/CardTap.h"
#include "engine/scene/Object.h"

namespace CardGame {

// Where a finger can take a card of a fanned hand: its middle when nothing lies over it there, else the strip at
// its left that the next card leaves free. Null when neither can be tapped. The grip is a child of the card, so a
// tap on it reaches the card itself.
inline engine::Object* CardGrip(engine::Object& card) {
    if (CardTappableAt(card, CardCanvasPoint(card))) return &card;
    constexpr float kStrip = 0.21f;
    auto* grip = card.find("Grip");
    if (!grip) {
        grip = &card.addChild("Grip");
        grip->transform.position = {-kStrip, 0};
    }
    return CardTappableAt(card, CardCanvasPoint(*grip)) ? grip : nullptr;
}

}  // namespace CardGame
