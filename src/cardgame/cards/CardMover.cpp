/*
 * Moves cards over the table with a mover component that is added to a card on its first move and
 * reused afterwards.
 */
#include "cardgame/cards/CardMover.h"

#include "engine/scene/Time.h"

void CardMover::MoveTo(engine::Object& card, engine::Vec3 target, float duration) {
    auto* mover = card.get<CardMover>();
    if (!mover) mover = &card.add<CardMover>();
    if (mover->_routine) mover->stopRoutine(mover->_routine);
    mover->_routine = 0;
    mover->_target = target;
    // Placing at once also keeps a zero duration out of the division in `Move`.
    if (duration <= 0 || !card.activeInHierarchy()) {
        PlaceCard(card, target);
        return;
    }
    mover->_routine = mover->startRoutine(mover->Move(CardPosition(card), target, duration));
}

engine::Routine CardMover::Move(engine::Vec3 start, engine::Vec3 target, float duration) {
    float t = 0;
    while (true) {
        co_await engine::nextFrame;
        t += time().deltaTime;
        // The last step may overshoot, so the loop stops here and the exact target is set below.
        if (t > duration) break;
        float f = t / duration;
        PlaceCard(object(), {start.x + (target.x - start.x) * f, start.y + (target.y - start.y) * f,
                             start.z + (target.z - start.z) * f});
    }
    PlaceCard(object(), target);
    _routine = 0;
}
