#include "readings/premium/SupremeTalkLists.h"

namespace {
using Menu = FortuneSupremeMenuTalkTextAsset::FortuneSupremeMenuTalkText;
using Movie = FortuneSupremeMovieTalkTextAsset::FortuneSupremeMovieTalkText;
using Result = FortuneSupremeResultTalkTextAsset::FortuneSupremeResultTalkText;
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

std::string FortuneSupremeMovieTalkList::GetTalkText(int cn, int tn) const {
    return Line(cn, tn, Columns<3>{&Movie::text1, &Movie::text2, &Movie::text3});
}
std::string FortuneSupremeMovieTalkList::GetFaceName(int cn, int vn) const {
    return Name(cn, vn, Columns<3>{&Movie::face1, &Movie::face2, &Movie::face3});
}
std::string FortuneSupremeMovieTalkList::GetVoiceName(int cn, int vn) const {
    return Name(cn, vn, Columns<3>{&Movie::voice1, &Movie::voice2, &Movie::voice3});
}

std::string FortuneSupremeResultTalkList::GetTalkText(int cn, int tn) const {
    return Line(
        cn, tn,
        Columns<6>{&Result::text1, &Result::text2, &Result::text3, &Result::text4, &Result::text5, &Result::text6});
}
std::string FortuneSupremeResultTalkList::GetFaceName(int cn, int vn) const {
    return Name(
        cn, vn,
        Columns<6>{&Result::face1, &Result::face2, &Result::face3, &Result::face4, &Result::face5, &Result::face6});
}
std::string FortuneSupremeResultTalkList::GetVoiceName(int cn, int vn) const {
    return Name(cn, vn,
                Columns<6>{&Result::voice1, &Result::voice2, &Result::voice3, &Result::voice4, &Result::voice5,
                           &Result::voice6});
}
