#pragma once

#include <string>

#include "core/media/SceneMain.h"

// The user's own page. Its controller only uncovers the screen; the steps and buttons do the rest.
class ProfileMain : public SceneMain {
protected:
    void Start() override;
};

// Closes the page: to the scene named in the scene data, or back to the screen that opened the page. Once a visit.
class ProfileCloseButton : public engine::Component {
public:
    std::string sceneName;
    bool _click = false;

    void OnClick();
    // To `AppSetting::returnSceneName`, which it empties; to the hub when none is stored.
    void OnClickReturnScene();
};

// The my-page button of other screens: remembers the screen for the page's way back, then fades into the page.
// The one-argument fade-out fades the sound too, the two-argument one never.
class ProfileTransition : public SceneMain {
public:
    ProfileTransition();

    void OnClickMypageButton();
};
