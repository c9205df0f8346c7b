#pragma once

#include "readings/visit/OneLineTalkList.h"

// The partner screen's greeting before a set of card games: one line per character id, in slot 1 only.

namespace GameTalkTextAsset {
using GameTalkText = OneLineTalkTextAsset::OneLineTalkText;
}
namespace GameTalkListAsset {
class GameTalkList : public OneLineTalkList {};
}  // namespace GameTalkListAsset
