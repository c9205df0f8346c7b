#include "core/media/StepPanel.h"

#include <chrono>

#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace {

void show(const engine::Ref<engine::Object>& step, bool shown) {
    if (step) step->setActive(shown);
}

// Lives on the scene rather than on the step: hiding the step must not end the wait.
engine::Routine later(float seconds, engine::Ref<engine::Object> step, bool shown) {
    co_await std::chrono::duration<double>(seconds);
    show(step, shown);
}

}  // namespace

void StepPanel::ShowNextStep() {
    show(nextStep, true);
    show(nowStep, false);
}

void StepPanel::ShowNextStep(float seconds) {
    show(nextStep, true);
    scene().startRoutine(later(seconds, nowStep, false));
}
