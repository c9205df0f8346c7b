#pragma once

#include <string>

#include "core/state/FortuneTalkList.h"
#include "core/state/TalkTable.h"

// The partner's lines in the premium reading, one row per character id: the menu (greetings and the answer to a
// love topic), the ceremony's three lines, and the result lines by level.

namespace FortuneSupremeMenuTalkTextAsset {
struct FortuneSupremeMenuTalkText {
    std::string text1, text2, text3, text4;
    std::string face1, face2, face3, face4;
    std::string voice1, voice2, voice3, voice4;
};
template <class V>
void fields(V& v, FortuneSupremeMenuTalkText& r) {
    v("text1", r.text1);
    v("text2", r.text2);
    v("text3", r.text3);
    v("text4", r.text4);
    v("face1", r.face1);
    v("face2", r.face2);
    v("face3", r.face3);
    v("face4", r.face4);
    v("voice1", r.voice1);
    v("voice2", r.voice2);
    v("voice3", r.voice3);
    v("voice4", r.voice4);
}
}  // namespace FortuneSupremeMenuTalkTextAsset

namespace FortuneSupremeMovieTalkTextAsset {
struct FortuneSupremeMovieTalkText {
    std::string text1, text2, text3;
    std::string face1, face2, face3;
    std::string voice1, voice2, voice3;
};
template <class V>
void fields(V& v, FortuneSupremeMovieTalkText& r) {
    v("text1", r.text1);
    v("text2", r.text2);
    v("text3", r.text3);
    v("face1", r.face1);
    v("face2", r.face2);
    v("face3", r.face3);
    v("voice1", r.voice1);
    v("voice2", r.voice2);
    v("voice3", r.voice3);
}
}  // namespace FortuneSupremeMovieTalkTextAsset

// Slots 1 to 3 greet, slot 4 answers a love topic.
class FortuneSupremeMenuTalkList : public TalkTable<FortuneSupremeMenuTalkTextAsset::FortuneSupremeMenuTalkText> {
public:
    std::string GetTalkText(int cn, int tn) const;
    std::string GetFaceName(int cn, int vn) const;
    // A clip name of the bundle "Audio".
    std::string GetVoiceName(int cn, int vn) const;
};

// Slots 1 to 3, spoken in order during the card ceremony.
class FortuneSupremeMovieTalkList : public TalkTable<FortuneSupremeMovieTalkTextAsset::FortuneSupremeMovieTalkText> {
public:
    std::string GetTalkText(int cn, int tn) const;
    std::string GetFaceName(int cn, int vn) const;
    std::string GetVoiceName(int cn, int vn) const;
};

// Slots 1 to 5 for the levels 5 down to 1; slot 6 a gentle word after a hard reading: the rows and lookups of the
// daily reading's result lines.
using FortuneSupremeResultTalkList = FortuneResultTalkListAsset::FortuneResultTalkList;
