/*
 * Turns a press into the new partner and then closes the overlay. CharacterChoice works in two
 * steps: choose() stores the partner and starts the voice at once, and Update waits for the voice
 * to end before it starts the fade that fits the kind of choice. CharacterChoiceRandom has no
 * voice to wait for and does it all within the press. Both move the favourite mark together with
 * AppSetting::mainCharId.
 */
#include "characters/CharacterChoice.h"

#include "characters/CharacterAssets.h"
#include "characters/FirstRun.h"
#include "characters/OverlayFade.h"
#include "core/media/Volumes.h"
#include "core/state/AppSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace {

constexpr float kSoundFadeTime = 0.5f;

// The one partner, as the favourite mark of the character list says it too.
void makePartner(int id) {
    // The old mark must go while mainCharId still names the old partner. Clearing before setting
    // also keeps the mark when the same character is chosen again.
    AppSetting::charList->GetCharData(AppSetting::mainCharId).favorite = false;
    AppSetting::mainCharId = id;
    AppSetting::charList->GetCharData(id).favorite = true;
}

}  // namespace

void CharacterChoice::Start() {
    _choice = Idle;
    if (audioSource) audioSource->setVolume(VoiceVolume());
    if (offButton && AppSetting::mainCharId == AppSetting::selectCharId) offButton->setActive(true);
    _historyChar = AppSetting::selectCharId;
}

// Returns true only for the first press after Start, since _choice never goes back to Idle in
// between; the callers use that to act once. The first run is not saved here, because Update still
// has its registration to finish.
bool CharacterChoice::choose(Choice mode) {
    if (_choice != Idle) return false;
    _choice = mode;
    makePartner(AppSetting::selectCharId);
    if (mode != ChosenStart) AppSetting::SaveAppData(true);
    if (audioSource) {
        audioSource->Stop();
        if (auto voice = CharacterAssets::sound(CharacterAssets::voiceName(AppSetting::selectCharId, kChosenVoice)))
            audioSource->PlayOneShot(voice);
    }
    return true;
}

void CharacterChoice::OnClick() {
    if (choose(ChosenSelect) && dummyPanel) dummyPanel->setActive(true);
}

void CharacterChoice::OnClickStartScene() {
    choose(ChosenStart);
}

void CharacterChoice::OnClickLoungeScene() {
    choose(ChosenLounge);
}

void CharacterChoice::Update() {
    // Once the carousel has moved, the mark follows every frame: the history is not renewed.
    if (offButton && AppSetting::selectCharId != _historyChar)
        offButton->setActive(AppSetting::mainCharId == AppSetting::selectCharId);

    if (_choice == Idle || _choice == Finished) return;
    // Without a source, or when no clip was found, nothing is playing and the fade begins with the
    // next update.
    if (audioSource && audioSource->isPlaying()) return;
    // The callback takes its own copy of the name, so it does not depend on this component when
    // the fade calls it.
    std::string overlay = sceneName;
    auto unload = [overlay] { OverlayFade::Close(overlay); };
    switch (_choice) {
        case ChosenSelect:
            // Raised only now, not at the press, so a screen watching the flag redraws as the
            // overlay begins to fade.
            AppSetting::characterChange = true;
            if (mainPanel) mainPanel->setActive(false);
            OverlayFade::FadeOut(*this, 1.5f, unload);
            break;
        case ChosenStart:
            FirstRun::FinishRegistration();
            startRoutine(FirstRun::FadeOutSound(kSoundFadeTime));
            OverlayFade::FadeOut(*this, 1.0f, unload);
            break;
        case ChosenLounge: OverlayFade::FadeOut(*this, 0.5f, unload); break;
    }
    // Keeps later frames from starting the fade again, and still blocks further presses because it
    // is not Idle.
    _choice = Finished;
}

void CharacterChoiceRandom::Start() {
    _click = false;
}

// The pick reaches the stores with the next save.
void CharacterChoiceRandom::OnClick() {
    if (_click) return;
    _click = true;
    auto& random = engine().random();
    // Draws again until the id differs from the present partner, which must still be the old one
    // here; makePartner comes after the loop for that reason.
    int id = random.range(0, Constants::CharacterCount);
    while (id == AppSetting::mainCharId) id = random.range(0, Constants::CharacterCount);
    makePartner(id);
    AppSetting::characterChange = true;
    std::string overlay = sceneName;
    OverlayFade::FadeOut(*this, 0.5f, [overlay] { OverlayFade::Close(overlay); });
}

// The start scene has cleared every favourite mark already; its finish saves.
void CharacterChoiceRandom::OnClickStartScene() {
    if (_click) return;
    _click = true;
    // No second draw here: the id already stored may come up again.
    AppSetting::mainCharId = engine().random().range(0, Constants::CharacterCount);
    AppSetting::charList->GetCharData(AppSetting::mainCharId).favorite = true;
    startRoutine(FirstRun::FadeOutSound(kSoundFadeTime));
    std::string overlay = sceneName;
    OverlayFade::FadeOut(*this, 1.0f, [overlay] { OverlayFade::Close(overlay); });
    FirstRun::FinishRegistration();
}
