/*
 * Defines a talk table whose rows hold one text, one face and one voice, and gives the mini and
 * monthly readings a type of their own on top of it. The lookups hand their single column to
 * TalkTable, which does the search.
 */
#pragma once

#include <string>

#include "core/state/TalkTable.h"

// The talk tables of the mini and monthly readings: one line per character id, in slot 1 only.

namespace OneLineTalkTextAsset {
struct OneLineTalkText {
    std::string text1, face1, voice1;
};
// Ties each key to its member; a key changed here no longer matches tables written with the old
// one.
template <class V>
void fields(V& v, OneLineTalkText& r) {
    v("text1", r.text1);
    v("face1", r.face1);
    v("voice1", r.voice1);
}
}  // namespace OneLineTalkTextAsset

class OneLineTalkList : public TalkTable<OneLineTalkTextAsset::OneLineTalkText> {
public:
    using Row = OneLineTalkTextAsset::OneLineTalkText;
    // The words are looked up through Line, the voice and face through Name.
    std::string GetTalkText(int cn, int tn) const { return Line(cn, tn, Columns<1>{&Row::text1}); }
    std::string GetVoiceName(int cn, int vn) const { return Name(cn, vn, Columns<1>{&Row::voice1}); }
    std::string GetFaceName(int cn, int vn) const { return Name(cn, vn, Columns<1>{&Row::face1}); }
};

namespace FortuneMiniTalkTextAsset {
using FortuneMiniTalkText = OneLineTalkTextAsset::OneLineTalkText;
}
namespace FortuneMiniTalkListAsset {
// A class of its own, not an alias, so it cannot be mixed up with the monthly table, yet
// PartnerLine takes either as a OneLineTalkList.
class FortuneMiniTalkList : public OneLineTalkList {};
}  // namespace FortuneMiniTalkListAsset
namespace FortuneMonthTalkTextAsset {
using FortuneMonthTalkText = OneLineTalkTextAsset::OneLineTalkText;
}
namespace FortuneMonthTalkListAsset {
class FortuneMonthTalkList : public OneLineTalkList {};
}  // namespace FortuneMonthTalkListAsset
