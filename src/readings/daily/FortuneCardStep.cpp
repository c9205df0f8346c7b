/*
 * Times the turned card: OnEnable clears the flags and starts Hold, which lets taps through after
 * 1.6 seconds and goes on by itself 2.6 seconds later, at 4.2.
 */
#include "readings/daily/FortuneCardStep.h"

#include <chrono>

#include "engine/scene/Object.h"

using Seconds = std::chrono::duration<double>;

void FortuneCardStep::OnEnable() {
    _turned = false;
    _gone = false;
    if (tapHint) tapHint->setActive(false);
    startRoutine(Hold());
}

engine::Routine FortuneCardStep::Hold() {
    co_await Seconds(kTurnTime);
    _turned = true;
    if (tapHint) tapHint->setActive(true);
    co_await Seconds(kHoldTime);
    GoOn();
}

void FortuneCardStep::OnClick() {
    if (_turned) GoOn();
}

void FortuneCardStep::GoOn() {
    // A tap does not stop Hold, whose own call may still follow and must then do nothing.
    if (_gone) return;
    _gone = true;
    if (header) header->setActive(true);
    ShowNextStep();
}
