#pragma once

#include "engine/scene/Object.h"

namespace CardGame {

// The card that the primary pointer went down on in this frame, when the user may pick it: a ray from the main
// camera through the pointer, the first card it hits, counted only when the card is selectable and nothing of the
// screen (an open dialog, a panel, a button) lies over it there. Null otherwise.
engine::Object* TappedCard();

// The same test for a card object and a canvas point, for whoever wants to know whether a tap there would reach it.
bool CardTappableAt(const engine::Object& card, engine::Vec2 canvasPoint);

// Where a finger would tap a card on the canvas: its middle, or a part of it that shows when other cards lie over the
// middle.
engine::Vec2 CardCanvasPoint(const engine::Object& card);

}  // namespace CardGame
