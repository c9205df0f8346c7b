#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

// The button of a profile overlay that makes the viewed character the partner. He says his line for being chosen,
// and when he has finished the overlay fades out and unloads itself, by the way of the overlay it sits in.
class CharacterChoice : public engine::Component {
public:
    enum Choice { Idle = 0, ChosenSelect = 1, ChosenStart = 2, ChosenLounge = 3, Finished = 99 };
    static constexpr int kChosenVoice = 4;

    engine::Ref<engine::Object> offButton;  // shown instead while the viewed character already is the partner
    std::string sceneName;                  // the overlay to unload
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Object> mainPanel;   // hidden when the overlay starts to fade
    engine::Ref<engine::Object> dummyPanel;  // shown right after the choice

    void OnClick();             // over the hub or a reading
    void OnClickStartScene();   // at the first run
    void OnClickLoungeScene();  // in the lounge

    int choice() const { return _choice; }

protected:
    void Start() override;
    void Update() override;

private:
    bool choose(Choice mode);

    int _choice = Idle;
    int _historyChar = 0;
};

// The button that makes a character drawn at random the partner.
class CharacterChoiceRandom : public engine::Component {
public:
    std::string sceneName;  // the overlay to unload

    void OnClick();            // over the hub or a reading: never the partner he replaces
    void OnClickStartScene();  // at the first run: any of them

protected:
    void Start() override;

private:
    bool _click = false;
};
