#pragma once

#include "engine/scene/Component.h"

// The logo screen: it moves on to the title after six seconds, or at a tap once the first second has passed.
class LogoMain : public engine::Component {
public:
    static constexpr float kShowTime = 6;
    static constexpr float kTapAfter = 1;

    float _timer = 0;  // seconds since the first frame

    // The start button: the title now.
    void OnClickStart();
    // The first-run registration now.
    void OnClickInit();

protected:
    void Start() override;
    void Update() override;

private:
    void leave(const char* sceneName);
    bool _leaving = false;  // a load is asked for; the scene ends with this frame
};
