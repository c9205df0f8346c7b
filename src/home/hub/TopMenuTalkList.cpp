/*
 * Looks up one slot of one row in the hub's talk table. Text, face and voice go through Line and
 * Name, which get their four columns as member pointers in slot order; the blink flag checks its
 * own bounds.
 */
#include "home/hub/TopMenuTalkList.h"

#include <array>

namespace TopMenuTalkListAsset {

using Row = TopMenuTalkTextAsset::TopMenuTalkText;

std::string TopMenuTalkList::GetTalkText(int cn, int tn) const {
    return Line(cn, tn, Columns<4>{&Row::text1, &Row::text2, &Row::text3, &Row::text4});
}

std::string TopMenuTalkList::GetFaceName(int cn, int vn) const {
    return Name(cn, vn, Columns<4>{&Row::face1, &Row::face2, &Row::face3, &Row::face4});
}

bool TopMenuTalkList::GetFaceBlink(int cn, int vn) const {
    constexpr std::array<bool Row::*, 4> kEyes{&Row::eye1, &Row::eye2, &Row::eye3, &Row::eye4};
    // Slots count from 1: vn 3 reads kEyes[2], which is eye3, while 0 and 5 give false without a
    // report.
    if (vn < 1 || vn > static_cast<int>(kEyes.size())) return false;
    if (cn < 0 || cn >= static_cast<int>(talkText.size())) {
        ReportMissingTalkRow(typeid(Row), cn, talkText.size());
        return false;
    }
    return talkText[cn].*kEyes[vn - 1];
}

std::string TopMenuTalkList::GetVoiceName(int cn, int vn) const {
    return Name(cn, vn, Columns<4>{&Row::voice1, &Row::voice2, &Row::voice3, &Row::voice4});
}

}  // namespace TopMenuTalkListAsset
