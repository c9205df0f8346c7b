/*
 * Runs the partner's lounge as a chain of steps that fade, play a video or talk, and that move on
 * through RoomStep::OnClick. LoungeMain::Start reads the static talk tables before it opens the
 * room. Two shared ids steer the pictures: mainCharId is the partner, whom the event steps and the
 * small figure show, and selectCharId is the viewed character, whom the book tab follows.
 * Confirming the level-maximum dialog makes the viewed one the partner, then starts the event's
 * video, certificate and talk. Widgets that outlast such a change compare ids in Update and
 * reload.
 */
#include "characters/rooms/Lounge.h"

#include "core/media/CanvasFader.h"
#include "core/state/AppSetting.h"
#include "core/state/CharUtil.h"
#include "core/ui/DialogMain.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/video/VideoPlayer.h"
#include "engine/world/Camera.h"
#include "home/hub/HubAssets.h"

namespace {

constexpr float kDarkenToLove = 1;
constexpr float kDarkenToEvent = 0.5f;

// A failed read is logged and the table is returned all the same, so the caller gets an object and
// not null.
template <typename T>
std::unique_ptr<T> parseTable(const std::string& text, const char* what) {
    auto table = std::make_unique<T>();
    std::string error;
    if (!engine::fromJson(text, *table, &error)) engine::engineError("The lounge's {} cannot be read: {}", what, error);
    return table;
}

// The full-screen mask over the steps: it fades from `colour` to clear.
void maskFadeIn(engine::Animator* mask, engine::Color colour) {
    if (!mask) return;
    mask->setEnabled(true);
    if (auto* image = mask->object().get<engine::Image>()) image->color = colour;
    mask->Play("mask_fade_in");
}

// Read afresh at each use, since LoungeStep1::OnClickDialog can change the partner while the
// lounge is open.
int partner() {
    return AppSetting::mainCharId;
}

}  // namespace

void LoungeMain::Start() {
    // The lounge is the partner's room: its book opens at his page.
    AppSetting::selectCharId = AppSetting::mainCharId;
    taklList = parseTable<LoungeLevelMaxTalkListAsset::LoungeLevelMaxTalkList>(jsonData, "level-maximum talk");
    taklListLove = parseTable<LoungeLoveTalkListAsset::LoungeLoveTalkList>(jsonDataLove, "love talk");
    if (openRoom(openingObject.get(), mainObject.get(), kLounge)) PlayRoomMusic("bgm_M2");
}

// ----- Videos

void LoungeVideoStep::registerEnd() {
    if (!videoPlayer) return;
    engine::Ref<LoungeVideoStep> self(this);
    videoPlayer->loopPointReached.push_back([self](engine::VideoPlayer& player) {
        if (!self) return;
        self->_videoEnd = true;
        player.setTime(0);
        player.Stop();
    });
}

// Without a player the picture is still shown, and the step then ends by its time limit.
void LoungeVideoStep::playFromStart() {
    ShowObject(videoImage.get(), true);
    if (!videoPlayer) return;
    videoPlayer->setTime(0);
    videoPlayer->Play();
}

void LoungeOpenStep1::Start() {
    _time = 0;
    _step = 1;
    _videoEnd = false;
    if (videoImage) AppSetting::SetMovieSize(*videoImage);
    if (videoPlayer && !videoPlayer->clip()) videoPlayer->setClip(RoomVideoClip("lounge_open"));
    registerEnd();
    PlayRoomSound("go_next");
}

// _step goes from 1, waiting, to 2, playing, to 3, done, so the music, the video and the move to
// the next step each happen once. Both times count from the start of the step: the video begins at
// 4.5 seconds and is cut at 12.5, which leaves it at most about 8.
void LoungeOpenStep1::Update() {
    _time += time().deltaTime;
    if (_time >= kVideoStart && _step == 1) {
        PlayRoomMusic("bgm_M2");
        playFromStart();
        _step = 2;
    }
    if (_step == 2 && (_time >= kVideoLimit || _videoEnd)) {
        OnClick();
        ShowObject(videoImage.get(), false);
        _step = 3;
    }
}

// ----- The main step

void LoungeStep1::OnEnable() {
    if (!AppSetting::appData) return;
    // A reference into the app data, so setting it below is what SaveAppData stores. The white
    // fade thus belongs to the first showing alone.
    auto& visited = AppSetting::appData->roomFirstAccess[RoomMain::kLounge];
    if (visited) {
        if (maskPanel) maskPanel->setEnabled(false);
    } else {
        visited = true;
        maskFadeIn(maskPanel.get(), engine::kWhite);
    }
    AppSetting::SaveAppData(true);
    // darken() leaves this panel active, and it would still cover the step on a return from the
    // love mode.
    ShowObject(blackPanel.get(), false);
    if (auto* animator = object().get<engine::Animator>()) animator->Play("top_fade_in");
}

void LoungeStep1::Start() {
    AppSetting::CatAnimation(CatMessageLocation::Lounge, catPref);
}

// Runs `then` once the screen is dark, or at once when there is no panel to darken. Callers
// capture a Ref to the step, since the step may be gone when the fade ends.
void LoungeStep1::darken(float seconds, std::function<void()> then) {
    if (maskPanel) maskPanel->setEnabled(false);
    if (!blackPanel) {
        then();
        return;
    }
    blackPanel->setActive(true);
    CanvasFader::Begin(*blackPanel, false, seconds, true, std::move(then));
}

void LoungeStep1::OnClickCharImage() {
    darken(kDarkenToLove, [self = engine::Ref<LoungeStep1>(this)] {
        if (!self) return;
        ShowObject(self->nowStep.get(), false);
        ShowObject(self->loveStep.get(), true);
    });
}

// The partner is changed before the fade starts, because the event steps that follow take their
// name plate, lines and album picture from partner(). Without a character list neither the partner
// nor the step changes.
void LoungeStep1::OnClickDialog() {
    if (!AppSetting::charList) return;
    AppSetting::mainCharId = AppSetting::selectCharId;
    AppSetting::charList->SetFavorite(AppSetting::selectCharId);
    darken(kDarkenToEvent, [self = engine::Ref<LoungeStep1>(this)] {
        if (self) self->OnClick();
    });
}

// ----- The level-maximum event

void LoungeStep1_1::OnEnable() {
    // The event can be shown more than once, so the clock and the end flag start anew each time,
    // while the clip and the end handler are set up only at the first showing.
    _time = 0;
    _videoEnd = false;
    if (!_init) {
        if (videoImage) AppSetting::SetMovieSize(*videoImage);
        if (videoPlayer) videoPlayer->setClip(RoomVideoClip("level_max"));
        registerEnd();
        _init = true;
    }
    playFromStart();
}

void LoungeStep1_1::Update() {
    _time += time().deltaTime;
    if (_time >= kVideoLimit || _videoEnd) {
        OnClick();
        ShowObject(videoImage.get(), false);
    }
}

void LoungeStep2::OnEnable() {
    opaque();
    // Cleared at each showing so that a later event can move on too.
    _moved = false;
    if (certName) hub::LoadSprite("Lounge", *certName, engine::format("name_{:02}", partner()));
    maskFadeIn(maskPanel.get(), engine::kWhite);
}

void LoungeStep2::Update() {
    if (_moved || !mainAnimPanel) return;
    // A normalized time of 1 means the current state has played through once. _moved then keeps
    // the following frames from calling OnClick again.
    if (mainAnimPanel->currentState().normalizedTime >= 1) {
        _moved = true;
        OnClick();
    }
}

// Queues all lines at once and leaves the pacing to the panel. The first line waits 1 second
// before it starts, and the third stays 3 seconds where the others stay 1.
void LoungeStep3::OnEnable() {
    opaque();
    if (!talkPanel || !LoungeMain::taklList || !AppSetting::charList) return;
    int id = partner();
    const auto& table = *LoungeMain::taklList;
    for (int n = 1; n <= LoungeLevelMaxTalkListAsset::LoungeLevelMaxTalkList::kTalks; ++n) {
        TalkPanelData line;
        line.message = table.GetTalkText(id, n);
        line.audioClip = hub::AudioClip("Audio", table.GetVoiceName(id, n));
        line.audioComplete = true;
        line.startDelay = n == 1 ? 1.f : 0.f;
        line.closeDelay = n == 3 ? 3.f : 1.f;
        talkPanel->talkData.push_back(std::move(line));
    }
    // Every event opens its own character's picture, a second one in the same visit too.
    AppSetting::charList->charData.at(static_cast<std::size_t>(id))
        .loungeAlbumOpen[static_cast<int>(Constants::ALBUM::LEVEL_MAX)] = true;
    AppSetting::SaveAppData(true);
}

// Taking the stamp here, and not on entry, ties it to leaving the talk. LoungeBookTab::build reads
// that level to decide which comments count as new.
void LoungeStep3::OnDisable() {
    if (AppSetting::charList) {
        int id = partner();
        AppSetting::charList->SetLoungeLastAccessLevel(id);
        AppSetting::loungeAccessLvChange.at(static_cast<std::size_t>(id)) = true;
    }
    // Lines left unspoken would otherwise stay in the queue ahead of those the next showing adds.
    if (talkPanel) talkPanel->TalkDataAllClear();
}

void LoungeStep3::OnClickProfile() {
    // Additive loading keeps the lounge's own scene loaded beneath the book.
    engine().scenes().load("CharacterSelectLoungeProfileScene", engine::LoadMode::Additive);
    OnClickBack();
}

void DialogLoungeButtonOk::Start() {
    // The step is looked up by its object's name, so renaming "Step1" in the scene breaks the
    // handover; Update then only logs a warning.
    auto* main = engine().scenes().find("Step1");
    step = main ? main->get<LoungeStep1>() : nullptr;
}

void DialogLoungeButtonOk::Update() {
    if (!fade || !dialog) return;
    // Alpha falls by 0.2 a frame, not by time: from 1 it needs five frames, and the sixth does the
    // closing. Float steps may leave a tiny rest, which the 1e-4 limit turns into 0.
    if (dialog->alpha > 0) {
        float alpha = dialog->alpha - 0.2f;
        dialog->alpha = alpha < 1e-4f ? 0.f : alpha;
        return;
    }
    if (!DialogMain::openDialogName.empty()) {
        if (auto* shown = engine().scenes().find(DialogMain::openDialogName + "(Clone)")) shown->destroy();
        DialogMain::openDialogName.clear();
    }
    // Alpha goes back to 1 for the next use, and the dialog state is cleared before the step takes
    // over.
    dialog->alpha = 1;
    fade = false;
    DialogMain::dialogState = false;
    if (step)
        step->OnClickDialog();
    else
        engine::logWarning("DialogLounge: no lounge step to hand over to");
}

// ----- Tabs and pictures

void LoungeBookTab::Start() {
    _historyCharId = AppSetting::selectCharId;
    std::string error;
    if (!engine::fromJson(jsonText, commentList, &error))
        engine::engineError("The lounge's comment table cannot be read: {}", error);
    build(_historyCharId);
}

void LoungeBookTab::Update() {
    if (AppSetting::selectCharId == _historyCharId) return;
    _historyCharId = AppSetting::selectCharId;
    build(_historyCharId);
}

// Replaces all rows with new ones for `viewed`, leaving out his own. The old rows go first, so a
// missing list, parent or template leaves the tab empty and not with another character's words.
void LoungeBookTab::build(int viewed) {
    for (auto& row : _rows)
        if (row) row->destroy();
    _rows.clear();
    if (!AppSetting::charList || !parent || !listItem) return;
    // Another man's words start at their top: a list scrolled far down for the last one could show nothing of a
    // shorter new one.
    if (auto* view = parent->getInParent<engine::ScrollView>()) {
        view->stopMovement();
        view->setVerticalNormalizedPosition(1);
    }
    const auto& list = *AppSetting::charList;
    CharUtilAsset::CharUtil util;
    // Both numbers are limits on the other character's id. With open 8 and stamp 5, ids 0 to 4 are
    // Open, 5 to 7 New, and 8 upwards Locked; equal limits mark nothing as new.
    int open = util.GetOpenComment(list.GetNowLevel(viewed));
    int stamp = util.GetOpenComment(list.GetLoungeLastAccessLevel(viewed));
    const auto& comments = commentList.profileCommentData;
    for (const auto& other : list.charData) {
        int c = other.id;
        if (c == viewed) continue;
        engine::Object& row = engine::instantiate(listItem, *parent);
        row.transform.scale = {1, 1};
        row.transform.position = {};
        _rows.emplace_back(&row);
        std::string text;
        // If the table could not be read or is too short, the row still appears, with an empty
        // text.
        if (viewed >= 0 && viewed < static_cast<int>(comments.size()) &&
            c < static_cast<int>(comments[viewed].comment.size()))
            text = comments[viewed].comment[c].value;
        auto look = c >= open    ? LoungeCommentRow::Look::Locked
                    : c >= stamp ? LoungeCommentRow::Look::New
                                 : LoungeCommentRow::Look::Open;
        if (auto* filler = row.get<LoungeCommentRow>()) filler->Fill(c, other.name, text, look);
    }
}

// Positions count from the row's centre. A locked row of 520 has its left edge at -260: the 76
// wide icon is centred at -202, the text starts at -144 and is 380 wide, which leaves 24 free on
// the right. The size is never set back for an unlocked look, so each call needs a fresh row, as
// build() gives it.
void LoungeCommentRow::Fill(int id, const std::string& who, const std::string& text, Look look) {
    if (icon) hub::LoadSprite("CharacterData", *icon, "prof_char_icon_" + std::to_string(id));
    if (auto* words = name ? name->get<engine::Text>() : nullptr) words->setText(who);
    if (auto* words = comment ? comment->get<engine::Text>() : nullptr) words->setText(text);
    ShowObject(comment.get(), look != Look::Locked);
    ShowObject(lock.get(), look == Look::Locked);
    ShowObject(newMark.get(), look == Look::New);
    // A locked row is a short one; what it holds keeps to its left edge.
    if (look == Look::Locked) object().transform.size = {kLockedWidth, kLockedHeight};
    engine::Vec2 size = object().transform.size;
    float left = -size.x / 2;
    float iconSize = look == Look::Locked ? 76.f : 104.f;
    if (icon) {
        icon->object().transform.position = {left + 20 + iconSize / 2, 0};
        icon->object().transform.size = {iconSize, iconSize};
    }
    float textLeft = left + 40 + iconSize;
    float width = size.x / 2 - 24 - textLeft;
    float top = look == Look::Locked ? 20.f : size.y / 2 - 34;
    if (name) {
        name->transform.size.x = width;
        name->transform.position = {textLeft + width / 2, top};
    }
    if (lock) lock->transform.position = {textLeft + lock->transform.size.x / 2, -20};
    if (comment) {
        comment->transform.size.x = width;
        comment->transform.position = {textLeft + width / 2, -22};
    }
}

void LoungeBackButton::OnClick() {
    fadeOut(0.5f, [self = engine::Ref<LoungeBackButton>(this)] {
        if (!self) return;
        // The fade has left the step transparent, so it is made opaque again for its next showing.
        self->opaque();
        // Named with its class, because a plain OnClick() would call this method again and start
        // another fade.
        self->RoomStep::OnClick();
    });
}

void LoungeMaxCharaChange::OnEnable() {
    constexpr int kCostume = static_cast<int>(Constants::CLOTHES::LEVEL_MAX);
    if (auto* image = object().get<engine::Image>())
        hub::LoadSprite("CharacterData", *image, AppSetting::GetClothesName(partner(), kCostume, false));
    if (!lift) return;
    // The resting place is stored only once. With a home of 10, an offset of 30 and a scale of
    // 0.5, the lift stands at 25 after every showing; added to the current position, the offset
    // would grow to 40 at the second.
    if (!_placed) _home = lift->transform.position;
    _placed = true;
    auto offset = CharUtilAsset::CharUtil().GetCharFaceOffset(partner(), kCostume);
    lift->transform.position =
        _home + engine::Vec2{static_cast<float>(offset[0]), static_cast<float>(offset[1])} * scale;
}

// Loads even when the character is the same, since his costume may have changed while the picture
// was hidden; Update notices a new id only.
void LoungeCostumePicture::OnEnable() {
    load();
}

void LoungeCostumePicture::Update() {
    if (_shown != character()) load();
}

void LoungeCostumePicture::load() {
    _shown = character();
    if (auto* image = object().get<engine::Image>())
        hub::LoadSprite("CharacterData", *image, AppSetting::GetClothesName(_shown, false));
}

int LoungeCharaChange::character() const {
    return AppSetting::selectCharId;
}

void LoungeSdChar::load() {
    _historyCharId = partner();
    if (auto* image = object().get<engine::Image>())
        hub::LoadSprite("CharacterDataSd", *image, "SD_Char_" + std::to_string(_historyCharId));
}

// Makes the figure touchable again for this showing and holds its animator still until OnClick
// starts the hop.
void LoungeSdChar::OnEnable() {
    load();
    if (auto* button = object().get<engine::Button>()) button->interactable = true;
    if (auto* animator = object().get<engine::Animator>()) animator->setEnabled(false);
}

void LoungeSdChar::Update() {
    if (partner() != _historyCharId) load();
}

void LoungeSdChar::OnClick() {
    auto* button = object().get<engine::Button>();
    if (button && !button->interactable) return;
    // Only OnEnable sets this back, so the figure hops once per showing.
    if (button) button->interactable = false;
    if (auto* animator = object().get<engine::Animator>()) {
        animator->setEnabled(true);
        animator->Play(kHop);
    }
}

void LoungeTouchEffect::Start() {
    _particles.clear();
    for (auto* system : object().getAllInChildren<engine::ParticleSystem>()) _particles.emplace_back(system);
}

// The object is moved before the particles play, so that the burst starts at the touch. With a
// camera the point lies kDepth in front of it; without one the pointer position is used as it is.
void LoungeTouchEffect::Update() {
    const auto& input = engine().input();
    if (!input.pointerPressed()) return;
    if (_camera) {
        engine::Vec3 world = _camera->screenToWorld(input.pointerPosition(), kDepth);
        object().transform.position = world.xy();
        object().transform.z = world.z;
    } else {
        object().transform.position = input.pointerPosition();
    }
    if (!_particles.empty() && _particles.front()) _particles.front()->Play();
}
