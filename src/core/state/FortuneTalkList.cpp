/*
 * Maps a character id and a slot number to a talk text, face or voice name by handing the base
 * table a list of member pointers. The place in the list is the slot, counted from 1, so the
 * pointers must stay in slot order. Texts go through Line for their line breaks, names through
 * Name unchanged.
 */
#include "core/state/FortuneTalkList.h"

namespace FortuneTalkListAsset {

using Row = FortuneTalkTextAsset::FortuneTalkText;

std::string FortuneTalkList::GetTalkText(int cn, int tn) const {
    return Line(cn, tn, Columns<3>{&Row::text1, &Row::text2, &Row::text3});
}

std::string FortuneTalkList::GetVoiceName(int cn, int vn) const {
    return Name(cn, vn, Columns<3>{&Row::voice1, &Row::voice2, &Row::voice3});
}

}  // namespace FortuneTalkListAsset

namespace FortuneResultTalkListAsset {

using Row = FortuneResultTalkTextAsset::FortuneResultTalkText;

std::string FortuneResultTalkList::GetTalkText(int cn, int tn) const {
    // Level 5 asks for slot 1 and gets text1; slot 0 or 7 gives the empty text.
    return Line(cn, tn, Columns<6>{&Row::text1, &Row::text2, &Row::text3, &Row::text4, &Row::text5, &Row::text6});
}

std::string FortuneResultTalkList::GetFaceName(int cn, int vn) const {
    return Name(cn, vn, Columns<6>{&Row::face1, &Row::face2, &Row::face3, &Row::face4, &Row::face5, &Row::face6});
}

std::string FortuneResultTalkList::GetVoiceName(int cn, int vn) const {
    return Name(cn, vn, Columns<6>{&Row::voice1, &Row::voice2, &Row::voice3, &Row::voice4, &Row::voice5, &Row::voice6});
}

}  // namespace FortuneResultTalkListAsset
