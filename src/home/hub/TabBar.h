#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {
class CutoutFade;
class Image;
}  // namespace engine

// The tab bar of the hub and of the screens it leads to: it leaves for another tab's screen with a screen fade and
// a sound fade, and marks the tab of the screen it is on, the object "Tab" + the scene's name + "Button". The
// targets are the buttons' arguments in the scene data.
class TabMain : public engine::Component {
public:
    // The screen's fade; the one on "TransitionCanvas" when not set.
    engine::Ref<engine::CutoutFade> fadeCanvas;

    // To another screen, with the music and the voice faded out; nothing for the screen it is on.
    void TransitionFadeOut(const std::string& sceneName);
    // Loads as asked, without a sound fade, even the screen it is on.
    void TransitionFadeOut(const std::string& sceneName, engine::LoadMode mode);
    void TransitionFadeIn();
    // Saves both records, for the tab buttons to call as they move.
    void TabMoveSave();

    bool fading() const { return _fadeState; }

protected:
    void Start() override;

private:
    void fadeOut(const std::string& sceneName, engine::LoadMode mode, bool soundFade);

    bool _fadeState = false;
};

class TabIcon;

// The tab icons: one is selected.
class TabController : public engine::Component {
public:
    std::vector<engine::Ref<TabIcon>> tabIcons;

    void OnclickTabIcon(TabIcon& icon);
};

// One tab's icon, larger and brighter while selected.
class TabIcon : public engine::Component {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Sprite selectIconSprite;
    engine::Sprite iconSprite;

    void Selected();
    void UnSelect();
};
