#pragma once

#include <map>
#include <string>
#include <vector>

#include "characters/rooms/RoomMain.h"
#include "characters/rooms/RoomSteps.h"
#include "core/state/DateUtility.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Animator;
}  // namespace engine
class TalkPanelPlayerSd;

// The living room's talk files: sets of lines between two small figures.
namespace LivingTalkListAsset {
struct LivingTalkList {
    std::string chrName;
    int chrId = 0;  // the speaker's id + 1
    std::string text;
    std::string faceName;
    int faceId = 0;
};
template <class V>
void fields(V& v, LivingTalkList& r) {
    v("chrName", r.chrName);
    v("chrId", r.chrId);
    v("text", r.text);
    v("faceName", r.faceName);
    v("faceId", r.faceId);
}
}  // namespace LivingTalkListAsset

namespace LivingTalkAsset {
struct LivingTalk {
    int id = 0;
    std::string chr1Name;
    int chr1Id = 0;  // the first figure's id + 1; 0 for none
    std::string chr2Name;
    int chr2Id = 0;
    std::vector<LivingTalkListAsset::LivingTalkList> talks;
};
template <class V>
void fields(V& v, LivingTalk& r) {
    v("id", r.id);
    v("chr1Name", r.chr1Name);
    v("chr1Id", r.chr1Id);
    v("chr2Name", r.chr2Name);
    v("chr2Id", r.chr2Id);
    v("talks", r.talks);
}
}  // namespace LivingTalkAsset

namespace LivingDataAsset {
struct LivingData {
    std::string mainChrName;
    std::vector<LivingTalkAsset::LivingTalk> livingDatas;
};
template <class V>
void fields(V& v, LivingData& r) {
    v("mainChrName", r.mainChrName);
    v("livingDatas", r.livingDatas);
}
}  // namespace LivingDataAsset

// Whether characters come to the living room now, after a last visit at `last`. The day has three windows, 7 to
// 14, 15 to 20 and the night from 21 to 6 of the next morning; they come once in each.
bool LivingVisitDue(DateUtility::DateTime last, DateUtility::DateTime now);

// The living room's controller: it draws the talk set of this visit.
class LivingMain : public RoomMain {
public:
    std::vector<std::string> jsonData;  // the talk files
    engine::Ref<engine::Object> openingPanel;
    engine::Ref<engine::Object> mainPanel;

    static inline LivingTalkAsset::LivingTalk livingTalk;
    static inline bool hasTalk = false;

protected:
    void Start() override;
};

// The visit: once per window of the day two small figures of the set come, sometimes with a silent third, and
// speak the set's lines in turn.
class LivingStep1 : public engine::Component {
public:
    static constexpr float kFirstWait = 2;

    engine::Ref<engine::Image> char1Image, char2Image, char3Image;
    engine::Ref<TalkPanelPlayerSd> talkPanelChar1, talkPanelChar2;
    engine::Template catPref;
    engine::Ref<engine::Object> emptyNote;  // says that nobody is in, when nobody comes

    bool visiting() const { return _playTime; }
    int talkCount() const { return _talkCount; }

protected:
    void Start() override;
    void Update() override;

private:
    void figure(engine::Image* image, int id);

    int _char1Id = 0, _char2Id = 0;
    bool _playTime = false;
    int _talkCount = 0, _talkMax = 0;
    float _startWait = kFirstWait;
    static const std::map<std::string, std::string, std::less<>> _faceTable;
    static const std::map<std::string, std::string, std::less<>> _animTable;
};

// A tarot card drawn at random on the wall.
class LivingRandomCard : public engine::Component {
protected:
    void Start() override;
};

// Back to the hub.
class LivingBackButton : public engine::Component {
public:
    void OnClick();

private:
    bool _click = false;
};
