#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// The two objects of one step of a multi-step screen: its own and the one that follows it, which may be none.
struct Steps {
    engine::Object* now = nullptr;
    engine::Object* next = nullptr;
};

// One step of a screen built of steps shown one at a time. It hands over by showing the next step and hiding its
// own, at once or after a delay.
class StepPanel : public engine::Component {
public:
    engine::Ref<engine::Object> nowStep;
    engine::Ref<engine::Object> nextStep;

    // Shows the next step and hides this one.
    void ShowNextStep();
    // Shows the next step now and hides this one `seconds` later, so that the two may cross.
    void ShowNextStep(float seconds);

protected:
    explicit StepPanel(Steps steps = {}) : nowStep(steps.now), nextStep(steps.next) {}
};
