/*
 * Turns the stored reading of the active scene into one spoken line and queues it on a talk panel.
 * Both Start methods fetch the record, parse the table text into the component's own list, then
 * look the line up by teller and slot. The line is pushed even when no reading is found, so the
 * panel still gets an entry with its delays but no words.
 */
#include "readings/result/ResultTalk.h"

#include "core/state/AppSetting.h"
#include "core/ui/TalkPanelPlayer.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/scene/Engine.h"
#include "readings/result/ReadingAssets.h"
#include "readings/result/ResultRecord.h"

using FortuneResultTalkListAsset::FortuneResultTalkList;

// Level 5 gives slot 1 and level 1 gives slot 5. A level outside the table, such as -1 or 6, gives
// 0, just like level 0.
int ResultTalkSlot(int levelId) {
    return levelId >= 0 && levelId < static_cast<int>(kResultTalkSlots.size()) ? kResultTalkSlots[levelId] : 0;
}

void ParseResultTalk(const std::string& json, FortuneResultTalkList& table) {
    // Cleared first, so that rows of an earlier read cannot mix with the new ones.
    table = {};
    std::string error;
    if (!engine::fromJson(json, table, &error)) engine::engineError("The result talk cannot be read: {}", error);
}

TalkPanelData ResultTalkLine(const FortuneResultTalkList& table, int teller, int slot) {
    TalkPanelData line;
    line.message = table.GetTalkText(teller, slot);
    // The face name is costume, face and teller id joined in that order; the mouth's name is built
    // on it, so the two must change together.
    line.faceImageName = AppSetting::GetClothesName(teller, true) +
                         AppSetting::GetFaceFileName(table.GetFaceName(teller, slot)) + std::to_string(teller);
    line.mouthImageName = line.faceImageName + "_mouth";
    line.audioClip = ReadingAudioClip(table.GetVoiceName(teller, slot));
    return line;
}

void SetFortuneResultText::Start() {
    TalkPanelData line;
    if (const auto* record = SceneFortuneRecord(engine()); record && TellerOf(record) >= 0) {
        ParseResultTalk(InTomorrowScene(engine()) ? jsonDataTomorrow : jsonData, taklList);
        line = ResultTalkLine(taklList, TellerOf(record), ResultTalkSlot(record->result.levelId));
    }
    line.startDelay = kStartDelay;
    line.closeDelay = kCloseDelay;
    line.audioComplete = false;
    if (talkPanel) talkPanel->talkData.push_back(std::move(line));
}

void SetFortuneResultHistoryText::Start() {
    TalkPanelData line;
    if (const auto* record = SceneFortuneRecord(engine()); record && TellerOf(record) >= 0) {
        ParseResultTalk(jsonData, taklList);
        int teller = TellerOf(record), slot = ResultTalkSlot(record->result.levelId);
        // Only words and voice are filled in; the face and mouth names stay unset.
        line.message = taklList.GetTalkText(teller, slot);
        line.audioClip = ReadingAudioClip(taklList.GetVoiceName(teller, slot));
    }
    line.startDelay = SetFortuneResultText::kStartDelay;
    line.closeDelay = SetFortuneResultText::kCloseDelay;
    line.audioComplete = false;
    if (talkPanel) talkPanel->talkData.push_back(std::move(line));
}
