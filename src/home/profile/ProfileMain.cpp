/*
 * Moves between the profile page and the screens around it. ProfileTransition stores the active
 * scene's name in AppSetting::returnSceneName before it fades out, and the close button later uses
 * that name to go back. The button's two handlers share _click, so whichever runs first blocks the
 * other.
 */
#include "home/profile/ProfileMain.h"

#include "core/state/AppSetting.h"
#include "engine/scene/Engine.h"
#include "home/startup/StartupMain.h"

namespace {

constexpr float kCloseFade = 0.5f;

}  // namespace

void ProfileMain::Start() {
    TransitionFadeIn();
}

void ProfileCloseButton::OnClick() {
    if (_click) return;
    _click = true;
    if (sceneName.empty()) return;
    startup::fadeCanvas(*this, true, kCloseFade,
                        [scene = sceneName] { engine::Engine::current().scenes().load(scene); });
}

void ProfileCloseButton::OnClickReturnScene() {
    if (_click) return;
    _click = true;
    startup::fadeCanvas(*this, true, kCloseFade, [] {
        // The name is copied before the stored one is cleared, since load still needs it.
        std::string target = AppSetting::returnSceneName.empty() ? "TopMenuScene" : AppSetting::returnSceneName;
        AppSetting::returnSceneName.clear();
        engine::Engine::current().scenes().load(target);
    });
}

ProfileTransition::ProfileTransition() : SceneMain(Variant{.twoArgument = SoundFade::Never}) {}

void ProfileTransition::OnClickMypageButton() {
    if (fading()) return;
    if (auto* active = engine().scenes().active()) AppSetting::returnSceneName = active->name();
    TransitionFadeOut("ProfileScene");
}
