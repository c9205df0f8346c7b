#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class SpriteRenderer;
}
class CardModel;

// Turns a card over: it narrows to its edge, changes picture half-way and widens again, in physics steps.
class CardFlipper : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<CardModel> cardModel;
    // Horizontal scale over the flip's progress 0..1.
    std::function<float(float)> scaleCurve = [](float t) { return t < 0.5f ? 1 - 2 * t : 2 * t - 1; };
    float duration = 0.5f;

    // Stops a flip in progress and starts this one; `cardIndex` -1 ends face down, else face up as that card.
    void FlipCard(engine::Sprite startImage, engine::Sprite endImage, int cardIndex);

protected:
    void Awake() override;

private:
    engine::Routine Flip(engine::Sprite startImage, engine::Sprite endImage, int cardIndex);
    engine::RoutineId _routine = 0;
};

namespace CardGame {

// Whether the user may pick this card now.
class CardSelecter : public engine::Component {
public:
    bool isSelectable = false;
    void SetSelectable(bool selectable) { isSelectable = selectable; }
    bool IsSelectable() const { return isSelectable; }
};

}  // namespace CardGame
