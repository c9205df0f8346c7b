/*
 * Fetches today's or tomorrow's reading, pushes the reward dialog, saves, and plays the video that
 * leads to the card. Fetch runs as a coroutine; on success it calls PlayVideo, and from there
 * Update watches until Reveal swaps "Canvas" for "Canvas2". `videoEnd` links the two halves: the
 * player's callback, a touch or a missing video sets it, and Reveal clears it.
 */
#include "readings/daily/FortuneScript.h"

#include "core/media/Volumes.h"
#include "core/net/FortuneWebRequestUtil.h"
#include "core/state/AppSetting.h"
#include "core/state/AppUtil.h"
#include "core/state/Constants.h"
#include "core/state/DateUtility.h"
#include "core/ui/RewardDialog.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "readings/result/ReadingAssets.h"
#include "readings/visit/ReadingVisit.h"

using DateUtility::DateForm;
using DateUtility::DateUtil;
using WebRequestUtil::FortuneWebRequestUtil;

namespace {

bool InTomorrowScene(engine::Engine& engine) {
    auto* active = engine.scenes().active();
    // An active scene with a name other than "FortuneScene" counts as tomorrow's; with no active
    // scene the answer is false.
    return active && active->name() != "FortuneScene";
}

// Whether the stored reading is the one just asked for: a good reply for that day (today's, or one after it for the
// reading of tomorrow). A request that came back empty leaves an older reading, or none, in its place.
bool FreshReading(const FortuneWebRequestDataAsset::FortuneWebRequestData& stored, bool tomorrow,
                  DateUtility::DateTime asked) {
    if (!stored.status) return false;
    auto date = DateUtil::Parse(stored.input.date, DateForm::Compact);
    if (!date) return false;
    auto day = DateUtil::Date(*date), today = DateUtil::Date(asked);
    // Whole days are compared, so the hour plays no part. Asked on the 5th, today's reading must
    // carry the 5th, while tomorrow's passes with the 6th or later.
    return tomorrow ? day > today : day == today;
}

}  // namespace

void FortuneScript::Start() {
    if (videoPlayer) {
        engine::Ref<FortuneScript> self(this);
        videoPlayer->loopPointReached.push_back([self](engine::VideoPlayer& video) {
            if (self) self->FinishPlayingVideo(video);
        });
    }
    if (audioSource) audioSource->setVolume(MusicVolume());
}

void FortuneScript::GetFortuneData() {
    // Barred while a request runs and after one has succeeded, so this object gives the reward
    // once. A failure clears `_requesting` and leaves the way open for another try.
    if (_requesting || _paid) return;
    startRoutine(Fetch(false));
}

void FortuneScript::GetFortuneTomorrowData() {
    if (_requesting || _paid) return;
    startRoutine(Fetch(true));
}

engine::Routine FortuneScript::Fetch(bool tomorrow) {
    _requesting = true;
    auto* data = AppSetting::appData.get();
    if (!data || !AppSetting::charList || !data->FortuneTypeResult.status) {
        // Without the user's fortune type there is nothing to ask for; the user can still go back.
        engine::logWarning("Fortune WebRequest ERROR: the user's fortune type is not stored");
        Failed();
        co_return;
    }
    auto& client = FreshWebClient(object(), fwru);
    // Taken before the request, so a reply that arrives after midnight is still measured against
    // the day of asking.
    auto asked = DateUtil::Now();
    int type = data->FortuneTypeResult.result.typeId;
    // The request counts tellers from 1: character 0 is asked for as teller 1.
    int teller = AppSetting::mainCharId + 1;
    engine::Ref<FortuneScript> self(this);
    // Named first: g++ 12 mishandles a temporary task made inside a co_await expression.
    engine::Task<bool> request = tomorrow ? client.GetFortuneTomorrow(type, teller) : client.GetFortune(type, teller);
    bool failed = co_await request;
    // This object may have gone during the wait, so no member may be touched before this test.
    if (!self) co_return;
    // Read again, as the pointer taken before the wait may no longer be the current record.
    data = AppSetting::appData.get();
    auto* stored = data ? (tomorrow ? &data->FortuneTomorrowResult : &data->FortuneResult) : nullptr;
    if (failed || !stored || !FreshReading(*stored, tomorrow, asked)) {
        engine::logWarning("Fortune WebRequest ERROR");
        Failed();
        co_return;
    }

    // The partner's level at the time of the reading decides how much of it can ever be read.
    auto& characters = *AppSetting::charList;
    // The texts are cleared in the record itself and before it is saved, so a later rise in level
    // does not bring them back. Level 2 loses both, levels 3 and 4 lose only the third text, and
    // level 5 keeps everything.
    if (characters.GetNowLevel(AppSetting::mainCharId) <= 2) stored->result.text2.clear();
    if (characters.GetNowLevel(AppSetting::mainCharId) <= 4) stored->result.text3.clear();
    PushRewardDialog(Constants::RewardFortuneHeartPoint, Constants::RewardFortunePoint, "TopMenuScene");
    _paid = true;
    _requesting = false;
    AppSetting::SaveAppData(true);
    PlayVideo();
    SetBackButton(true);
}

// The shared way out of a failed request: it reports the error, shows the back button and drops
// `_requesting`, so the user can leave or ask again.
void FortuneScript::Failed() {
    PushWebError();
    SetBackButton(true);
    _requesting = false;
}

void FortuneScript::PlayVideo() {
    if (videoImage) videoImage->object().setActive(true);
    // A clip already set on the player is kept; the lookup by name serves only an empty one.
    if (videoPlayer && !videoPlayer->clip()) videoPlayer->setClip(ReadingVideoClip(videoName));
    if (!videoPlayer || !videoPlayer->clip()) {
        // Without its video the reading goes on to the card at once.
        engine::logWarning("FortuneScript: no reading video");
        // With no playback, Update cannot reach the time mark that hides the panels, so it is done
        // here.
        HidePanels();
        VideoFinished();
        return;
    }
    videoPlayer->Play();
}

void FortuneScript::SetBackButton(bool on) {
    if (backButton) backButton->setActive(on);
}

void FortuneScript::FinishPlayingVideo(engine::VideoPlayer&) {
    VideoFinished();
}

void FortuneScript::VideoFinished() {
    if (videoPlayer) videoPlayer->Stop();
    // Only marks the end; Update makes the switch to the card.
    videoEnd = true;
}

void FortuneScript::HidePanels() {
    for (auto& panel : afterHidePanels)
        if (panel) panel->setActive(false);
    // Keeps Update from hiding the panels again on each frame past the mark.
    charOff = true;
}

void FortuneScript::SetShown(const char* path, bool shown) {
    if (auto* found = object().find(path)) found->setActive(shown);
}

void FortuneScript::Update() {
    if (videoPlayer && videoPlayer->isPlaying()) {
        // A touch goes straight to "Canvas2", without the card image and the wait further down.
        // Reveal clears `videoEnd`, so the next frame does not run the normal ending as well.
        if (AppUtil::GetTouch() == AppUtil::TouchInfo::Ended) {
            videoPlayer->Stop();
            videoEnd = true;
            videoPlayer->object().setActive(false);
            Reveal();
            return;
        }
        if (videoPlayer->time() >= kHidePanelsAt && !charOff) HidePanels();
    }
    if (!videoEnd) return;
    // Counts from the video's end, since the line above returns until then.
    waitTime += time().deltaTime;
    // Done once, on the first frame after the end: the black panel and the card image come up as
    // the video goes, and they stand until `kCardWait` has passed.
    if (!cardOn) {
        auto* fade = engine().scenes().find("CanvasFade");
        if (auto* black = fade ? fade->find("BlackPanel_on") : nullptr) black->setActive(true);
        cardOn = true;
        SetShown("Canvas/CardImagePanel_on", true);
        SetShown("Canvas/VideoImage", false);
        if (videoPlayer) videoPlayer->object().setActive(false);
    }
    if (waitTime >= kCardWait && !panelOn) {
        Reveal();
        panelOn = true;
    }
}

// The pages are swapped before anything else, so a missing record, audio source or clip costs only
// the sound.
void FortuneScript::Reveal() {
    SetShown("Canvas2", true);
    SetShown("Canvas", false);
    videoEnd = false;
    auto* data = AppSetting::appData.get();
    if (!data || !audioSource) return;
    // Chosen by the active scene, as no field remembers which of the two requests was made.
    const auto& reading = InTomorrowScene(engine()) ? data->FortuneTomorrowResult : data->FortuneResult;
    int level = reading.result.levelId;
    // Guards the index below: levels 1 to 5 use entries 0 to 4 of `seAudio`, and other values play
    // nothing.
    if (level < 1 || level > 5) return;
    if (auto clip = ReadingAudioClip(seAudio[level - 1])) audioSource->PlayOneShot(clip);
}
