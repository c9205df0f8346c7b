#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

// Leaves the screen for the scene named in the scene data, once per visit of the screen. The reading screens fade
// out first through their controller; elsewhere the scene changes at once. As an overlay, the target is laid over
// the screens below and the current overlay is unloaded at once.
class BackButton : public engine::Component {
public:
    bool isSingle = true;
    std::string sceneName;
    std::string currentSceneName;
    bool _click = false;

    void OnClick();
    // Hides the object that carries the back button.
    void OnClickButtonOff();
};

// Show and hide buttons: each acts on the object that carries it, whichever button is bound to it.
class ButtonOn : public engine::Component {
public:
    void OnClick();
};

class ButtonOff : public engine::Component {
public:
    void OnClick();
};

class ButtonClickOff : public engine::Component {
public:
    void OnClick();
    void OnClickOn();
};

// Shows a loading indicator.
class ButtonClickLoadingOn : public engine::Component {
public:
    void OnClick();
};

class OnClickImageOn : public engine::Component {
public:
    void OnClick();
};

// Makes its object's group invisible.
class ButtonClickAlphaOff : public engine::Component {
public:
    void OnClick();
};

// Fades a detail panel out by 0.1 of opacity a frame, then hides it with its opacity back at 1.
class CloseDetail : public engine::Component {
public:
    bool fade = false;
    engine::Ref<engine::CanvasGroup> cardDetailPanel;

    void OnClick();

protected:
    void Update() override;
};
