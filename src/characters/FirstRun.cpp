/*
 * Looks up objects of the start scene by name at the moment of the call and passes the work to
 * their components, so that scene must still be loaded.
 */
#include "characters/FirstRun.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "home/startup/StartMain.h"
#include "home/startup/StartStep5.h"

namespace FirstRun {
namespace {

template <typename T>
T* onObject(const char* name) {
    engine::Object* object = engine::Engine::current().scenes().find(name);
    auto* found = object ? object->get<T>() : nullptr;
    if (!found) engine::engineError("The partner is chosen, but the start scene has no \"{}\" to take over", name);
    return found;
}

// Ends as soon as it runs, so a caller of FadeOutSound gets a routine to run even without a
// StartMain.
engine::Routine nothing() {
    co_return;
}

}  // namespace

void FinishRegistration() {
    if (auto* step = onObject<StartStep5>("Step5")) step->OnClick();
}

engine::Routine FadeOutSound(float time) {
    auto* main = onObject<StartMain>("Main");
    return main ? main->FadeOutSoundCoroutine(time) : nothing();
}

}  // namespace FirstRun
