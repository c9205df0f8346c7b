/*
 * Builds a table of the characters' lines, then shows and voices the partner's line of a requested
 * kind. Awake fills the table by character id. `characterId` must be set to the partner's before
 * Talk, which looks the line up and sends its words to `ikemenUi` and its clip name to
 * `soundManager`.
 */
#include "cardgame/talk/CardGameTalkManager.h"

#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/table/CardGameSoundManager.h"
#include "cardgame/talk/GameTalkLines.h"
#include "engine/base/Format.h"

namespace CardGame {

// Win for character 3 gives "voice_chr03_33". A kind without a number returns an empty name, and
// Talk then plays no voice.
std::string TalkVoiceName(int characterId, TalkId id) {
    int number = 0;
    switch (id) {
        case TalkId::Win: number = 33; break;
        case TalkId::Lose: number = 34; break;
        case TalkId::DeclarePageOne_S: number = 35; break;
        case TalkId::DeclarePageOne_M: number = 36; break;
        case TalkId::DeclarePageOne_L: number = 37; break;
        default: return {};
    }
    return engine::format("voice_chr{:02}_{}", characterId, number);
}

void CardGameTalkManager::Awake() {
    RegisterTalk();
}

void CardGameTalkManager::RegisterTalk() {
    // Clearing first lets this run again without shifting the character ids, which are the list's
    // indexes.
    talkList.clear();
    for (int character = 0; character < kCharacters; ++character) {
        std::map<TalkId, CardGameTalkData> lines;
        // Kind 0 is TalkId::None and gets no entry, so looking it up yields the empty line.
        for (int kind = 1; kind <= kTalkKinds; ++kind) {
            auto id = static_cast<TalkId>(kind);
            lines[id] = {std::string(GameTalkLine(character, id)), TalkVoiceName(character, id), FaceId::None};
        }
        talkList.push_back(std::move(lines));
    }
}

CardGameTalkData CardGameTalkManager::GetTlakData(TalkId id) const {
    if (characterId < 0 || characterId >= static_cast<int>(talkList.size())) return {};
    const auto& lines = talkList[static_cast<std::size_t>(characterId)];
    auto it = lines.find(id);
    return it == lines.end() ? CardGameTalkData{} : it->second;
}

void CardGameTalkManager::Talk(TalkId id, bool priority) {
    auto entry = GetTlakData(id);
    if (ikemenUi) ikemenUi->ShowTalkObject(entry.message, kShowTime, priority);
    if (!entry.voicePath.empty() && soundManager) soundManager->PlayVoice(entry.voicePath);
}

}  // namespace CardGame
