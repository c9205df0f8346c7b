#pragma once

#include <string>

#include "core/state/TalkTable.h"

// The birthday line of each character: one row per character id, one slot.
namespace BirthdayTalkTextAsset {
struct BirthdayTalkText {
    std::string text1;
    std::string face1;
    bool eye1 = false;  // not read
    std::string voice1;
};
template <class V>
void fields(V& v, BirthdayTalkText& r) {
    v("text1", r.text1);
    v("face1", r.face1);
    v("eye1", r.eye1);
    v("voice1", r.voice1);
}
}  // namespace BirthdayTalkTextAsset

namespace BirthdayTalkListAsset {
class BirthdayTalkList : public TalkTable<BirthdayTalkTextAsset::BirthdayTalkText> {
public:
    std::string GetTalkText(int cn, int tn) const { return Line(cn, tn, Columns<1>{&Row::text1}); }
    std::string GetFaceName(int cn, int vn) const { return Name(cn, vn, Columns<1>{&Row::face1}); }
    std::string GetVoiceName(int cn, int vn) const { return Name(cn, vn, Columns<1>{&Row::voice1}); }

private:
    using Row = BirthdayTalkTextAsset::BirthdayTalkText;
};
}  // namespace BirthdayTalkListAsset
