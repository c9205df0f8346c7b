/*
 * Animates a card's turn by scaling its object horizontally and swapping the sprite, then brings
 * the `CardModel` into line with the side now shown.
 */
#include "cardgame/cards/CardFlipper.h"

#include "cardgame/cards/CardModel.h"
#include "engine/scene/Object.h"
#include "engine/world/Physics.h"
#include "engine/world/SpriteRenderer.h"

void CardFlipper::Awake() {
    if (!spriteRenderer) spriteRenderer = object().get<engine::SpriteRenderer>();
    if (!cardModel) cardModel = object().get<CardModel>();
}

void CardFlipper::FlipCard(engine::Sprite startImage, engine::Sprite endImage, int cardIndex) {
    if (_routine) stopRoutine(_routine);
    _routine = 0;
    _routine = startRoutine(Flip(std::move(startImage), std::move(endImage), cardIndex));
}

engine::Routine CardFlipper::Flip(engine::Sprite startImage, engine::Sprite endImage, int cardIndex) {
    if (spriteRenderer) spriteRenderer->setSprite(startImage);
    // With a step of 0.02 s and a duration of 0.5 s, t grows by 0.04, so the picture changes on
    // the 13th step, at 0.52.
    for (float t = 0; t <= 1;) {
        object().transform.scale.x = scaleCurve(t);
        t += engine::Physics::fixedDeltaTime / duration;
        if (t >= 0.5f && spriteRenderer) spriteRenderer->setSprite(endImage);
        co_await engine::fixedStep;
    }
    object().transform.scale.x = 1;
    if (cardModel) {
        // The number must be set before `ToggleFace`, which looks up the face by it; -1 keeps the
        // old number.
        if (cardIndex != -1) cardModel->cardIndex = cardIndex;
        cardModel->ToggleFace(cardIndex != -1);
    }
    _routine = 0;
}
