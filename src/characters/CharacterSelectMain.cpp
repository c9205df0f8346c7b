#include "characters/CharacterSelectMain.h"

#include "characters/OverlayFade.h"
#include "engine/audio/AudioSource.h"

// Dialogs need nothing here: the dialog canvas lives with the objects that outlive scene loads, and those are drawn
// over every scene, overlays included.
void CharacterSelectMain::Start() {
    OverlayFade::FadeIn(*this, _fadeDuration);
    if (audioSource) audioSource->Play();
}
