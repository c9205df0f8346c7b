#pragma once

#include <string>

#include "core/state/TalkTable.h"

// The partner screen's greeting before a set of card games: one row per character id.

namespace GameTalkTextAsset {
struct GameTalkText {
    std::string text1, face1, voice1;
};
template <class V>
void fields(V& v, GameTalkText& r) {
    v("text1", r.text1);
    v("face1", r.face1);
    v("voice1", r.voice1);
}
}  // namespace GameTalkTextAsset

namespace GameTalkListAsset {
// Slot 1 only.
class GameTalkList : public TalkTable<GameTalkTextAsset::GameTalkText> {
public:
    std::string GetTalkText(int cn, int tn) const;
    // A clip name of the bundle "Audio".
    std::string GetVoiceName(int cn, int vn) const;
};
}  // namespace GameTalkListAsset
