/*
 * Runs the story's text panels: a finished reveal unlocks the touch panel, a tap crosses to the
 * next panel, and the last step fades sound and canvas out before it picks a scene by the stored
 * `appFirstAccess` flag. Two further components start the story again and replay a text's reveal.
 */
#include "home/startup/StoryTextSteps.h"

#include "core/media/CanvasFader.h"
#include "core/media/SceneMain.h"
#include "core/media/Volumes.h"
#include "core/state/AppSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/text/TextReveal.h"
#include "home/startup/StartupMain.h"
#include "home/startup/StoryMain.h"

void StoryStep_Base::Start() {
    _time = 0;
    _fadeOut = false;
}

void StoryStep_Base::TextComplete() {
    if (touchPanel) touchPanel->setActive(true);
}

void StoryStep_Base::OnClick() {
    crossToNext();
}

void StoryStep2::Start() {
    // This override replaces the base's Start, so the reset of `_time` and `_fadeOut` has to be
    // called by hand.
    StoryStep_Base::Start();
    // The video's fade left the music silent.
    startup::playMusic(*this, "bgm_M4");
}

void StoryStep_Skip::OnClick() {
    if (endStep) endStep->setActive(true);
}

void StoryStep_End::Start() {
    startup::fadeStorySound(*this, 0.5f);
    startup::fadeCanvas(*this, true, 1.f, [] {
        // A missing save record counts as a first run and leads to StartScene.
        bool replay = AppSetting::appData && AppSetting::appData->appFirstAccess;
        engine::Engine::current().scenes().load(replay ? "ControlScene" : "StartScene");
    });
}

void IntroReplay::Onclick() {
    auto* main = engine().scenes().find("Main");
    auto* settings = main ? main->get<SceneMain>() : nullptr;
    if (!settings) {
        engine::engineError("IntroReplay: no screen controller on \"Main\"");
        return;
    }
    settings->TransitionFadeOut("StoryScene");
}

void RevealOnShow::OnEnable() {
    if (auto* reveal = object().get<engine::TextReveal>()) {
        // Back to zero first, so a panel shown again begins with its words hidden.
        reveal->setProgress(0);
        reveal->play();
    }
}
