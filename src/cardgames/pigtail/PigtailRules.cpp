/*
 * Answers Pigtail's questions from card numbers alone, holding no state; ChooseCard rests on
 * Matches, since a card that matches the pile's top is one to avoid.
 */
#include "cardgames/pigtail/PigtailRules.h"

#include <algorithm>

#include "cardgame/cards/Card.h"

namespace CardGame::Pigtail {

bool Matches(int card, int trashTop) {
    if (trashTop < 0) return false;
    return Card::SuitIndex(card) == Card::SuitIndex(trashTop) || Card::Number(card) == Card::Number(trashTop);
}

Choice ChooseCard(std::span<const int> hand, std::span<const int> circle, int trashTop, bool canPeek, int peekPercent,
                  engine::Random& random) {
    // On an empty pile Matches is false for any card, so the first hand card is played.
    for (int card : hand)
        if (!Matches(card, trashTop)) return {card, true};
    if (canPeek && random.range(0, 100) < peekPercent) {
        for (int i = 0; i < kPeekTries; ++i) {
            int card = circle[random.range(0, static_cast<int>(circle.size()))];
            if (!Matches(card, trashTop)) return {card, false};
        }
    }
    return {circle.back(), false};
}

bool UserWins(std::span<const int> handSizes) {
    // Entry 0 is the user's own size and must exist; {3, 5} wins, {5, 5} does not.
    return std::any_of(handSizes.begin() + 1, handSizes.end(), [&](int size) { return size > handSizes[0]; });
}

}  // namespace CardGame::Pigtail
