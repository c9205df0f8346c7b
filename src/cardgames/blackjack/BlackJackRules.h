#pragma once

#include <string>
#include <vector>

#include "cardgame/GameTypes.h"

namespace CardGame::BlackJack {

// Card values by card number - 1 (ace 1, faces 10, joker 10); an ace's optional 10 comes from the scoring.
inline constexpr std::array<int, 14> kCardRank{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10};

struct HandScore {
    int score = 0;
    std::string text;  // "6/16" for an ace counted both ways; "バースト！！" past the target
};

// The score of the card numbers (1 to 14) that count, in hand order: each ace adds 10 more while that keeps the
// score at most `target`.
HandScore ScoreHand(const std::vector<int>& numbers, int target);

// The user's result from both scores: equal or both bust is a draw, one bust loses, else the higher wins.
GameResult Compare(int userScore, int partnerScore, int target);

}  // namespace CardGame::BlackJack
