/*
 * Runs the hub from flags and timers that Update checks on each frame. Start draws the partner,
 * prepares the music and the talk table, pays the bonus and saves. Update then reacts to
 * AppSetting::characterChange and to a costume id that differs from the remembered one. A change
 * of music takes two steps: a fade routine raises _soundOff at its end, and Update puts in the new
 * clip. Both Start and Update return early without a save record and character list.
 */
#include "home/hub/TopMenuMain.h"

#include "core/media/CanvasFader.h"
#include "core/media/SoundFade.h"
#include "core/media/Volumes.h"
#include "core/state/AppSetting.h"
#include "core/state/CatMessageLocation.h"
#include "core/state/Constants.h"
#include "core/state/DateUtility.h"
#include "core/ui/DialogMain.h"
#include "core/ui/RewardDialog.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "home/hub/HubAssets.h"
#include "home/hub/LoginBonus.h"

using DateUtility::DateForm;
using DateUtility::DateUtil;

namespace {

constexpr const char* kHubScene = "TopMenuScene";
constexpr float kGreetingDelay = 5;
constexpr float kIdleDelay = 1;
constexpr float kCloseDelay = 3;
constexpr float kOpeningWait = 2;

CharDataAsset::CharData* partner() {
    return AppSetting::charList ? &AppSetting::charList->GetCharData(AppSetting::mainCharId) : nullptr;
}

}  // namespace

void TopMenuMain::Start() {
    if (!AppSetting::appData || !AppSetting::charList) {
        engine::engineError("TopMenuMain: no save record is loaded");
        return;
    }
    engine().setTargetFrameRate(30);
    _time = 0;
    _talkWaitTime = 0;

    _historyClothes = AppSetting::charList->GetClothesIdTop(AppSetting::mainCharId);
    _soundOff = false;
    // Read before the first drawPartner, which moves the figure; later offsets are all counted
    // from this place.
    if (charImage) _basePositionX = charImage->object().transform.position.x;
    drawPartner();
    showPartnerBadge();

    _oldLevelMax = partnerAtMaxLevel();
    if (audioSourceBGM) {
        audioSourceBGM->setVolume(MusicVolume());
        // Start sets the clip without playing it; the music begins when the main step is first
        // shown.
        audioSourceBGM->setClip(music(_oldLevelMax ? 1 : 0));
    }

    // Must come before the first queueTalk, which reads this table and queues nothing while it is
    // null.
    taklList = std::make_unique<TopMenuTalkListAsset::TopMenuTalkList>();
    std::string error;
    if (!engine::fromJson(jsonData, *taklList, &error)) engine::engineError("The hub's talk table: {}", error);

    queueTalk(1, kGreetingDelay, kCloseDelay);
    DailyProcess();
    // Saved after DailyProcess, so a bonus just paid is stored together with its date and streak.
    AppSetting::SaveAppData(true);

    if (step1Object) step1Object->setActive(false);
    if (AppSetting::appData->roomFirstAccess[0]) {
        if (step2Object) step2Object->setActive(true);
        TransitionFadeIn();
    } else {
        // On a first visit both steps stay hidden until Update finds the opening's wait over.
        if (step2Object) step2Object->setActive(false);
        _dialogCanvas = engine().scenes().find("DialogCanvas");
    }
}

void TopMenuMain::Update() {
    if (!AppSetting::appData || !AppSetting::charList) return;
    auto& app = *AppSetting::appData;
    float dt = time().deltaTime;

    // The first visit's opening waits for the dialogs of the visit to be closed.
    if (!app.roomFirstAccess[0]) {
        _time += dt;
        // Without a dialog canvas no dialog counts as open, and the two seconds alone decide.
        bool dialogOpen = _dialogCanvas && !_dialogCanvas->children().empty();
        if (_time >= kOpeningWait && !dialogOpen) {
            if (step1Object) step1Object->setActive(true);
            if (step2Object) step2Object->setActive(false);
            // Set and saved as the opening begins, so this block does not run again and later
            // visits go straight to the main step.
            app.roomFirstAccess[0] = true;
            AppSetting::SaveAppData(true);
        }
    }

    if (AppSetting::characterChange) {
        AppSetting::SaveAppData(true);
        // _historyClothes is left as it was: if the new partner wears another costume id, the next
        // frame takes the branch below, which redraws the figure with a fade.
        drawPartner();
        showPartnerBadge();
        bool atMax = partnerAtMaxLevel();
        // The music depends on whether the partner is at the top level, so a change between two
        // partners on the same side lets the piece play on.
        if (atMax != _oldLevelMax) {
            startMusicFade();
            _oldLevelMax = atMax;
        }
        queueTalk(1, kGreetingDelay, kCloseDelay);
        // The flag is shared through AppSetting and has to be cleared here, or the greeting would
        // be queued again on the next frame.
        AppSetting::characterChange = false;
        _talkWaitTime = 0;
    } else if (int clothes = AppSetting::charList->GetClothesIdTop(AppSetting::mainCharId);
               clothes != _historyClothes) {
        AppSetting::SaveAppData(true);
        // Remembered before the redraw, so one change of costume starts one fade.
        _historyClothes = clothes;
        ChangeClothes();
    }

    // Talk time does not count towards the idle talk.
    if (talkPanel && !talkPanel->IsPlaying()) {
        _talkWaitTime += dt;
        if (_talkWaitTime > TALK_WAIT_TIME) {
            queueTalk(engine().random().range(2, 5), kIdleDelay, kCloseDelay);
            // Counting starts afresh once a line is queued; otherwise another would follow on each
            // frame until the panel began to play.
            _talkWaitTime = 0;
        }
    }

    if (_soundOff) {
        engine::logInfo("bgm reset");
        // The level is read again because the partner may have changed while the music was fading.
        _oldLevelMax = partnerAtMaxLevel();
        if (audioSourceBGM) {
            audioSourceBGM->setClip(music(_oldLevelMax ? 1 : 0));
            audioSourceBGM->Play();
        }
        _soundOff = false;
    }
}

// A piece is decoded when it is first to play, and kept for the run: decoding one takes the better part of a second,
// and the hub is entered again and again.
engine::SharedAudioClip TopMenuMain::music(std::size_t piece) {
    static std::array<engine::SharedAudioClip, 2> kept;
    // Looks in this hub's own array first, then in the static one that outlives the scene, and
    // loads only when both are empty. An index other than 0 or 1 throws from at().
    auto& clip = _audioClip.at(piece);
    if (!clip) clip = kept.at(piece);
    if (!clip) clip = kept.at(piece) = hub::AudioClip("Audio", _bgm.at(piece));
    return clip;
}

void TopMenuMain::OnClickCharChangeButton() {
    // Starting at -20, the idle talk needs 140 seconds without talk instead of 120; choosing
    // another partner sets the count back to 0.
    _talkWaitTime = -20;
    // The waiting lines are dropped as well, since fading the voice does not empty the queue.
    if (talkPanel) talkPanel->TalkDataAllClear();
    startRoutine(FadeOutVoiceCoroutine(0.5f));
    if (auto* active = engine().scenes().active()) AppSetting::characterChangeSceneName = active->name();
    // Loaded on top of the hub, which stays alive and picks up the new partner through
    // characterChange.
    engine().scenes().load("CharacterSelectScene", engine::LoadMode::Additive);
}

void TopMenuMain::OnClickMypageButton() {
    startRoutine(FadeOutSoundCoroutine(0.5f));
    if (auto* active = engine().scenes().active()) AppSetting::returnSceneName = active->name();
    TransitionFadeOut("ProfileScene");
}

void TopMenuMain::ChangeClothes() {
    drawPartner();
    // The new picture is in place before the fade starts, so it is the new costume that appears.
    if (auto* figure = engine().scenes().find("Char")) CanvasFader::Begin(*figure, false, 1, true, {});
}

// Needs a loaded save record, which Start has checked. A second call on the same day finds no
// bonus due and returns before touching the record.
void TopMenuMain::DailyProcess() {
    auto& app = *AppSetting::appData;
    DateUtility::DateTime now = DateUtil::Now();
    // Read with the same format that is written below; the default date stands in for text that
    // cannot be parsed.
    DateUtility::DateTime last =
        DateUtil::ParseOr(app.appDailyAccess, DateForm::DateTime, DateUtility::kDefaultDateTimeText);
    LoginBonus bonus = LoginBonus::For(last, now, app.appDailyLoginCount);
    if (!bonus.due) return;
    app.appDailyLoginCount = bonus.streak;

    // Hearts and points are paid here and the returned content is the start of the dialog; tickets
    // are added separately below.
    DialogContent content = PayReward(bonus.heart, bonus.point, RewardWording::Bonus);
    app.appFirstAccess = true;
    app.AddUserTicket(bonus.ticket);
    content.Add("Title", bonus.title);
    content.Add("Text6", engine::format("<color=#7F4444>×{}</color>", bonus.ticket));
    content.Add("Debug-Dialog", bonus.stars);
    DialogMain::pushDialogStatus(DataDialog("DialogLogin", std::move(content), kHubScene));

    // This date is what makes the next call on the same day find nothing due.
    app.appDailyAccess = DateUtil::Format(now, DateForm::DateTime);
    app.gameAdViewCount = 0;
    AppSetting::CatAnimation(CatMessageLocation::Login, catPref);
}

void TopMenuMain::drawPartner() {
    if (!charImage) return;
    int id = AppSetting::mainCharId;
    hub::LoadSprite("CharacterData", *charImage, AppSetting::GetClothesNameTop(id, false));
    auto offset = cu.GetCharFaceOffsetTop(id);
    auto& figure = charImage->object().transform;
    // Counted from the stored base, so repeated redraws do not add up. The cast drops the
    // fraction: base 100 with offset 13 at scale 0.5 gives 106.5, hence 106.
    figure.position.x = static_cast<float>(static_cast<int>(_basePositionX + offset[0] * figure.scale.x));
}

void TopMenuMain::showPartnerBadge() {
    int id = AppSetting::mainCharId;
    if (charIconImage) hub::LoadSprite("CharacterData", *charIconImage, engine::format("change_icon_{}", id));
    if (charLevelText && partner())
        charLevelText->setText(engine::format("Lv.{}", cu.Point2Level(partner()->heartPoint)));
}

// Adds one line to the end of the panel's queue. The slot picks text, face, blink and voice from
// the partner's entries: 1 is the greeting, and the idle talk draws its slot at random.
void TopMenuMain::queueTalk(int slot, float startDelay, float closeDelay) {
    if (!talkPanel || !taklList) return;
    int id = AppSetting::mainCharId;
    TalkPanelData line;
    line.startDelay = startDelay;
    line.closeDelay = closeDelay;
    line.message = taklList->GetTalkText(id, slot);
    // The costume, the face and the partner's id are joined in this order, and the mouth picture's
    // name is built on the result, so the image names must follow the same pattern.
    line.faceImageName = AppSetting::GetClothesNameTop(id, true) +
                         AppSetting::GetFaceFileName(taklList->GetFaceName(id, slot)) + std::to_string(id);
    line.mouthImageName = line.faceImageName + "_mouth";
    line.blink = taklList->GetFaceBlink(id, slot);
    line.audioClip = hub::AudioClip("Audio", taklList->GetVoiceName(id, slot));
    talkPanel->talkData.push_back(std::move(line));
}

bool TopMenuMain::partnerAtMaxLevel() const {
    // Without a character list this is false, which selects the first piece of music.
    return partner() && cu.Point2Level(partner()->heartPoint) == cu.GetMaxLevel();
}

void TopMenuMain::startMusicFade() {
    // The routine may end after the hub has gone, so the reference is checked. It raises a flag
    // and leaves the change of clip to Update.
    startRoutine(FadeOutMusicCoroutine(0.5f, [self = engine::Ref<TopMenuMain>(this)] {
        if (self) self->_soundOff = true;
    }));
}
