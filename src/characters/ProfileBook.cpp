/*
 * Draws profile widgets for the character id that Redraw receives. A lounge entry compares the
 * level it needs with two others: the character's present level tells whether it is open, and the
 * level stamped at the last visit tells whether it is new. A tap on an open entry reports the
 * character to CharacterSelectLoungeMain, which leaves the stamps alone until it is destroyed and
 * then updates and saves them. Until then a redraw shows the entry as new again, even after it was
 * unfolded.
 */
#include "characters/ProfileBook.h"

#include "characters/CharacterAssets.h"
#include "core/media/Resources.h"
#include "core/state/AppSetting.h"
#include "core/state/TalkTable.h"
#include "core/ui/DialogMain.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

// Needs a loaded charList, as does levelOf; neither checks for it, so callers must.
const CharDataAsset::CharData& character(int id) {
    return AppSetting::charList->GetCharData(id);
}

int levelOf(int id) {
    return AppSetting::charList->GetNowLevel(id);
}

// A profile text of a character; "" without the tables, and with an engine error when a table lacks it.
std::string profileText(int id, int entry) {
    const auto* list = AppSetting::profileList.get();
    if (!list) return {};
    // Both indexes are checked before either is used, so an id of -1 ends in an error and an empty
    // text.
    if (id < 0 || id >= static_cast<int>(list->profileData.size()) || entry < 0 ||
        entry >= static_cast<int>(list->profileData[id].profile.size())) {
        engine::engineError("The profile texts have no entry {} of character {}", entry, id);
        return {};
    }
    return ReplaceLineBreaks(list->profileData[id].profile[entry].value);
}

}  // namespace

engine::Sprite closedKey() {
    return Resources::LoadSprite("CharacterSelect/key_close_icon");
}

engine::Sprite openKey() {
    return Resources::LoadSprite("CharacterSelect/key_open_icon");
}

bool CharaProfFortuneTypeChange::Opened(DataType type, int level) {
    // At level 4, for example, 金 is shown and 鍵 is not; 総 falls through to the final return.
    switch (type) {
        case DataType::金: return level >= 3;
        case DataType::鍵: return level >= 5;
        case DataType::総: break;
    }
    return true;
}

void CharaProfFortuneTypeChange::Redraw(int id) {
    engine::Object* shown = target ? target.get() : nullptr;
    if (shown) shown->setActive(Opened(dataType, levelOf(id)));
}

void CharaProfileAlbumChange::Start() {
    _img = object().get<engine::Image>();
    _btn = object().get<engine::Button>();
}

void CharaProfileAlbumChange::Redraw(int id) {
    const auto& flags = character(id).loungeAlbumOpen;
    // An album number outside the flags counts as closed and logs nothing.
    bool open = albumNumber >= 0 && albumNumber < static_cast<int>(flags.size()) && flags[albumNumber];
    if (_img) {
        // The sprite depends on the character alone; whether the album is open shows only in the
        // tint.
        CharacterAssets::loadSprite(*_img, CharacterAssets::kPictures, "prof_char_icon_" + std::to_string(id));
        _img->color = open ? engine::kWhite : engine::Color{0.2f, 0.2f, 0.2f, 1};
    }
    if (_btn) _btn->interactable = open;
}

void CharaProfileChangeText::SetProfDetail(int id) {
    if (textValue) textValue->setText(profileText(id, profileNo));
}

// Null means either that the table is not loaded, which is silent, or that profileNo is out of
// range, which is logged. Callers give up on null and leave the widget as it is.
const ProfileNameDataAsset::ProfileNameData* CharaProfileLoungeChangeText::title() const {
    const auto* names = AppSetting::profileNameList.get();
    if (!names) return nullptr;
    if (profileNo < 0 || profileNo >= static_cast<int>(names->profileNameData.size())) {
        engine::engineError("The profile titles have no entry {}", profileNo);
        return nullptr;
    }
    return &names->profileNameData[profileNo];
}

void CharaProfileLoungeChangeText::Start() {
    // Stays null when there is no MainLounge object; OnClick then still unfolds the entry, but the
    // visit is not recorded.
    if (auto* main = engine().scenes().find("MainLounge")) _cslm = main->get<CharacterSelectLoungeMain>();
    _button = object().get<engine::Button>();
    _animator = object().get<engine::Animator>();
    if (!AppSetting::charList) return;
    _historyCharId = AppSetting::selectCharId;
    SetProfDetail(_historyCharId);
}

// Unfolded, half is (180 - 90) / 2 = 45, so the head moves to 45 and the detail to -45. Folded,
// both sit at 0 and the detail is hidden.
void CharaProfileLoungeChangeText::fold(bool unfolded) {
    object().transform.size = unfolded ? kUnfolded : kFolded;
    // The head keeps to the upper edge and the text comes below it.
    float half = unfolded ? (kUnfolded.y - kFolded.y) / 2 : 0;
    if (auto* head = object().find("Head")) head->transform.position.y = half;
    if (auto* detail = object().find("Detail")) {
        detail->transform.position.y = -half;
        detail->setActive(unfolded);
    }
    // An enabled animator could overwrite the size and positions just set; OnClick enables it
    // again for the unfolding.
    if (_animator) _animator->setEnabled(false);
}

void CharaProfileLoungeChangeText::SetProfDetail(int id) {
    const auto* entry = title();
    if (!entry) return;
    if (textTitle) textTitle->setText(ReplaceLineBreaks(entry->name));
    int level = levelOf(id);
    int stamp = AppSetting::charList->GetLoungeLastAccessLevel(id);
    bool open = level >= entry->level;
    // A locked entry gets an empty text, so nothing of the previous character's answer stays
    // behind.
    if (textValue) textValue->setText(open ? profileText(id, profileNo) : std::string());
    // For an entry that needs level 10: level 9 is Locked, level 12 with a stamp of 8 is New, and
    // level 12 with a stamp of 10 is Read.
    _state = !open ? State::Locked : stamp < entry->level ? State::New : State::Read;
    // Entry 0 has its text by now; its key, size and button are left untouched.
    if (profileNo == 0) return;
    switch (_state) {
        case State::Locked:
            if (lockImage) {
                lockImage->sprite = closedKey();
                // The same widget serves one character after another, and a read entry makes the
                // key transparent, so the colour must be restored along with the sprite.
                lockImage->color = engine::kWhite;
            }
            fold(false);
            break;
        case State::New:
            if (lockImage) {
                lockImage->sprite = openKey();
                lockImage->color = engine::kWhite;
            }
            fold(false);
            // A read entry or an earlier tap has switched the button off, and the next character's
            // new entry needs it on.
            if (_button) _button->interactable = true;
            break;
        case State::Read:
            if (lockImage) lockImage->color = engine::Color{1, 1, 1, 0};
            fold(true);
            if (_button) _button->interactable = false;
            break;
    }
}

void CharaProfileLoungeChangeText::OnClick() {
    const auto* entry = title();
    if (!entry || !AppSetting::charList || profileNo == 0) return;
    int id = AppSetting::selectCharId;
    int level = levelOf(id);
    // Compares the levels afresh instead of using _state, so a level gained since the last redraw
    // counts.
    if (level >= entry->level) {
        if (_cslm) _cslm->SetDetailOpenState(id, level);
        if (_animator) {
            // fold() left the animator off, so it has to be enabled before it can play.
            _animator->setEnabled(true);
            _animator->Play("prof_detail_open", 0, 0);
        }
        if (_button) _button->interactable = false;
        return;
    }
    // Tells the needed level and the hearts still missing: with a point of 100 and 88 hearts the
    // dialog shows ×12.
    DialogMain::pushDialogStatus(DataDialog(
        "DialogLoungeOpenLevel",
        {{"Text2", entry->level}, {"Text4", engine::format("×{}", entry->point - character(id).heartPoint)}}));
}

void CharaProfileLoungeChangeText::OnClickPopup() {
    const auto* entry = title();
    if (!entry || !AppSetting::charList) return;
    DialogMain::pushDialogStatus(DataDialog(
        "DialogBaseNoButton",
        {{"Text1", ReplaceLineBreaks(entry->name)}, {"Text2", profileText(AppSetting::selectCharId, profileNo)}}));
}

void CharacterSelectLoungeMain::SetDetailOpenState(int id, int lv) {
    // Keeps the level of the first tap; further taps for the same character change nothing.
    _dicDetailOpenId.try_emplace(id, lv);
}

void CharacterSelectLoungeMain::OnDestroy() {
    // A visit in which no new entry was opened changes no stamp and does not save.
    if (_dicDetailOpenId.empty() || !AppSetting::charList) return;
    for (const auto& [id, level] : _dicDetailOpenId) {
        AppSetting::charList->SetLoungeLastAccessLevel(id);
        // The id is checked because it indexes a fixed range of characters. Stamps and flags are
        // set for all opened characters first, so one save covers them.
        if (id >= 0 && id < Constants::CharacterCount) AppSetting::loungeAccessLvChange[id] = true;
    }
    AppSetting::SaveAppData(true);
}

void CharaProfileCommentPanel::Start() {
    _historyCharId = AppSetting::selectCharId;
}

void CharaProfileCommentPanel::Update() {
    // _historyCharId is the character viewed when the panel started, not the _charId given to
    // SetComment, which plays no part here.
    if (AppSetting::selectCharId != _historyCharId) object().destroy();
}

void CharaProfileCommentPanel::SetComment(int id, const std::string& name, const std::string& comment,
                                          engine::Sprite icon) {
    if (charaImage) charaImage->sprite = std::move(icon);
    if (charaNameText) charaNameText->setText(name);
    if (commentText) commentText->setText(ReplaceLineBreaks(comment));
    _charId = id;
}

void CharaProfileCommentPanel::CommentDisable() {
    // Hides only the comment; the picture and name stay visible.
    if (commentText) commentText->object().setActive(false);
}

void CharaProfileCommentPanel::LockImage(int no) {
    if (!lockImage) return;
    // Number 3 hides the whole image object, so 1 and 2 must activate it again as well as set the
    // sprite. Other numbers leave the key as it was.
    switch (no) {
        case 1:
            lockImage->sprite = closedKey();
            lockImage->object().setActive(true);
            break;
        case 2:
            lockImage->sprite = openKey();
            lockImage->object().setActive(true);
            break;
        case 3: lockImage->object().setActive(false); break;
        default: break;
    }
}
