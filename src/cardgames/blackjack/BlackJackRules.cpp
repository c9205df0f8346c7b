/*
 * Scores a hand and settles a game, as pure functions of the numbers and scores passed in.
 */
#include "cardgames/blackjack/BlackJackRules.h"

namespace CardGame::BlackJack {

HandScore ScoreHand(const std::vector<int>& numbers, int target) {
    HandScore result;
    int aces = 0;
    for (int number : numbers) {
        if (number == 1) ++aces;
        if (number >= 1 && number <= 14) result.score += kCardRank[static_cast<std::size_t>(number - 1)];
    }
    result.text = std::to_string(result.score);
    // The aces rise only after every card is counted at its low value. Ace, ace and 9 at target
    // 21: 11 becomes 21, the second ace stays at 1, and the text is "11/21".
    for (int i = 0; i < aces; ++i)
        if (result.score <= target - 10) {
            result.score += 10;
            result.text += "/" + std::to_string(result.score);
        }
    if (result.score > target) result.text = "バースト！！";
    return result;
}

GameResult Compare(int userScore, int partnerScore, int target) {
    bool userBust = userScore > target;
    bool partnerBust = partnerScore > target;
    // Both bust is settled first, so 25 against 30 at target 21 is a draw, not a loss.
    if (userScore == partnerScore || (userBust && partnerBust)) return GameResult::Draw;
    if (userBust) return GameResult::Lose;
    if (partnerBust) return GameResult::Win;
    return userScore > partnerScore ? GameResult::Win : GameResult::Lose;
}

}  // namespace CardGame::BlackJack
