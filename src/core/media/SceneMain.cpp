/*
 * Guards each transition with `_fadeState`, which is set before the full-screen fade starts and
 * cleared in its end callback. Both public fade-outs lead to `fadeOut`, differing only in the load
 * mode and the sound rule they pass. The next scene is loaded when the picture's fade reports its
 * end; the sound fades alongside and is not waited for.
 */
#include "core/media/SceneMain.h"

#include "core/media/SoundFade.h"
#include "engine/base/Log.h"
#include "engine/motion/CutoutFade.h"
#include "engine/scene/Engine.h"

SceneMain::SceneMain() : SceneMain(Variant{}) {}

SceneMain::SceneMain(Variant variant) : _variant(variant) {}

void SceneMain::TransitionFadeIn() {
    if (_fadeState) return;
    // Checked before the flag is set; otherwise a controller without a fade would refuse every
    // later request.
    if (!fadeCanvas) {
        engine::engineError("{}: no full-screen fade", object().name());
        return;
    }
    _fadeState = true;
    // The callback holds a reference it can test, because the controller may be gone by the time
    // the fade ends.
    fadeCanvas->FadeIn(kFadeTime, [self = engine::Ref<SceneMain>(this)] {
        if (self) self->_fadeState = false;
    });
}

void SceneMain::TransitionFadeOut(const std::string& sceneName) {
    fadeOut(sceneName, engine::LoadMode::Single, _variant.oneArgument);
}

void SceneMain::TransitionFadeOut(const std::string& sceneName, engine::LoadMode mode) {
    fadeOut(sceneName, mode, _variant.twoArgument);
}

void SceneMain::fadeOut(const std::string& sceneName, engine::LoadMode mode, SoundFade rule) {
    if (_fadeState) return;
    if (!fadeCanvas) {
        engine::engineError("{}: no full-screen fade", object().name());
        return;
    }
    _fadeState = true;
    // With the default variant, a two-argument call fades the sound for `Single` and leaves it
    // playing for any other mode.
    if (rule == SoundFade::Always || (rule == SoundFade::SingleOnly && mode == engine::LoadMode::Single))
        startRoutine(FadeOutSoundCoroutine(kFadeTime));
    fadeCanvas->FadeOut(kFadeTime, [self = engine::Ref<SceneMain>(this), sceneName, mode] {
        if (!self) return;
        self->engine().scenes().load(sceneName, mode);
        self->_fadeState = false;
    });
}
