#pragma once

#include "core/media/SceneMain.h"
#include "engine/base/Ref.h"

namespace engine {
class Object;
}

// The settings screen's controller. The first visit marks the screen as seen, saves and shows the opening panel;
// later visits show the menu at once.
class ControlMain : public SceneMain {
public:
    engine::Ref<engine::Object> mainPanel;
    engine::Ref<engine::Object> openingPanel;

    // To the profile page, which comes back here.
    void OnClickMypageButton();

protected:
    void Start() override;
};
