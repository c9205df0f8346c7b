#pragma once

#include "core/media/SceneMain.h"
#include "engine/base/Ref.h"
#include "engine/scene/Object.h"

// The game room's controller, on the object "Main". The first visit shows the opening once (the flag is saved as it
// starts, so an interrupted opening is not shown again); later visits go straight to the room, where the cat guide
// says its word once per save. The room runs at 60 frames a second, as the card games do.
class GameMain : public SceneMain {
public:
    static constexpr int kFrameRate = 60;
    static constexpr int kRoomFlag = 1;  // the game room's entry of the first-visit flags

    engine::Ref<engine::Object> mainPanel;
    engine::Ref<engine::Object> openingPanel;
    engine::Template catPref;

    void OnClickMypageButton();

protected:
    void Start() override;
};
