#pragma once

#include <string>

#include "engine/scene/Component.h"

// The buttons that move between the character overlays or leave them. Each fades the overlay's canvas out first
// and acts when the fade has ended; a second press meanwhile does nothing.

// Opens the level list of the profile overlay it sits in, in place of that overlay.
class CharacterLvButton : public engine::Component {
public:
    void OnClick();
    void OnClickStartScene();
    void OnClickLoungeScene();

private:
    void open(const char* list, const char* profile);
    bool _click = false;
};

// Goes back: to another overlay in place of this one, or, when `isSingle`, to a scene that replaces everything.
class CharacterSelectBackButton : public engine::Component {
public:
    bool isSingle = false;
    std::string sceneName;
    std::string currentSceneName;

    void OnClick();

private:
    bool _click = false;
};

// Closes the overlay `sceneName`.
class CharacterSelectCloseButton : public engine::Component {
public:
    std::string sceneName;

    void OnClick();
    // In the lounge, which saves what the overlay changed first.
    void OnClickLounge();

private:
    bool _click = false;
};
