#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Animator;
}

// The home hub's animated passage into a reading: the transition group plays its animation with the reading's
// background and card while music and voice fade out; the hub's canvas goes once 0.3 of it has played, and the
// reading's scene loads when it ends.
class Transision2 : public engine::Component {
public:
    bool fadeStatus = false;
    engine::Ref<engine::Animator> anm;
    std::string nextScene;
    bool canvasOff = false;

    void OnClickToday();
    void OnClickTomorrow();
    void OnClickMini();
    void OnClickGuest();
    void OnClickMonth();
    void OnClick() {}

    engine::Routine FadeOutSoundCoroutine(float time);
    engine::Routine FadeOutVoiceCoroutine(float time);

    // The background and card of the monthly reading in a month 1 to 12.
    static std::string MonthBackground(int month);
    static std::string MonthCard(int month);

protected:
    void Update() override;

private:
    void begin(const char* group, const char* bundle, const std::string& background, const std::string& card,
               const char* scene);
};
