#pragma once

#include "engine/scene/Routine.h"

// What the partner choice of the first run hands over to the start scene beneath its overlays.
namespace FirstRun {

// The start scene's step on the object "Step5", which finishes the registration once the partner is set.
struct RegistrationStep {
    virtual ~RegistrationStep() = default;
    virtual void OnClick() = 0;
};

// Finishes the registration through the step "Step5"; an engine error when the start scene has no such step.
void FinishRegistration();

// The start scene's music and voice fading out over `time` seconds, a step a frame, for the caller to run.
engine::Routine FadeOutSound(float time);

}  // namespace FirstRun
