#pragma once

#include <string>

#include "core/state/FortuneTalkList.h"
#include "core/state/TalkTable.h"

// The lounge's talk tables: one row per character id. The level-maximum event has three lines, the love mode one
// line for each band of levels.

namespace LoungeLevelMaxTalkTextAsset {
// Three talks of a text, a face and a voice, as the readings' opening talks have them.
using LoungeLevelMaxTalkText = FortuneTalkTextAsset::FortuneTalkText;
}  // namespace LoungeLevelMaxTalkTextAsset

namespace LoungeLoveTalkTextAsset {
// The three talks of the level-maximum row, and a fourth.
struct LoungeLoveTalkText : FortuneTalkTextAsset::FortuneTalkText {
    std::string text4, face4, voice4;
};
template <class V>
void fields(V& v, LoungeLoveTalkText& r) {
    FortuneTalkTextAsset::fields(v, static_cast<FortuneTalkTextAsset::FortuneTalkText&>(r));
    v("text4", r.text4);
    v("face4", r.face4);
    v("voice4", r.voice4);
}
}  // namespace LoungeLoveTalkTextAsset

namespace LoungeLevelMaxTalkListAsset {
class LoungeLevelMaxTalkList : public TalkTable<LoungeLevelMaxTalkTextAsset::LoungeLevelMaxTalkText> {
public:
    static constexpr int kTalks = 3;
    std::string GetTalkText(int cn, int tn) const;
    std::string GetVoiceName(int cn, int vn) const;
    std::string GetFaceName(int cn, int vn) const;
};
}  // namespace LoungeLevelMaxTalkListAsset

namespace LoungeLoveTalkListAsset {
class LoungeLoveTalkList : public TalkTable<LoungeLoveTalkTextAsset::LoungeLoveTalkText> {
public:
    static constexpr int kTalks = 4;
    std::string GetTalkText(int cn, int tn) const;
    std::string GetVoiceName(int cn, int vn) const;
    std::string GetFaceName(int cn, int vn) const;
};
}  // namespace LoungeLoveTalkListAsset

// The love line of a level: 1 for levels 1 to 5, 2 for 6 to 20, 3 for 21 to 46, 4 for the rest (47 to 50, and 0).
int LoungeLoveTalkBand(int level);
