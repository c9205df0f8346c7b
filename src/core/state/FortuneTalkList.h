#pragma once

#include <string>

#include "core/state/TalkTable.h"

// The talk tables of the daily and tomorrow readings: one row per character id.

namespace FortuneTalkTextAsset {
struct FortuneTalkText {
    std::string text1, face1, voice1;
    std::string text2, face2, voice2;
    std::string text3, face3, voice3;
};
template <class V>
void fields(V& v, FortuneTalkText& r) {
    v("text1", r.text1);
    v("face1", r.face1);
    v("voice1", r.voice1);
    v("text2", r.text2);
    v("face2", r.face2);
    v("voice2", r.voice2);
    v("text3", r.text3);
    v("face3", r.face3);
    v("voice3", r.voice3);
}
}  // namespace FortuneTalkTextAsset

namespace FortuneTalkListAsset {
// The opening talk: slots 1 to 3.
class FortuneTalkList : public TalkTable<FortuneTalkTextAsset::FortuneTalkText> {
public:
    std::string GetTalkText(int cn, int tn) const;
    // A clip name of the bundle "Audio".
    std::string GetVoiceName(int cn, int vn) const;
};
}  // namespace FortuneTalkListAsset

namespace FortuneResultTalkTextAsset {
struct FortuneResultTalkText {
    std::string text1, text2, text3, text4, text5, text6;
    std::string face1, face2, face3, face4, face5, face6;
    std::string voice1, voice2, voice3, voice4, voice5, voice6;
};
template <class V>
void fields(V& v, FortuneResultTalkText& r) {
    v("text1", r.text1);
    v("text2", r.text2);
    v("text3", r.text3);
    v("text4", r.text4);
    v("text5", r.text5);
    v("text6", r.text6);
    v("face1", r.face1);
    v("face2", r.face2);
    v("face3", r.face3);
    v("face4", r.face4);
    v("face5", r.face5);
    v("face6", r.face6);
    v("voice1", r.voice1);
    v("voice2", r.voice2);
    v("voice3", r.voice3);
    v("voice4", r.voice4);
    v("voice5", r.voice5);
    v("voice6", r.voice6);
}
}  // namespace FortuneResultTalkTextAsset

namespace FortuneResultTalkListAsset {
// The result lines: slots 1 to 5 for levels 5 down to 1 (slot = 6 - level), slot 6 the consolation of the worst.
class FortuneResultTalkList : public TalkTable<FortuneResultTalkTextAsset::FortuneResultTalkText> {
public:
    std::string GetTalkText(int cn, int tn) const;
    // An expression key of the talk tables, as it stands.
    std::string GetFaceName(int cn, int vn) const;
    std::string GetVoiceName(int cn, int vn) const;
};
}  // namespace FortuneResultTalkListAsset
