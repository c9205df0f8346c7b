#pragma once

#include <functional>

#include "core/media/SceneMain.h"
#include "engine/scene/Routine.h"

// The controller of a start-up screen: the shared fades, and the sound fades that its steps and the overlays above it
// start on it, so that a fade ends with the screen at the latest.
class StartupMain : public SceneMain {
public:
    // Frame-stepped fades of "Sound" and "Voice" (or "Voice" alone) to silence; not started here.
    engine::Routine FadeOutSoundCoroutine(float time);
    engine::Routine FadeOutVoiceCoroutine(float time);

protected:
    using SceneMain::SceneMain;
};

namespace startup {

// Plays a clip of the bundle "Audio" on the scene's music source "Sound" at the volume the user chose; silence when
// the bundle lacks it.
void playMusic(engine::Component& from, const char* clip);
// Fades the object "Canvas" of the screen in or out over `seconds`, ignoring the time scale, then runs `then`.
void fadeCanvas(engine::Component& from, bool out, float seconds, std::function<void()> then = {});

}  // namespace startup
