/*
 * Coroutines that lower the scene's "Sound" and "Voice" sources frame by frame and then stop them.
 * Each reads the volume setting once at its start and scales it by the share of time left, so a
 * setting changed meanwhile has no effect on the fade. The first two leave the volume at the faded
 * value; the music-only one restores it.
 */
#include "core/media/SoundFade.h"

#include <algorithm>

#include "core/media/Volumes.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace {

// A missing source is logged and comes back as a null reference, which the coroutines test before
// each use.
engine::Ref<engine::AudioSource> sceneSource(const char* name) {
    auto* object = engine::Engine::current().scenes().find(name);
    auto* source = object ? object->get<engine::AudioSource>() : nullptr;
    if (!source) engine::engineError("sound fade: no audio source \"{}\" in the scene", name);
    return source;
}

float frameTime() {
    return engine::Engine::current().time().deltaTime;
}

}  // namespace

engine::Routine FadeOutSoundCoroutine(float time) {
    auto music = sceneSource("Sound");
    auto voice = sceneSource("Voice");
    const float musicVolume = MusicVolume();
    const float voiceVolume = VoiceVolume();
    float elapsed = 0;
    // The music alone drives this loop: if it is missing or already at 0, the voice is stopped at
    // once without a fade. The reference is tested again each round, since the source may go away
    // between frames.
    while (music && music->volume() > 0) {
        // Capped at `time` so that the last step gives exactly 0 and ends the loop. With a time of
        // 0.5 and 0.25 elapsed, half is left, and a setting of 0.8 gives 0.4.
        elapsed = std::min(elapsed + frameTime(), time);
        float left = time > 0 ? 1 - elapsed / time : 0;
        music->setVolume(musicVolume * left);
        if (voice) voice->setVolume(voiceVolume * left);
        co_await engine::endOfFrame;
    }
    if (music) music->Stop();
    if (voice) voice->Stop();
}

engine::Routine FadeOutVoiceCoroutine(float time) {
    auto voice = sceneSource("Voice");
    const float voiceVolume = VoiceVolume();
    float elapsed = 0;
    while (voice && voice->volume() != 0) {
        elapsed = std::min(elapsed + frameTime(), time);
        // A time of 0 silences the voice in the first step and avoids dividing by zero.
        voice->setVolume(time > 0 ? voiceVolume * (1 - elapsed / time) : 0);
        co_await engine::endOfFrame;
    }
    if (voice) voice->Stop();
}

engine::Routine FadeOutMusicCoroutine(float time, std::function<void()> silenced) {
    auto music = sceneSource("Sound");
    const float musicVolume = MusicVolume();
    float elapsed = 0;
    while (music && music->volume() > 0) {
        elapsed = std::min(elapsed + frameTime(), time);
        music->setVolume(time > 0 ? musicVolume * (1 - elapsed / time) : 0);
        co_await engine::endOfFrame;
    }
    // Without a music source, or when it vanished during the fade, `silenced` is not called.
    if (!music) co_return;
    music->Stop();
    // Restored only after the stop, so the old track is not heard again, and before the callback,
    // which may start a new one at the normal volume.
    music->setVolume(musicVolume);
    if (silenced) silenced();
}
