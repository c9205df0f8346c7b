/*
 * Picks one talk set at random and lets two small figures speak it when a visit is due.
 * LivingMain::Start leaves the set in the static livingTalk and hasTalk; LivingStep1::Start needs
 * them ready, because it takes the line count once. It then asks LivingVisitDue whether anybody
 * comes, and its Update hands the lines to the talk panels one by one. The visit's time stamp is
 * set in memory there and saved when LivingBackButton is clicked.
 */
#include "characters/rooms/Living.h"

#include <chrono>
#include <string>

#include "core/media/CanvasFader.h"
#include "core/state/AppSetting.h"
#include "core/state/TalkTable.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "home/hub/HubAssets.h"

using DateUtility::DateForm;
using DateUtility::DateTime;
using DateUtility::DateUtil;

namespace {

// Cuts down to the whole hour: 14:59 gives 14, so a window whose last hour is 14 lasts until
// 15:00.
int hourOf(DateTime time) {
    auto sinceMidnight = time - DateUtil::Date(time);
    return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(sinceMidnight).count());
}

bool within(int hour, int from, int to) {
    return hour >= from && hour <= to;
}

}  // namespace

// The hours alone do not decide, since yesterday's 10:00 must not block today's 10:00. With now at
// 02:00, a last visit at 22:00 the evening before gives false and one at 20:00 gives true. With
// now at 22:00, a last visit at 02:00 the same day gives true, because that was the night before.
bool LivingVisitDue(DateTime last, DateTime now) {
    auto today = DateUtil::Date(now);
    auto lastDay = DateUtil::Date(last);
    int hour = hourOf(now), lastHour = hourOf(last);
    bool sameDay = lastDay == today;
    if (within(hour, 7, 14)) return !(sameDay && within(lastHour, 7, 14));
    if (within(hour, 15, 20)) return !(sameDay && within(lastHour, 15, 20));
    if (within(hour, 21, 23)) return !(sameDay && within(lastHour, 21, 23));
    // The night runs on past midnight: last evening counts as this night.
    bool yesterday = lastDay == today - std::chrono::days{1};
    return !((sameDay && (within(lastHour, 0, 6) || within(lastHour, 21, 23))) ||
             (yesterday && within(lastHour, 21, 23)));
}

void LivingMain::Start() {
    engine().setTargetFrameRate(30);
    // The flag is static and outlives the scene, so it is cleared before the draw and set again
    // only once a set has been read.
    hasTalk = false;
    if (!jsonData.empty()) {
        // The upper bound of range is left out, so the result can index the list directly; the
        // list must not be empty.
        int a = engine().random().range(0, static_cast<int>(jsonData.size()));
        LivingDataAsset::LivingData data;
        std::string error;
        if (!engine::fromJson(jsonData[a], data, &error)) {
            engine::engineError("The living room's talk file {} cannot be read: {}", a, error);
        } else if (data.livingDatas.empty()) {
            engine::engineError("The living room's talk file {} has no sets", a);
        } else {
            int b = engine().random().range(0, static_cast<int>(data.livingDatas.size()));
            livingTalk = data.livingDatas[b];
            hasTalk = true;
            engine::logInfo("LivingTalk => {}:{}", a, b);
        }
    } else {
        engine::engineError("The living room has no talk files");
    }
    if (!openRoom(openingPanel.get(), mainPanel.get(), kLiving) && AppSetting::appData) {
        AppSetting::appData->roomFirstAccess[kLiving] = true;
        AppSetting::SaveAppData(true);
    }
}

// The speaker's id is appended to these: うれしい with chrId 4 asks for SD_Char_happy_3. The plain
// SD_Char_ leads to the same picture name that figure() builds.
const std::map<std::string, std::string, std::less<>> LivingStep1::_faceTable{
    {"うれしい", "SD_Char_happy_"}, {"よろこび", "SD_Char_happy_"},  {"驚き", "SD_Char_surprise_"},
    {"慈愛", "SD_Char_"},           {"照れ", "SD_Char_shy_"},        {"通常", "SD_Char_"},
    {"悲しい", "SD_Char_sad_"},     {"無表情", "SD_Char_pokerface_"}};

const std::map<std::string, std::string, std::less<>> LivingStep1::_animTable{
    {"うれしい", "anim_happy"}, {"よろこび", "anim_happy"}, {"驚き", "anim_surprise"}, {"慈愛", "char_anim_base"},
    {"照れ", "anim_shy"},       {"通常", "anim_normal"},    {"悲しい", "anim_sad"},    {"無表情", "char_anim_base"}};

void LivingStep1::figure(engine::Image* image, int id) {
    if (image) hub::LoadSprite("CharacterDataSd", *image, "SD_Char_" + std::to_string(id));
}

void LivingStep1::Start() {
    AppSetting::CatAnimation(CatMessageLocation::Living, catPref);
    _playTime = false;
    _talkCount = 0;
    _talkMax = LivingMain::hasTalk ? static_cast<int>(LivingMain::livingTalk.talks.size()) : 0;
    if (!AppSetting::appData) return;
    auto& app = *AppSetting::appData;

    if (app.livingLastAccess.empty()) app.livingLastAccess = DateUtility::kDefaultDateTimeText;
    engine::logInfo("Living LastAccess: {}", app.livingLastAccess);
    DateTime last = DateUtil::ParseOr(app.livingLastAccess, DateForm::DateTime, DateUtility::kDefaultDateTimeText);
    DateTime now = DateUtil::Now();
    auto days = std::chrono::duration_cast<std::chrono::days>(DateUtil::Date(now) - DateUtil::Date(last)).count();
    engine::logInfo("Living days: {}", days);
    int hour = hourOf(now);
    // Names the window for the log only. LivingVisitDue holds its own bounds, so a changed window
    // has to be changed in both.
    const char* window = hour >= 7 && hour <= 14 ? "7-14" : hour >= 15 && hour <= 20 ? "15-20" : "21-6";
    engine::logInfo("Living:{} Last:{}", window, hourOf(last));

    if (!LivingVisitDue(last, now)) {
        for (auto* image : {char1Image.get(), char2Image.get(), char3Image.get()})
            if (image) image->object().setActive(false);
        ShowObject(emptyNote.get(), true);
        return;
    }
    _playTime = true;
    ShowObject(emptyNote.get(), false);
    // Overwritten only after `last` has been read and compared. When nobody comes, the early
    // return above keeps the old stamp.
    app.livingLastAccess = DateUtil::Format(now, DateForm::DateTime);

    const auto& set = LivingMain::livingTalk;
    // The set stores ids one higher, with 0 for nobody: chr1Id 5 shows SD_Char_4.
    _char1Id = set.chr1Id != 0 ? set.chr1Id - 1 : 0;
    _char2Id = set.chr2Id != 0 ? set.chr2Id - 1 : 0;
    if (set.chr1Id != 0)
        figure(char1Image.get(), _char1Id);
    else if (char1Image)
        char1Image->object().setActive(false);
    if (set.chr2Id != 0)
        figure(char2Image.get(), _char2Id);
    else if (char2Image)
        char2Image->object().setActive(false);

    auto& random = engine().random();
    // One draw in three brings the third figure. The loop below ends because at most two of the 22
    // ids are barred.
    if (random.range(0, 3) == 1) {
        int third = 0;
        do third = random.range(0, 22);
        while (third == _char1Id || third == _char2Id);
        figure(char3Image.get(), third);
    } else if (char3Image) {
        char3Image->object().setActive(false);
    }
    PlayRoomMusic("bgm_M6");
}

void LivingStep1::Update() {
    if (!_playTime || !LivingMain::hasTalk || _talkCount >= _talkMax) return;
    bool busy = (talkPanelChar1 && talkPanelChar1->IsPlaying()) || (talkPanelChar2 && talkPanelChar2->IsPlaying());
    // The next line waits until both panels rest, which keeps the figures from talking over each
    // other.
    if (busy) return;

    const auto& set = LivingMain::livingTalk;
    const auto& line = set.talks[static_cast<std::size_t>(_talkCount)];
    TalkPanelData record;
    record.closeDelay = 1.5f;
    // The first line waits 2 + 0.5 = 2.5 seconds, the later ones 0.5, as _startWait is cleared
    // below.
    record.startDelay = _startWait + 0.5f;
    record.message = ReplaceLineBreaks(line.text);
    if (auto anim = _animTable.find(line.faceName); anim != _animTable.end()) record.animName = anim->second;
    if (auto face = _faceTable.find(line.faceName); face != _faceTable.end())
        record.faceImageName = face->second + std::to_string(line.chrId - 1);

    TalkPanelPlayerSd* speaker = nullptr;
    if (line.chrId == set.chr1Id)
        speaker = talkPanelChar1.get();
    else if (line.chrId == set.chr2Id)
        speaker = talkPanelChar2.get();
    // A line whose speaker is unknown or hidden is dropped, yet the count still moves on, so it
    // cannot hold up the rest.
    if (speaker && speaker->object().activeInHierarchy()) speaker->talkData.push_back(std::move(record));
    _startWait = 0;
    ++_talkCount;
}

void LivingRandomCard::Start() {
    if (auto* image = object().get<engine::Image>())
        hub::LoadSprite("FortuneCard", *image, engine::format("Card_{:02}", engine().random().range(0, 22)));
}

void LivingBackButton::OnClick() {
    // The flag stays set, so a second click during the fade neither saves nor fades again.
    if (_click) return;
    _click = true;
    // The visit's stamp goes with the room, or the next entry in the same window would bring another visit.
    AppSetting::SaveAppData(true);
    auto* canvas = engine().scenes().find("Canvas");
    if (!canvas) return;
    CanvasFader::Begin(*canvas, true, 0.5f, true, [this, self = engine::Ref<LivingBackButton>(this)] {
        if (self) engine().scenes().load("TopMenuScene");
    });
}
