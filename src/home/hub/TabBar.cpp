/*
 * Switches screens behind a fade and keeps the tab icons in step with the current one. TabMain
 * allows one fade at a time through _fadeState: a request made during a fade is dropped, and the
 * fade's callback clears the flag. TabController and TabIcon handle the look of the icons alone
 * and load nothing.
 */
#include "home/hub/TabBar.h"

#include "core/media/SoundFade.h"
#include "core/state/AppSetting.h"
#include "engine/base/Log.h"
#include "engine/motion/CutoutFade.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kSelectedScale = 1.5f;

}  // namespace

void TabMain::Start() {
    if (!fadeCanvas) {
        auto* canvas = engine().scenes().find("TransitionCanvas");
        fadeCanvas = canvas ? canvas->get<engine::CutoutFade>() : nullptr;
    }
    _fadeState = false;
    auto* active = engine().scenes().active();
    if (!active) return;
    // On a scene named Lounge this looks for TabLoungeButton; a scene without such an object
    // simply gets no icon marked.
    auto* tab = engine().scenes().find("Tab" + active->name() + "Button");
    if (auto* icon = tab ? tab->get<TabIcon>() : nullptr) icon->Selected();
}

void TabMain::TransitionFadeOut(const std::string& sceneName) {
    auto* active = engine().scenes().active();
    if (active && active->name() == sceneName) return;
    fadeOut(sceneName, engine::LoadMode::Single, true);
}

void TabMain::TransitionFadeOut(const std::string& sceneName, engine::LoadMode mode) {
    fadeOut(sceneName, mode, false);
}

void TabMain::fadeOut(const std::string& sceneName, engine::LoadMode mode, bool soundFade) {
    if (_fadeState) return;
    if (!fadeCanvas) {
        engine::engineError("TabMain: no screen fade");
        return;
    }
    // Raised before the fade begins, so a second tap cannot start another load.
    _fadeState = true;
    if (soundFade) startRoutine(FadeOutSoundCoroutine(kFadeTime));
    // The callback runs after the fade, when this bar may be gone, hence the checked reference
    // instead of a plain this.
    fadeCanvas->FadeOut(kFadeTime, [self = engine::Ref<TabMain>(this), sceneName, mode] {
        if (!self) return;
        self->engine().scenes().load(sceneName, mode);
        // An additive load can leave this bar alive, and it must then accept the next request.
        self->_fadeState = false;
    });
}

void TabMain::TransitionFadeIn() {
    if (_fadeState) return;
    if (!fadeCanvas) {
        engine::engineError("TabMain: no screen fade");
        return;
    }
    _fadeState = true;
    fadeCanvas->FadeIn(kFadeTime, [self = engine::Ref<TabMain>(this)] {
        if (self) self->_fadeState = false;
    });
}

void TabMain::TabMoveSave() {
    AppSetting::SaveAppData(true);
}

void TabController::OnclickTabIcon(TabIcon& icon) {
    // Clearing all of them first means the old selection need not be remembered.
    for (auto& each : tabIcons)
        if (each) each->UnSelect();
    icon.Selected();
}

void TabIcon::Selected() {
    if (!iconImage) return;
    iconImage->sprite = selectIconSprite;
    // The scale is set, not multiplied, so selecting twice does not enlarge the icon further.
    iconImage->object().transform.scale = {kSelectedScale, kSelectedScale};
}

void TabIcon::UnSelect() {
    if (!iconImage) return;
    iconImage->sprite = iconSprite;
    iconImage->object().transform.scale = {1, 1};
}
