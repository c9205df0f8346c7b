/*
 * Polls the reveal and deactivates its own object once progress is above zero.
 */
#include "readings/result/HideWhenRevealed.h"

#include "engine/scene/Object.h"
#include "engine/text/TextReveal.h"

void HideWhenRevealed::Update() {
    if (reveal && reveal->progress() > 0) object().setActive(false);
}
