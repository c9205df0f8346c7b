#pragma once

#include <functional>

#include "engine/scene/Routine.h"

// Frame-stepped fades of the scene's audio sources "Sound" (music) and "Voice", from the volumes the user chose down
// to silence in `time` seconds; the sources stop one step after they fall silent. Each takes its first step when
// started and then one at the end of every frame. Volumes are not restored.

// Music and voice together; ends at once, stopping both, when the music is already silent.
engine::Routine FadeOutSoundCoroutine(float time);
// The voice alone.
engine::Routine FadeOutVoiceCoroutine(float time);
// The music alone; once stopped, its volume is set back and `silenced` runs, so that other music can start.
engine::Routine FadeOutMusicCoroutine(float time, std::function<void()> silenced = {});
