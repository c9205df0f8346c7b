/*
 * Polls the shared change flag every frame; pictures and icons are redrawn before the listeners
 * run, and the flag falls last, so listeners still read it as true.
 */
#include "characters/CharacterChangeWatch.h"

#include "characters/CharaPictures.h"
#include "core/state/AppSetting.h"

void CharacterChangeWatch::Update() {
    if (!AppSetting::characterChange) return;
    for (auto& picture : pictures)
        if (picture) picture->Redraw();
    for (auto& icon : icons)
        if (icon) icon->Redraw();
    ++_redraws;
    onPartnerChanged.invoke();
    AppSetting::characterChange = false;
}
