/*
 * Shows the next step at once, then adds up frame time until this step can be hidden.
 */
#include "home/startup/CrossingStep.h"

#include "engine/scene/Time.h"

void CrossingStep::crossToNext() {
    if (nextStep) nextStep->setActive(true);
    _fadeOut = true;
}

void CrossingStep::Update() {
    if (!_fadeOut) return;
    _time += time().deltaTime;
    if (_time >= kHideAfter && nowStep) nowStep->setActive(false);
}
