/*
 * Opens a select overlay over the running screen. The public presses differ only in the overlay
 * they name; open() does the shared work.
 */
#include "characters/CharacterChangeButton.h"

#include "characters/OverlayFade.h"
#include "core/state/AppSetting.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

void CharacterChangeButton::Start() {
    // A player assigned beforehand is kept; the search is only the fallback.
    if (!talkPanel) talkPanel = scene().root().getInChildren<TalkPlayerBase>(true);
}

void CharacterChangeButton::open(const char* overlay) {
    if (talkPanel) talkPanel->TalkDataAllClear();
    auto* active = engine().scenes().active();
    // Stored before the overlay is opened, while the active scene is still the one that asked;
    // empty when no scene is active.
    AppSetting::characterChangeSceneName = active ? active->name() : std::string();
    OverlayFade::Open(overlay);
}

void CharacterChangeButton::OnClick() {
    open("CharacterSelectScene");
}

void CharacterChangeButton::OnClickGame() {
    open("CharacterSelectGameScene");
}

void CharacterChangeButton::OnClickButtonOff() {
    object().setActive(false);
}
