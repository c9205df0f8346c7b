/*
 * Picks the first step of the intro story and lets other components fade its sound.
 */
#include "home/startup/StoryMain.h"

#include "core/state/AppSetting.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

void StoryMain::Start() {
    // StartStep5 sets this flag at the end of the registration. Without a save record the run
    // counts as a first one, and the two steps always get opposite states.
    bool replay = AppSetting::appData && AppSetting::appData->appFirstAccess;
    if (firstAccessStep) firstAccessStep->setActive(!replay);
    if (replayStep) replayStep->setActive(replay);
}

namespace startup {

void fadeStorySound(engine::Component& from, float seconds) {
    auto* main = from.engine().scenes().find("Main");
    auto* story = main ? main->get<StoryMain>() : nullptr;
    if (!story) {
        engine::engineError("{}: no StoryMain on \"Main\" to fade the sound", from.object().name());
        return;
    }
    // The routine is started on the controller, not on `from`.
    story->startRoutine(story->FadeOutSoundCoroutine(seconds));
}

}  // namespace startup
