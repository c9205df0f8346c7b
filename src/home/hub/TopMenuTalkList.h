#pragma once

#include <string>

#include "core/state/TalkTable.h"

// The home hub's talk table: one row per character id, slot 1 the greeting and slots 2 to 4 the idle talk.

namespace TopMenuTalkTextAsset {
struct TopMenuTalkText {
    std::string text1, face1;
    bool eye1 = false;
    std::string voice1;
    std::string text2, face2;
    bool eye2 = false;
    std::string voice2;
    std::string text3, face3;
    bool eye3 = false;
    std::string voice3;
    std::string text4, face4;
    bool eye4 = false;
    std::string voice4;
};
template <class V>
void fields(V& v, TopMenuTalkText& r) {
    v("text1", r.text1);
    v("face1", r.face1);
    v("eye1", r.eye1);
    v("voice1", r.voice1);
    v("text2", r.text2);
    v("face2", r.face2);
    v("eye2", r.eye2);
    v("voice2", r.voice2);
    v("text3", r.text3);
    v("face3", r.face3);
    v("eye3", r.eye3);
    v("voice3", r.voice3);
    v("text4", r.text4);
    v("face4", r.face4);
    v("eye4", r.eye4);
    v("voice4", r.voice4);
}
}  // namespace TopMenuTalkTextAsset

namespace TopMenuTalkListAsset {
class TopMenuTalkList : public TalkTable<TopMenuTalkTextAsset::TopMenuTalkText> {
public:
    std::string GetTalkText(int cn, int tn) const;
    // A face key of the talk tables, as it stands.
    std::string GetFaceName(int cn, int vn) const;
    // Whether the line asks for a blink.
    bool GetFaceBlink(int cn, int vn) const;
    // A clip name of the bundle "Audio".
    std::string GetVoiceName(int cn, int vn) const;
};
}  // namespace TopMenuTalkListAsset
