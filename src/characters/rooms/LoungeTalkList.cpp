/*
 * Picks a character's text, voice or face by talk number, handing the base table's lookup the
 * row's columns as member pointers in talk order.
 */
#include "characters/rooms/LoungeTalkList.h"

namespace LoungeLevelMaxTalkListAsset {

using Row = LoungeLevelMaxTalkTextAsset::LoungeLevelMaxTalkText;

std::string LoungeLevelMaxTalkList::GetTalkText(int cn, int tn) const {
    return Line(cn, tn, Columns<kTalks>{&Row::text1, &Row::text2, &Row::text3});
}
std::string LoungeLevelMaxTalkList::GetVoiceName(int cn, int vn) const {
    return Name(cn, vn, Columns<kTalks>{&Row::voice1, &Row::voice2, &Row::voice3});
}
std::string LoungeLevelMaxTalkList::GetFaceName(int cn, int vn) const {
    return Name(cn, vn, Columns<kTalks>{&Row::face1, &Row::face2, &Row::face3});
}

}  // namespace LoungeLevelMaxTalkListAsset

namespace LoungeLoveTalkListAsset {

using Row = LoungeLoveTalkTextAsset::LoungeLoveTalkText;

std::string LoungeLoveTalkList::GetTalkText(int cn, int tn) const {
    // The order of the pointers ties a column to its talk number, so it must be the same in all
    // three getters; the first three members are inherited, the fourth is the love row's own.
    return Line(cn, tn, Columns<kTalks>{&Row::text1, &Row::text2, &Row::text3, &Row::text4});
}
std::string LoungeLoveTalkList::GetVoiceName(int cn, int vn) const {
    return Name(cn, vn, Columns<kTalks>{&Row::voice1, &Row::voice2, &Row::voice3, &Row::voice4});
}
std::string LoungeLoveTalkList::GetFaceName(int cn, int vn) const {
    return Name(cn, vn, Columns<kTalks>{&Row::face1, &Row::face2, &Row::face3, &Row::face4});
}

}  // namespace LoungeLoveTalkListAsset

// Both ends of a band belong to it: 20 gives 2 and 21 gives 3. LoungeLove1 also compares the
// results by size, so a later band needs a higher number.
int LoungeLoveTalkBand(int level) {
    if (level >= 1 && level <= 5) return 1;
    if (level >= 6 && level <= 20) return 2;
    if (level >= 21 && level <= 46) return 3;
    return 4;
}
