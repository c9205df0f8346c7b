/*
 * Looks up the partner's premium lines by character and slot: each getter hands both numbers to
 * the table's shared Line or Name lookup together with an ordered list of row members. That order
 * alone ties a slot to its text, face and voice, so the three lists of a class must stay in step.
 */
#include "readings/premium/SupremeTalkLists.h"

namespace {
using Menu = FortuneSupremeMenuTalkTextAsset::FortuneSupremeMenuTalkText;
using Movie = FortuneSupremeMovieTalkTextAsset::FortuneSupremeMovieTalkText;
}  // namespace

std::string FortuneSupremeMenuTalkList::GetTalkText(int cn, int tn) const {
    return Line(cn, tn, Columns<4>{&Menu::text1, &Menu::text2, &Menu::text3, &Menu::text4});
}
std::string FortuneSupremeMenuTalkList::GetFaceName(int cn, int vn) const {
    return Name(cn, vn, Columns<4>{&Menu::face1, &Menu::face2, &Menu::face3, &Menu::face4});
}
std::string FortuneSupremeMenuTalkList::GetVoiceName(int cn, int vn) const {
    return Name(cn, vn, Columns<4>{&Menu::voice1, &Menu::voice2, &Menu::voice3, &Menu::voice4});
}

// The ceremony's rows hold three slots, hence the shorter column lists.
std::string FortuneSupremeMovieTalkList::GetTalkText(int cn, int tn) const {
    return Line(cn, tn, Columns<3>{&Movie::text1, &Movie::text2, &Movie::text3});
}
std::string FortuneSupremeMovieTalkList::GetFaceName(int cn, int vn) const {
    return Name(cn, vn, Columns<3>{&Movie::face1, &Movie::face2, &Movie::face3});
}
std::string FortuneSupremeMovieTalkList::GetVoiceName(int cn, int vn) const {
    return Name(cn, vn, Columns<3>{&Movie::voice1, &Movie::voice2, &Movie::voice3});
}
