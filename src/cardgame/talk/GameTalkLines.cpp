#include "cardgame/talk/GameTalkLines.h"

#include <array>

#include "cardgame/table/CardGameCharacterUi.h"

namespace CardGame {

namespace {

using Lines = std::array<std::string_view, kTalkKinds>;

// Each character's lines by kind 1 to 21: Happy_1, Happy_2, Short, Tactics, Worry, Action, Thinking, Agitate,
// FreeWord, Turne, Win, Lose, Draw, FreeTalk_1, FreeTalk_2, pageOne, DeclarePageOne_S/M/L, Wind, Reverse. The words
// are those of the [CardGameTalkData] section of each man's file in content/cast; a test holds the two together.
constexpr std::array<Lines, kCharacters> kLines{{
#include "cardgame/talk/GameTalkLines.inc"
}};

}  // namespace

std::string_view GameTalkLine(int characterId, TalkId id) {
    int kind = static_cast<int>(id);
    if (characterId < 0 || characterId >= kCharacters || kind < 1 || kind > kTalkKinds) return {};
    return kLines[static_cast<std::size_t>(characterId)][static_cast<std::size_t>(kind - 1)];
}

}  // namespace CardGame
