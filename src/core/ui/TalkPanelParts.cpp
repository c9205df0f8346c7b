/*
 * Holds small helpers around the talk balloons. They clear a player's queue when an overlay
 * appears during a talk, time a balloon's closing animation, and step a separate balloon through
 * its own lines and voices.
 */
#include "core/ui/TalkPanelParts.h"

#include "core/state/AppSetting.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/text/Text.h"

void TalkPanelSetData::Start() {
    _charHistory = AppSetting::mainCharId;
}

void TalkPanelSetData::Update() {
    if (talkPanel && talkPanel->IsPlaying() && engine().scenes().findWithTag("Additional"))
        talkPanel->TalkDataAllClear();
}

void SetTalkData::Start() {
    _charHistory = AppSetting::mainCharId;
}

void CloseTalk::Update() {
    // Zero or less means no countdown is running. The -999 set below returns to that state, so
    // each TalkEnd triggers the animation once.
    if (waitTime <= 0) return;
    if (timeCount >= waitTime) {
        if (auto* animator = object().get<engine::Animator>()) animator->SetBool("finished", true);
        waitTime = -999;
        timeCount = 0;
    }
    timeCount += time().deltaTime;
}

void TalkPanel::OnClick() {
    // The index moves before it is used, so the first press shows entry 1, then 2, then 0.
    currentTalkIndex = (currentTalkIndex + 1) % static_cast<int>(talkList.size());
    if (talkMessage) talkMessage->setText(talkList[currentTalkIndex]);
    const auto& voice = engine().random().range(0, 2) == 0 ? voice1 : voice2;
    auto* source = object().get<engine::AudioSource>();
    if (!source) return;
    if (source->isPlaying()) source->Stop();
    if (voice) source->PlayOneShot(voice);
}
