#pragma once

#include <string>

#include "scenes/Kit.h"

class TalkPanelPlayer;

namespace reading {

// What the result page of a daily or tomorrow screen needs from its screen.
struct ResultPageLook {
    std::string todayWord;         // "今日" or "明日", in the headings
    std::string talkJson;          // the result talk table of the daily screen
    std::string talkJsonTomorrow;  // and of the tomorrow screen
};

// The result page "Canvas3" under the screen's header: a detail view that scrolls through the card, its hearts,
// the teller's verdict, the texts behind their lock covers and the lucky colour and item, with the share button,
// the way home and the consolation step for the worst result.
kit::Node resultPage(kit::Node reading, const ResultPageLook& look);
// The heart of a result level not reached.
engine::Sprite emptyHeart();

}  // namespace reading
