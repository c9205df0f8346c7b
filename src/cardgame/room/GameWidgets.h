#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The small widgets that the card-game screens share.

// The chosen game's small title picture, on its object's image.
class GameTitleIconChange : public engine::Component {
protected:
    void Start() override;
};

// The count of play tickets that have not expired, as "×3", on its object's text; every frame, as tickets expire
// and arrive while the screen is open.
class GameTicketChange : public engine::Component {
protected:
    void Update() override;
};

class GamePremiumTicketChange : public engine::Component {
protected:
    void Update() override;
};

// A way out of a card-game screen that is taken once, however often it is pressed: an object of the screen fades
// out, then the scene is replaced. Pressing again is possible once the button starts anew.
class GameLeaveButton : public engine::Component {
public:
    bool _click = false;

protected:
    GameLeaveButton(const char* fading, float seconds) : _fading(fading), _seconds(seconds) {}
    void Start() override { _click = false; }
    void leave(const std::string& sceneName);

private:
    const char* _fading;
    float _seconds;
};

// To the next screen; the room's "MainPanel" fades.
class GameNextButton : public GameLeaveButton {
public:
    static constexpr float kFadeTime = 0.3f;
    std::string nextSceneName;

    GameNextButton() : GameLeaveButton("MainPanel", kFadeTime) {}
    void OnClick() { leave(nextSceneName); }
};

// To the screen before; the whole "Canvas" fades.
class GameBackButton : public GameLeaveButton {
public:
    static constexpr float kFadeTime = 0.5f;
    std::string backSceneName;

    GameBackButton() : GameLeaveButton("Canvas", kFadeTime) {}
    void OnClick() { leave(backSceneName); }
};

// The partner's standing picture in his costume, which follows a change of partner by itself.
class GameCharaAnimChange : public engine::Component {
public:
    engine::Ref<engine::Image> animImage;
    int _historyCharId = 999;

protected:
    void Start() override;
    void Update() override;

private:
    void Load();
};
