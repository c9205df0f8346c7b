/*
 * Switches the object's animator on at double speed when the text starts and off when it stops. A
 * missing animator is logged at the start but passed over silently at the stop.
 */
#include "core/media/CharTalkAnim.h"

#include "engine/base/Log.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Object.h"

void CharTalkAnim::OnTextStart() {
    auto* animator = object().get<engine::Animator>();
    if (!animator) {
        engine::engineError("CharTalkAnim: {} has no animator", object().name());
        return;
    }
    animator->setEnabled(true);
    animator->speed = 2;
    animator->Play(kTalkState, 0, 0);
}

void CharTalkAnim::OnTextStop() {
    if (auto* animator = object().get<engine::Animator>()) animator->setEnabled(false);
}
