/*
 * Moves the hub from its opening to the main step and on by showing one object and hiding another.
 * The opening ends by itself or by a tap, while the main step waits for a press and then overlaps
 * its successor for two seconds.
 */
#include "home/hub/TopMenuSteps.h"

#include "core/state/AppSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "home/hub/HubAssets.h"

namespace {

void show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void TopMenuStep1::Start() {
    auto* sound = engine().scenes().find("Sound");
    auto* source = sound ? sound->get<engine::AudioSource>() : nullptr;
    // A missing sound object, source or clip just leaves the opening silent.
    if (auto clip = source ? hub::AudioClip("Audio", "go_next") : nullptr) source->PlayOneShot(clip);
}

void TopMenuStep1::Update() {
    // Without an animator the step does not end by itself, and the tap is the way on.
    if (!playAnim || playAnim->currentState(0).normalizedTime < 1) return;
    show(nowStep, false);
    show(nextStep, true);
    AppSetting::CatAnimation(CatMessageLocation::TarotHall, catPref);
}

void TopMenuStep1::OnClick() {
    show(nowStep, false);
    show(nextStep, true);
}

void TopMenuStep2::Start() {
    _fadeOut = false;
    _time = 0;
    if (audioSource) audioSource->Play();
}

void TopMenuStep2::Update() {
    // The clock stands still until the press, so the two seconds are counted from there.
    if (!_fadeOut) return;
    _time += time().deltaTime;
    if (_time >= 2) show(nowStep, false);
}

void TopMenuStep2::OnClick() {
    show(nextStep, true);
    _fadeOut = true;
}
