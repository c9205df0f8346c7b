/*
 * Shows the stored mini reading, which the widgets reach through Stored() in AppSetting::appData.
 * They read it as they start, so the reading has to be in place before the page first shows. Card,
 * teller and level ids count from 1 there, and are lowered by one for picture names and tables.
 * MiniCharaChange instead follows the current partner, who may differ from the teller, and
 * MiniBgRotate uses no reading.
 */
#include "readings/mini/MiniResult.h"

#include "core/media/BundleAssets.h"
#include "core/media/Volumes.h"
#include "core/state/AppSetting.h"
#include "core/state/Constants.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "readings/result/ReadingAssets.h"
#include "readings/visit/ReadingVisit.h"

namespace {

using MiniReading = FortuneMiniWebRequestDataAsset::FortuneMiniWebRequestData;

// Gives the live record, not a copy; null stands for no app data or a reading whose status is not
// good.
const MiniReading* Stored() {
    auto* data = AppSetting::appData.get();
    return data && data->FortuneMiniResult.status ? &data->FortuneMiniResult : nullptr;
}

void Write(engine::Component& widget, std::string text) {
    if (auto* words = widget.object().get<engine::Text>()) words->setText(std::move(text));
}

}  // namespace

void MiniResult::Start() {
    _time = 0;
    _play = false;
}

void MiniResult::Update() {
    if (_play) return;
    _time += time().deltaTime;
    if (_time < kDelay) return;
    // Set before the checks, so a missing source, reading or clip means silence and not a new try
    // in each frame.
    _play = true;
    const auto* reading = Stored();
    if (!audioSource || !reading) return;
    int level = reading->result.levelId;
    // Levels 1 to 5 pick seAudio 0 to 4: level 4 plays "result_good", and a level outside the
    // range would index past the array.
    if (level < 1 || level > 5) return;
    audioSource->setVolume(MusicVolume());
    if (auto clip = ReadingAudioClip(seAudio[level - 1])) audioSource->PlayOneShot(clip);
}

void MiniResultCard::Start() {
    const auto* reading = Stored();
    if (!reading) return;
    LoadBundlePicture(*this, "FortuneCard", engine::format("Card_{:02}", reading->result.tarotId - 1));
    if (reading->result.isReverse) object().transform.rotation = 180;
}

void MiniResultCharaChange::Start() {
    if (const auto* reading = Stored())
        LoadBundlePicture(*this, "CharacterDataSd", engine::format("SD_Char_{}", reading->input.tellerId - 1));
}

// With no reading the teller is -1, which the range check turns away together with ids outside the
// character list.
void MiniResultTellerName::Start() {
    const auto* reading = Stored();
    int teller = reading ? reading->input.tellerId - 1 : -1;
    if (teller < 0 || teller >= Constants::CharacterCount || !AppSetting::charList) return;
    Write(*this, AppSetting::charList->GetCharData(teller).name);
}

void MiniResultNumber::Start() {
    if (const auto* reading = Stored()) Write(*this, engine::format("#{}", reading->input.index));
}

void MiniResultTarotName::Start() {
    if (const auto* reading = Stored()) Write(*this, AppSetting::GetTarotName(reading->result.tarotId - 1));
}

void MiniResultTarotEngName::Start() {
    if (const auto* reading = Stored()) Write(*this, AppSetting::GetTarotEngName(reading->result.tarotId - 1));
}

void MiniResultText::Start() {
    if (const auto* reading = Stored()) Write(*this, reading->result.text);
}

void MiniCharaChange::OnEnable() {
    Show();
}

// The comparison keeps the bundle from being asked for the same picture in each frame; Show
// records the id it draws.
void MiniCharaChange::Update() {
    if (AppSetting::mainCharId != _historyCharId) Show();
}

void MiniCharaChange::Show() {
    _historyCharId = AppSetting::mainCharId;
    LoadBundlePicture(*this, "CharacterDataSd", engine::format("SD_Char_{}", _historyCharId));
}

void MiniBgRotate::Start() {
    _angle = 0;
    _left = leftDirection ? 1.f : -1.f;
}

// The angle grows with elapsed time, not frames: after 45 seconds it is 180, or -180 when
// leftDirection is off.
void MiniBgRotate::Update() {
    _angle += time().deltaTime * kDegreesPerSecond * _left;
    object().transform.rotation = _angle;
}
