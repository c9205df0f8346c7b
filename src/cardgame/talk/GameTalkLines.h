#pragma once

#include <string_view>

#include "cardgame/talk/CardGameTalkManager.h"

namespace CardGame {

// The words of one character's line of a kind; empty outside the table.
std::string_view GameTalkLine(int characterId, TalkId id);

}  // namespace CardGame
