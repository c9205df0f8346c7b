/*
 * Opens the daily reading's screen. Start branches on the stored reading: a current one brings up
 * the result page, otherwise the video is sized, the portrait loaded, the talk table parsed and a
 * greeting queued. Music starts on both paths. Update then watches `characterChange` and renews
 * portrait and greeting for the new partner.
 */
#include "readings/daily/FortuneMain.h"

#include "core/media/BundleAssets.h"
#include "core/media/SoundFade.h"
#include "core/media/Volumes.h"
#include "core/state/AppSetting.h"
#include "core/state/DateUtility.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "readings/result/ReadingAssets.h"
#include "readings/visit/ReadingVisit.h"

using DateUtility::DateForm;
using DateUtility::DateUtil;

bool FortuneMain::HasStoredReading() const {
    return AppSetting::appData &&
           StoredReadingOf(AppSetting::appData->FortuneResult.status, AppSetting::appData->FortuneResult.input.date);
}

void FortuneMain::Start() {
    TransitionFadeIn();
    auto* reading = engine().scenes().find("FortuneObject");
    if (HasStoredReading()) {
        if (reading) {
            if (auto* page = reading->find("Canvas")) page->setActive(false);
            if (auto* result = reading->find("Canvas3")) result->setActive(true);
        }
        StartMusic();
        return;
    }
    if (auto* video = reading ? reading->find("Canvas/VideoImage") : nullptr) AppSetting::SetMovieSize(*video);
    LoadPortrait();
    std::string error;
    auto& table = OpeningTalk();
    // The default table is static and outlives the screen, so it is emptied first to keep lines of
    // an earlier visit from lingering.
    table = {};
    if (!engine::fromJson(jsonData, table, &error)) engine::engineError("FortuneMain: the opening talk: {}", error);
    QueueOpeningLine(kOpeningStartDelay);
    StartMusic();
}

void FortuneMain::Update() {
    if (!AppSetting::characterChange) return;
    LoadPortrait();
    QueueOpeningLine(kChangedStartDelay);
    // Cleared once served, or each following frame would queue another greeting.
    AppSetting::characterChange = false;
}

void FortuneMain::OnClickCharChangeButton() {
    OpenPartnerChange(*this, talkPanel.get());
}

void FortuneMain::LoadPortrait() {
    if (!charImage) return;
    std::string name = AppSetting::GetClothesName(AppSetting::mainCharId, 0, false);
    // Without a bundle manager the image keeps the picture it has.
    if (auto* bundles = BundleAssets::Find()) bundles->LoadBundleSprite("CharacterData", *charImage, name);
}

void FortuneMain::QueueOpeningLine(float startDelay) {
    if (!talkPanel) return;
    // Drawn once and used for both message and voice, so the spoken line belongs to the written
    // one.
    int slot = engine().random().range(1, 4);
    TalkPanelData line{.startDelay = startDelay,
                       .message = OpeningTalk().GetTalkText(AppSetting::mainCharId, slot),
                       .closeDelay = kOpeningCloseDelay,
                       .audioClip = ReadingAudioClip(OpeningTalk().GetVoiceName(AppSetting::mainCharId, slot))};
    // Built from the same clothes name as the portrait, so the mouth fits the picture on show.
    line.mouthImageName = AppSetting::GetClothesName(AppSetting::mainCharId, 0, false) + "_mouth";
    talkPanel->talkData.push_back(std::move(line));
}

void FortuneMain::StartMusic() {
    StartReadingMusic(engine());
}
