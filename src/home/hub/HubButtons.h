#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

class TalkPanelPlayer;

// The costume button: shown and usable only while the partner is at the top level, where it switches the hub's
// costume between the complete one and the everyday one.
class ChangeClothesButton : public engine::Component {
public:
    engine::Ref<TalkPanelPlayer> talkPanelPlayer;

    void OnClick();

protected:
    void Start() override;
    void Update() override;

private:
    void follow(int partner);

    int _historyChar = -1;
};

// Says the partner's own line when pressed, cutting off the one before.
class TopMenuVoiceStopAndPlay : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;

    void OnStart();

protected:
    void Start() override;
    void Update() override;

private:
    engine::SharedAudioClip _audio;
    int _historyCharId = -9999;
};

// A button of the hub that does nothing of its own.
class ChangeSceneTopMenu : public engine::Component {
public:
    void OnClick() {}
};
