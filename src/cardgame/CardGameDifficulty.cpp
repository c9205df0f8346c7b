/*
 * Tunes the chosen game's AI; gameId is stored first because the AI lookup indexes by it.
 */
#include "cardgame/CardGameDifficulty.h"

namespace CardGame {

void CardGameDifficulty::SetInfo(int newLevel, GameId newGameId, bool newReverse) {
    level = newLevel;
    gameId = newGameId;
    reverse = newReverse;
    if (auto* ai = GetDifficuly()) ai->SetInfo(level, reverse);
}

}  // namespace CardGame
