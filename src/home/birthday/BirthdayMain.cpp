/*
 * Runs the birthday screen. On start the step takes one line for the current partner from a JSON
 * table and queues its text, pictures and voice on the talk panel. Its update then waits for that
 * panel to fall idle before it starts the closing animation, once. The voice clip found at the
 * start is kept, so a later press can replay it without another lookup. The fireworks run on their
 * own timer and share nothing with the talk.
 */
#include "home/birthday/BirthdayMain.h"

#include "core/media/SoundFade.h"
#include "core/media/Volumes.h"
#include "core/state/AppSetting.h"
#include "core/state/CharUtil.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "home/hub/HubAssets.h"

namespace {

constexpr int kBirthdayCostume = static_cast<int>(Constants::CLOTHES::BIRTHDAY);

}  // namespace

void BirthdayMain::Start() {
    engine().setTargetFrameRate(30);
    TransitionFadeIn();
}

void BirthdayMain::OnClickNext() {
    // A press during a running fade is dropped, so the sound fade and the scene change start only
    // once.
    if (fading()) return;
    startRoutine(FadeOutSoundCoroutine(0.3f));
    TransitionFadeOut("TopMenuScene");
}

void BirthdayStep1::Start() {
    _play = false;
    int id = AppSetting::mainCharId;
    if (charImage) {
        hub::LoadSprite("CharacterData", *charImage, AppSetting::GetClothesName(id, kBirthdayCostume, false));
        // Each man's picture is shifted so that every face lands in the same place.
        auto offset = CharUtilAsset::CharUtil().GetCharFaceOffset(id, kBirthdayCostume);
        charImage->object().transform.position.x = static_cast<float>(offset[0]);
    }

    taklList = std::make_unique<BirthdayTalkListAsset::BirthdayTalkList>();
    std::string error;
    if (!engine::fromJson(jsonData, *taklList, &error)) engine::engineError("The birthday talk table: {}", error);
    if (!talkPanel) return;

    TalkPanelData line;
    line.startDelay = kStartDelay;
    line.closeDelay = kCloseDelay;
    line.message = taklList->GetTalkText(id, 1);
    // The face picture's name is the costume's name, the face's file name and the character id
    // joined in that order; the mouth picture is the same name with "_mouth" added.
    line.faceImageName = AppSetting::GetClothesName(id, kBirthdayCostume, true) +
                         AppSetting::GetFaceFileName(taklList->GetFaceName(id, 1)) + std::to_string(id);
    line.mouthImageName = line.faceImageName + "_mouth";
    std::string voice = taklList->GetVoiceName(id, 1);
    _audioClip = hub::AudioClip("Audio", voice);
    line.audioClip = _audioClip;
    engine::logInfo("{}", voice);
    talkPanel->talkData.push_back(std::move(line));
}

void BirthdayStep1::Update() {
    // Start queues the line before the first update, and the animation waits only while
    // IsPlaying() is true. Without a panel it starts on the first update. _play is set even when
    // there is no animator, so the check is not repeated.
    if (_play || (talkPanel && talkPanel->IsPlaying())) return;
    if (auto* animator = object().get<engine::Animator>()) animator->Play("birthday_anim", 0);
    _play = true;
}

void BirthdayStep1::OnClickVoicePlay() {
    if (!audioSource || !_audioClip) return;
    audioSource->setClip(_audioClip);
    audioSource->setVolume(VoiceVolume());
    audioSource->Play();
}

void BirthdayHanabi::Start() {
    _time = 0;
    _limit = engine().random().range(3.f, 6.f);
}

void BirthdayHanabi::Update() {
    _time += time().deltaTime;
    if (_time < _limit) return;
    if (particleSystem) particleSystem->Play();
    // The next wait counts from the frame of this burst, not from the exact moment the limit
    // passed.
    _limit = engine().random().range(2.f, 5.f);
    _time = 0;
}
