/*
 * Fills one character tile and carries out its press. SetIconInfo sets the look and remembers the
 * id, and the press handlers and Update work from that id. Update compares shared state with what
 * the tile last saw, so changes made in other overlays reach the marks without a call. Most
 * presses lead to a fade and are accepted once; the lounge's leaves the list open and can be
 * repeated.
 */
#include "characters/CharacterIcon.h"

#include <charconv>
#include <utility>

#include "characters/CharacterAssets.h"
#include "characters/OverlayFade.h"
#include "core/media/Volumes.h"
#include "core/state/AppSetting.h"
#include "core/state/CharUtil.h"
#include "core/ui/DialogMain.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

namespace {

constexpr engine::Color kMaxOutline{0.8f, 0.3f, 0.3f, 1};

// Reads the leading digits: "12" gives 12, while empty text, text without a number or a value too
// large for int gives -1.
int number(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : -1;
}

CharDataAsset::CharData& character(int id) {
    return AppSetting::charList->GetCharData(id);
}

int level(int id) {
    return AppSetting::charList->GetNowLevel(id);
}

}  // namespace

// Marks for the top level and the new-level badge are only switched on here, never off, so both
// frames have to start out hidden. _levelMax likewise stays true once set.
void CharacterIcon::SetIconInfo(engine::Sprite iconImage, std::string level, std::string name, int id, bool favorite) {
    if (charaImage) charaImage->sprite = std::move(iconImage);
    // Compared before the text becomes "MAX", which would no longer read as a number.
    if (number(level) == CharUtilAsset::CharUtil().GetMaxLevel()) {
        _levelMax = true;
        level = "MAX";
    }
    if (levelText) levelText->setText("Lv." + level);
    if (charaNameText) charaNameText->setText(std::move(name));
    if (favoriteIcon) favoriteIcon->setActive(favorite);
    _charId = id;
    if (_levelMax) {
        if (levelText) {
            // The style is a copy; changing the outline has no effect until it is set back.
            auto style = levelText->style();
            style.outline.color = kMaxOutline;
            levelText->setStyle(style);
        }
        if (frameImage) frameImage->setActive(true);
    }
    // The leading :: is needed because the parameter named level hides the function.
    if (frameImage2 && character(id).loungeLastAccessLevel != ::level(id)) frameImage2->setActive(true);
}

void CharacterIcon::Start() {
    _click = false;
    _historyCharId = AppSetting::mainCharId;
}

// The marks follow what changes elsewhere while the list is open: the partner, and the lounge's level stamp.
void CharacterIcon::Update() {
    if (AppSetting::mainCharId != _historyCharId) {
        _historyCharId = AppSetting::mainCharId;
        if (favoriteIcon) favoriteIcon->setActive(AppSetting::mainCharId == _charId);
    }
    // The range test has to come first, since the id indexes the array. The badge goes only when
    // the change flag is up and the stamp equals the present level; then the flag is lowered, so
    // the work is done once per change.
    if (_charId >= 0 && _charId < Constants::CharacterCount && AppSetting::loungeAccessLvChange[_charId] &&
        character(_charId).loungeLastAccessLevel == level(_charId)) {
        if (frameImage2) frameImage2->setActive(false);
        AppSetting::loungeAccessLvChange[_charId] = false;
    }
}

void CharacterIcon::playSound() {
    auto* source = object().get<engine::AudioSource>();
    if (!source) return;
    source->setVolume(EffectsVolume());
    if (auto clip = CharacterAssets::sound(kSound)) source->PlayOneShot(std::move(clip));
}

// The viewed character is stored before the swap is requested, so the profile overlay opens on
// him. The callback keeps only the two pointers, so callers must pass strings that outlive the
// fade, as the literals below do.
void CharacterIcon::openProfile(const char* profile, const char* select) {
    if (_click) return;
    playSound();
    AppSetting::selectCharId = _charId;
    OverlayFade::FadeOut(*this, 0.3f, [profile, select] { OverlayFade::Swap(profile, select); });
    _click = true;
}

void CharacterIcon::OnClick() {
    openProfile("CharacterSelectProfileScene", "CharacterSelectScene");
}

void CharacterIcon::OnClickStartScene() {
    openProfile("CharacterSelectStartProfileScene", "CharacterSelectStartScene");
}

// The game room's partner changes at once; it reaches the stores with the next save.
void CharacterIcon::OnClickGameScene() {
    if (_click) return;
    playSound();
    // The old partner's mark is cleared before the new one is set, so a press on the present
    // partner leaves him marked.
    character(AppSetting::mainCharId).favorite = false;
    AppSetting::mainCharId = _charId;
    character(_charId).favorite = true;
    AppSetting::characterChange = true;
    OverlayFade::FadeOut(*this, 1.0f, [] { OverlayFade::Close("CharacterSelectGameScene"); });
    _click = true;
}

// A character at the top level whose event is still to come asks for it first, every time.
void CharacterIcon::OnClickLoungeScene() {
    AppSetting::selectCharId = _charId;
    playSound();
    const auto& data = character(_charId);
    bool albumOpen = data.loungeAlbumOpen[static_cast<int>(Constants::ALBUM::LEVEL_MAX)];
    // At the top level both conditions must hold to get past the dialog: the lounge stamp equals
    // the level and the album entry is open. Below the top level neither is asked for.
    if (_levelMax && (data.loungeLastAccessLevel != level(_charId) || !albumOpen)) {
        engine::logInfo("max :{}", data.name);
        DialogMain::pushDialogStatus(DataDialog("DialogLounge", {{"Text1", data.name}}));
        return;
    }
    OverlayFade::Open("CharacterSelectLoungeProfileScene");
}
