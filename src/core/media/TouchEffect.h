#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Camera;
class ParticleSystem;
}  // namespace engine

// Sparkles where the finger touches: a burst and a sound at the press, and a trail that follows a sideways drag at
// most once every `_frame` + 1 frames.
class TouchEffect : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> array;
    engine::Ref<engine::Camera> _camera;
    int _frame = 0;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::SharedAudioClip _audioClip;
    bool _drag = false;
    int _fCount = 0;
    engine::Vec3 _posHistory{-9999, -9999, -9999};
    bool _sePlay = true;

    void SetSoundPLay(bool play) { _sePlay = play; }

protected:
    void Start() override;
    void Update() override;

private:
    void moveToPointer();
    void play(std::size_t index);
};

// The rig of the tap effect, which serves the whole run: the first copy survives scene loads and switches its
// effect on; later copies, which every scene brings, switch themselves off.
class TouchEffectCamera : public engine::Component {
public:
    static inline bool _TouchEffectStart = false;
    std::array<std::string, 2> EffectName{"TouchEffect1", "TouchEffect2"};

protected:
    void Start() override;
};
