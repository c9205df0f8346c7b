#include "cardgame/cards/CardTap.h"

#include "cardgame/cards/CardFlipper.h"
#include "engine/scene/Engine.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics.h"
#include "engine/world/WorldSpace.h"

namespace CardGame {

namespace {

// The card a ray through the canvas point meets first, if any.
engine::Object* cardAt(engine::Vec2 canvasPoint) {
    auto* camera = engine::Camera::main();
    if (!camera) return nullptr;
    auto hit = engine::Physics::raycast(camera->screenPointToRay(canvasPoint));
    if (!hit || !hit->object) return nullptr;
    return hit->object.get();
}

// Nothing of the screen takes the pointer there: what the hit test finds is the table itself or nothing.
bool screenClear(engine::Vec2 canvasPoint) {
    auto* over = engine::Engine::current().hitTest(canvasPoint);
    return over == nullptr || engine::viewingCamera(*over) != nullptr;
}

}  // namespace

engine::Object* TappedCard() {
    auto& input = engine::Engine::current().input();
    if (!input.pointerPressed()) return nullptr;
    auto point = input.pointerPosition();
    auto* card = cardAt(point);
    if (!card || !screenClear(point)) return nullptr;
    auto* selecter = card->get<CardSelecter>();
    return selecter && selecter->IsSelectable() ? card : nullptr;
}

bool CardTappableAt(const engine::Object& card, engine::Vec2 canvasPoint) {
    auto* selecter = card.get<CardSelecter>();
    return cardAt(canvasPoint) == &card && screenClear(canvasPoint) && selecter && selecter->IsSelectable();
}

engine::Vec2 CardCanvasPoint(const engine::Object& card) {
    auto* camera = engine::viewingCamera(card);
    if (!camera) return card.canvasPosition();
    auto onCanvas = [&](engine::Vec2 local) {
        auto at = engine::worldMatrix(card).apply(local);
        return camera->worldToScreen({at.x, at.y, engine::worldDepth(card)});
    };
    // The middle, or else the first point across the card that no other card covers: in a fanned hand only a strip
    // of each card shows.
    auto centre = onCanvas({0, 0});
    if (CardTappableAt(card, centre)) return centre;
    const auto size = card.transform.size;
    for (float fy : {0.f, 0.3f, -0.3f})
        for (float fx = -0.45f; fx <= 0.451f; fx += 0.15f) {
            auto point = onCanvas({fx * size.x, fy * size.y});
            if (CardTappableAt(card, point)) return point;
        }
    return centre;
}

}  // namespace CardGame
