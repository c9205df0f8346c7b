/*
 * Works on bare card numbers and keeps no state: a rank comparison settles the trick, and one suit
 * test decides playing, drawing and the partner's choice.
 */
#include "cardgames/pageone/PageOneRules.h"

#include <algorithm>

#include "cardgame/cards/Card.h"

namespace CardGame::PageOne {

int CardRank(int card) {
    int number = Card::Number(card);
    return number == 1 ? 13 : number - 1;
}

// Suits are not compared, so both cards must be of one suit; an ace beats a king by 13 to 12.
int TrickWinner(int userCard, int partnerCard) {
    return CardRank(userCard) <= CardRank(partnerCard) ? 1 : 0;
}

bool CanPlay(int card, int leadCard) {
    return leadCard < 0 || Card::SuitIndex(card) == Card::SuitIndex(leadCard);
}

bool CanDraw(std::span<const int> hand, int leadCard) {
    if (leadCard < 0) return false;
    return std::none_of(hand.begin(), hand.end(), [&](int card) { return CanPlay(card, leadCard); });
}

std::optional<int> ChooseCard(std::span<const int> hand, int leadCard) {
    for (auto it = hand.rbegin(); it != hand.rend(); ++it)
        if (CanPlay(*it, leadCard)) return *it;
    return std::nullopt;
}

}  // namespace CardGame::PageOne
