#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Object.h"
#include "home/startup/StartupMain.h"

// The intro story: a video with music, then text panels, then the registration (first run) or back to the settings
// (a replay). The two kinds of run begin with different first steps.
class StoryMain : public StartupMain {
public:
    StoryMain() : StartupMain(Variant{.oneArgument = SoundFade::Always, .twoArgument = SoundFade::SingleOnly}) {}

    engine::Ref<engine::Object> firstAccessStep;
    engine::Ref<engine::Object> replayStep;

protected:
    void Start() override;
};

namespace startup {

// Starts the sound fade of the story's controller on "Main".
void fadeStorySound(engine::Component& from, float seconds);

}  // namespace startup
