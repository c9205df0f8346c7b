#pragma once

#include "engine/scene/Routine.h"

// What the partner choice of the first run hands over to the start scene beneath its overlays.
namespace FirstRun {

// Finishes the registration through the step on the object "Step5", once the partner is set; an engine error when
// the start scene has no such step.
void FinishRegistration();

// The start scene's fade of its music and voice over `time` seconds, a step a frame, for the caller to run.
engine::Routine FadeOutSound(float time);

}  // namespace FirstRun
