#include "characters/FirstRun.h"

#include "core/media/SoundFade.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace FirstRun {

void FinishRegistration() {
    engine::Object* step = engine::Engine::current().scenes().find("Step5");
    auto* finish = step ? step->get<RegistrationStep>() : nullptr;
    if (!finish) {
        engine::engineError("The partner is chosen but no step \"Step5\" finishes the registration");
        return;
    }
    finish->OnClick();
}

engine::Routine FadeOutSound(float time) {
    return FadeOutSoundCoroutine(time);
}

}  // namespace FirstRun
