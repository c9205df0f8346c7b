/*
 * Gives the start-up screens their shared fades and music start. The free functions find their
 * targets by object name in the scenes, so a screen must have "Sound" and "Canvas"; a missing one
 * is logged under the caller's name and the call ends.
 */
#include "home/startup/StartupMain.h"

#include <utility>

#include "core/content/AssetBundleController.h"
#include "core/media/CanvasFader.h"
#include "core/media/SoundFade.h"
#include "core/media/Volumes.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

engine::Routine StartupMain::FadeOutSoundCoroutine(float time) {
    // The leading :: picks the free function; without it the member would call itself. The routine
    // is handed back unstarted, for the caller to pass to startRoutine.
    return ::FadeOutSoundCoroutine(time);
}

engine::Routine StartupMain::FadeOutVoiceCoroutine(float time) {
    return ::FadeOutVoiceCoroutine(time);
}

namespace startup {

void playMusic(engine::Component& from, const char* clip) {
    auto* sound = from.engine().scenes().find("Sound");
    auto* source = sound ? sound->get<engine::AudioSource>() : nullptr;
    if (!source) {
        engine::engineError("{}: no music source \"Sound\" for {}", from.object().name(), clip);
        return;
    }
    auto* bundles = BundleUtil::AssetBundleController::instance();
    // A null clip is set on purpose when there is no bundle controller, so the previous clip does
    // not play on.
    source->setClip(bundles ? bundles->GetBundleAudioClip("Audio", clip) : nullptr);
    source->setVolume(MusicVolume());
    source->Play();
}

void fadeCanvas(engine::Component& from, bool out, float seconds, std::function<void()> then) {
    auto* canvas = from.engine().scenes().find("Canvas");
    if (!canvas) {
        engine::engineError("{}: no \"Canvas\" to fade", from.object().name());
        // `then` is not run on this path, so a scene change placed in it does not happen either.
        return;
    }
    CanvasFader::Begin(*canvas, out, seconds, true, std::move(then));
}

}  // namespace startup
