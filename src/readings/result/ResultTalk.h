#pragma once

#include <array>
#include <string>

#include "core/state/FortuneTalkList.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

class TalkPanelPlayer;
struct TalkPanelData;

// The result talk slot of each result level 0 to 5: the best result speaks slot 1, the worst slot 5; level 0 has
// no line. Slot 6 is the consolation after the worst result.
inline constexpr std::array<int, 6> kResultTalkSlots{0, 5, 4, 3, 2, 1};
inline constexpr int kConsolationSlot = 6;
int ResultTalkSlot(int levelId);

// A line of a result talk table spoken by the man who gave the reading, with his face in his current costume, his
// mouth and his voice.
TalkPanelData ResultTalkLine(const FortuneResultTalkListAsset::FortuneResultTalkList& table, int teller, int slot);

// The teller's verdict on the result page, queued when the page first shows: from the daily table in "FortuneScene",
// from the tomorrow table in "FortuneTomorrowScene"; elsewhere a line without words.
class SetFortuneResultText : public engine::Component {
public:
    static constexpr float kStartDelay = 1;
    static constexpr float kCloseDelay = 1;

    engine::Ref<TalkPanelPlayer> talkPanel;
    std::string jsonData;
    std::string jsonDataTomorrow;
    FortuneResultTalkListAsset::FortuneResultTalkList taklList;

    void OnClick() {}

protected:
    void Start() override;
};

// The same verdict in words and voice only, from one table in either scene.
class SetFortuneResultHistoryText : public engine::Component {
public:
    engine::Ref<TalkPanelPlayer> talkPanel;
    std::string jsonData;
    FortuneResultTalkListAsset::FortuneResultTalkList taklList;

    void OnClick() {}

protected:
    void Start() override;
};

// Reads a result talk table; a table that does not read is reported and left empty.
void ParseResultTalk(const std::string& json, FortuneResultTalkListAsset::FortuneResultTalkList& table);
