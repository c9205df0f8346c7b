/*
 * Update turns the pointer's press, drag and release into particle plays: a press plays systems 0
 * and 1 with the sound, and a drag replays system 1 alone. Start fills the array first, and play()
 * skips an index it does not hold. TouchEffectCamera keeps one rig active for the whole run.
 */
#include "core/media/TouchEffect.h"

#include <cmath>

#include "core/media/Volumes.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/world/Camera.h"

namespace {

// How far in front of the camera the sparkles appear.
constexpr float kDepth = 10;
// A trail needs a sideways move longer than this.
constexpr float kTrailStep = 5;

}  // namespace

void TouchEffect::Start() {
    array.clear();
    for (auto* system : object().getAllInChildren<engine::ParticleSystem>()) array.emplace_back(system);
    if (_audioSource && _audioClip) _audioSource->setVolume(EffectsVolume());
}

void TouchEffect::Update() {
    const auto& input = engine().input();
    if (input.pointerPressed()) {
        moveToPointer();
        play(0);
        play(1);
        if (_audioSource && _audioClip && _sePlay) _audioSource->PlayOneShot(_audioClip);
        _drag = true;
    } else if (input.pointerReleased()) {
        // Far outside the screen, so the first check of the next drag exceeds kTrailStep and
        // leaves a trail.
        _posHistory = {-9999, -9999, -9999};
        _drag = false;
    } else if (_drag) {
        // With _frame at 2, two drag frames return here and the third gets through, after which
        // _fCount goes back to 0.
        if (_fCount++ < _frame) return;
        engine::Vec2 pointer = input.pointerPosition();
        if (std::abs(pointer.x - _posHistory.x) > kTrailStep) {
            moveToPointer();
            play(1);
            _posHistory = {pointer.x, pointer.y, kDepth};
        }
        _fCount = 0;
    }
}

void TouchEffect::moveToPointer() {
    if (!_camera) return;
    engine::Vec3 world = _camera->screenToWorld(engine().input().pointerPosition(), kDepth);
    object().transform.position = world.xy();
    object().transform.z = world.z;
}

void TouchEffect::play(std::size_t index) {
    if (index < array.size() && array[index]) array[index]->Play();
}

void TouchEffectCamera::Start() {
    // The flag is static, so it outlasts scene loads and tells later copies that a rig already
    // runs.
    if (_TouchEffectStart) {
        object().setActive(false);
        return;
    }
    _TouchEffectStart = true;
    if (auto* effect = object().find(EffectName[0])) effect->setActive(true);
    engine().scenes().keepAcrossLoads(object());
}
