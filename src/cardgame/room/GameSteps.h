#pragma once

#include "core/media/StepPanel.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

// The game room's first-visit opening: a chime as it starts, then the room once its animation has played or the
// user taps; the cat guide then introduces the room.
class GameOpenStep1 : public StepPanel {
public:
    explicit GameOpenStep1(Steps steps = {}) : StepPanel(steps) {}

    engine::Template catPref;
    engine::Ref<engine::Animator> animator;

    void OnClick();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::AudioSource> _audioSource;
    engine::SharedAudioClip _audioClip;
    bool _done = false;
};

// The room's main step: it chooses the game of the day, shows only its title panel and fades in.
class GameStep1 : public engine::Component {
public:
    static constexpr float kFadeTime = 0.5f;

protected:
    void Start() override;
};
