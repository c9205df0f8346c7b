/*
 * Reads a character's greeting text and voice clip name through the table's lookups, handing each
 * a one-column list.
 */
#include "cardgame/room/GameTalkList.h"

namespace GameTalkListAsset {

using Row = GameTalkTextAsset::GameTalkText;

std::string GameTalkList::GetTalkText(int cn, int tn) const {
    return Line(cn, tn, Columns<1>{&Row::text1});
}

std::string GameTalkList::GetVoiceName(int cn, int vn) const {
    return Name(cn, vn, Columns<1>{&Row::voice1});
}

}  // namespace GameTalkListAsset
