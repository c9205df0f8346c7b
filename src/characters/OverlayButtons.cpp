/*
 * Each button sets its own flag, starts the fade and leaves the scene change to a callback that
 * runs afterwards.
 */
#include "characters/OverlayButtons.h"

#include "characters/OverlayFade.h"
#include "core/state/AppSetting.h"
#include "engine/scene/Engine.h"

namespace {

constexpr float kLeaveTime = 0.3f;

}  // namespace

void CharacterLvButton::open(const char* list, const char* profile) {
    // Nothing sets the flag back, so a button acts once in its lifetime.
    if (_click) return;
    _click = true;
    // The lambda keeps bare pointers beyond this call, so callers must pass strings that live on,
    // as the literals below do.
    OverlayFade::FadeOut(*this, kLeaveTime, [list, profile] { OverlayFade::Swap(list, profile); });
}

void CharacterLvButton::OnClick() {
    open("CharacterLvListScene", "CharacterSelectProfileScene");
}

void CharacterLvButton::OnClickStartScene() {
    open("CharacterStartLvListScene", "CharacterSelectStartProfileScene");
}

void CharacterLvButton::OnClickLoungeScene() {
    open("CharacterLoungeLvListScene", "CharacterSelectLoungeProfileScene");
}

void CharacterSelectBackButton::OnClick() {
    if (_click) return;
    _click = true;
    // Captures copies, so the callback does not need this button to exist when it runs.
    OverlayFade::FadeOut(*this, kLeaveTime, [single = isSingle, target = sceneName, current = currentSceneName] {
        if (single)
            engine::Engine::current().scenes().load(target, engine::LoadMode::Single);
        else
            OverlayFade::Swap(target, current);
    });
}

void CharacterSelectCloseButton::OnClick() {
    if (_click) return;
    _click = true;
    OverlayFade::FadeOut(*this, kLeaveTime, [overlay = sceneName] { OverlayFade::Close(overlay); });
}

void CharacterSelectCloseButton::OnClickLounge() {
    // Checked here so that a second press does not save again. The flag must be left for OnClick
    // to set, or OnClick would return without closing.
    if (_click) return;
    AppSetting::SaveAppData(true);
    OnClick();
}
