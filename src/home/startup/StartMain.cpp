/*
 * Resets the characters for a new registration and runs its opening steps, which move on by a
 * button or when their own clock runs out.
 */
#include "home/startup/StartMain.h"

#include "engine/scene/Time.h"

#include "core/state/AppSetting.h"
#include "core/state/AppUtil.h"
#include "engine/scene/Engine.h"
#include "engine/video/VideoPlayer.h"

void StartMain::Start() {
    if (AppSetting::charList) {
        for (auto& character : AppSetting::charList->charData) {
            // One point, not zero, is the base on which StartStep5 later adds the start bonus.
            character.heartPoint = 1;
            character.favorite = false;
        }
    }
    startup::fadeCanvas(*this, false, 1.f);
    startup::playMusic(*this, "bgm_M2");
}

void StartStep1::OnClick() {
    ShowNextStep();
}

void StartStep2::Start() {
    time = 0;
    if (videoImage) {
        AppSetting::SetMovieSize(*videoImage);
        videoImage->setActive(true);
    }
    if (videoPlayer) videoPlayer->Play();
}

void StartStep2::Update() {
    // The field `time` hides the component's method of the same name, hence the qualified call.
    time += engine::Component::time().deltaTime;
    if (time >= kLength) {
        ShowNextStep();
        if (videoImage) videoImage->setActive(false);
        return;
    }
    if (AppUtil::GetTouch() == AppUtil::TouchInfo::Ended && videoPlayer && videoPlayer->isPlaying()) {
        videoPlayer->Stop();
        // Pushes the clock past the limit whatever it held, so the next Update takes the normal
        // ending above: a touch at 5 seconds gives 23, which is over 18. A touch while the video
        // is not playing is ignored.
        time += kLength;
    }
}

void StartStep2::OnClick() {
    ShowNextStep();
}

void StartStep2_TitleOnly::Start() {
    time = 0;
}

void StartStep2_TitleOnly::Update() {
    time += engine::Component::time().deltaTime;
    if (time >= kLength) ShowNextStep();
}

void StartStep2_TitleOnly::OnClick() {
    ShowNextStep();
}
