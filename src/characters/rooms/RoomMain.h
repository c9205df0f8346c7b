#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/media/SceneMain.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/video/VideoClip.h"

// What the three rooms of the tab bar share: the controller of each room scene fades the screen and leads to the
// user's page, and shows the room's opening on the first visit only.
class RoomMain : public SceneMain {
public:
    // Places of the first-visit flags in the save record.
    static constexpr std::size_t kLounge = 2;
    static constexpr std::size_t kLiving = 3;
    static constexpr std::size_t kMuseum = 4;

    // The user's page, which comes back to this room.
    void OnClickMypageButton();

protected:
    RoomMain() : SceneMain(Variant{.oneArgument = SoundFade::Always, .twoArgument = SoundFade::SingleOnly}) {}

    // A returning visit shows the main panel and fades the screen in; a first one shows the opening, without a
    // fade. True for a returning visit.
    bool openRoom(engine::Object* opening, engine::Object* main, std::size_t flag);
};

// The room's music on the scene's source "Sound", at the user's volume; nothing without the clip.
void PlayRoomMusic(std::string_view clip);
// A short sound of the bundle "Audio" once over the music.
void PlayRoomSound(std::string_view clip);
// A video of the bundle "Video"; null while the bundles are not there.
engine::SharedVideoClip RoomVideoClip(const std::string& name);
// Shows or hides an object that may be missing.
inline void ShowObject(engine::Object* object, bool shown) {
    if (object) object->setActive(shown);
}

// The user's points on the room's badge, kept up to date as a reward comes in.
class RoomPointChange : public engine::Component {
protected:
    void Update() override;

private:
    int _shown = -1;
};
