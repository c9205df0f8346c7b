#pragma once

#include <functional>

#include "core/media/StepPanel.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
}

// One step panel of a room: the step carries its own panel, the one that follows and, where it has a way back, the
// one to return to. A missing link is passed over.
class RoomStep : public engine::Component {
public:
    static constexpr float kBackFade = 1;

    engine::Ref<engine::Object> nowStep;
    engine::Ref<engine::Object> nextStep;
    engine::Ref<engine::Object> backStep;

    // Hides this step and shows the next.
    void OnClick();
    // Hides this step and shows the one to return to.
    void StepBack();
    // Fades this step's group out over a second, then steps back.
    virtual void OnClickBack();

    RoomStep() = default;
    explicit RoomStep(Steps steps) : nowStep(steps.now), nextStep(steps.next) {}

protected:
    // Fades the group of this step's object out over `seconds` of unscaled time, then runs `then`.
    void fadeOut(float seconds, std::function<void()> then);
    // Puts the group of this step's object back to full opacity.
    void opaque();
};

// The animated opening of a room: a chime as it first shows, and the main panel once its animation has played
// through or the skip button is pressed.
class RoomOpenStep : public RoomStep {
public:
    using RoomStep::RoomStep;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Animator> _animator;
    bool _done = false;
};

class LivingOpenStep1 : public RoomOpenStep {
public:
    using RoomOpenStep::RoomOpenStep;
};

class MuseumOpenStep1 : public RoomOpenStep {
public:
    using RoomOpenStep::RoomOpenStep;
};
