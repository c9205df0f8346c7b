/*
 * Moves a room between step panels by hiding one object and showing another, at once going forward
 * and after a fade going back. The opening step polls its animation and goes forward by itself
 * when it ends.
 */
#include "characters/rooms/RoomSteps.h"

#include <utility>

#include "characters/rooms/RoomMain.h"
#include "core/media/CanvasFader.h"
#include "engine/motion/Animator.h"
#include "engine/ui/CanvasGroup.h"

void RoomStep::OnClick() {
    ShowObject(nowStep.get(), false);
    ShowObject(nextStep.get(), true);
}

void RoomStep::StepBack() {
    ShowObject(nowStep.get(), false);
    ShowObject(backStep.get(), true);
}

void RoomStep::OnClickBack() {
    // The step may be gone when the fade ends, so the callback tests a Ref first.
    fadeOut(kBackFade, [self = engine::Ref<RoomStep>(this)] {
        if (self) self->StepBack();
    });
}

void RoomStep::fadeOut(float seconds, std::function<void()> then) {
    CanvasFader::Begin(object(), true, seconds, true, std::move(then));
}

void RoomStep::opaque() {
    if (auto* group = object().get<engine::CanvasGroup>()) group->alpha = 1;
}

void RoomOpenStep::Start() {
    _animator = object().get<engine::Animator>();
    PlayRoomSound("go_next");
}

void RoomOpenStep::Update() {
    if (_done || !_animator) return;
    if (_animator->currentState().normalizedTime >= 1) {
        // Set before the hand-on, so later frames past the end do not repeat it.
        _done = true;
        OnClick();
    }
}
