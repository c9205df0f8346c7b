#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

// Glides a card in a straight line to a place of the table over a time: each frame it lies at
// start + (target - start) * t / duration, and at the end exactly on the target. A new move replaces the one under way.
class CardMover : public engine::Component {
public:
    static void MoveTo(engine::Object& card, engine::Vec3 target, float duration);
    engine::Vec3 Target() const { return _target; }

private:
    engine::Routine Move(engine::Vec3 start, engine::Vec3 target, float duration);
    engine::RoutineId _routine = 0;
    engine::Vec3 _target{};
};

inline engine::Vec3 CardPosition(const engine::Object& card) {
    return {card.transform.position.x, card.transform.position.y, card.transform.z};
}
inline void PlaceCard(engine::Object& card, engine::Vec3 at) {
    card.transform.position = {at.x, at.y};
    card.transform.z = at.z;
}
