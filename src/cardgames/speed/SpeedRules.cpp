/*
 * Pure functions over card numbers that decide what fits where; the taps, the partner's choice and
 * the stall check all rest on Fits.
 */
#include "cardgames/speed/SpeedRules.h"

#include <cstdlib>

#include "cardgame/cards/Card.h"

namespace CardGame::Speed {

bool CanPlayCard(int num, int num2) {
    if ((num == 1 && num2 == 13) || (num == 13 && num2 == 1)) return true;
    return std::abs(num - num2) == 1;
}

bool Fits(int card, int top) {
    if (card < 0 || top < 0) return false;
    return CanPlayCard(Card::Number(card), Card::Number(top));
}

std::optional<bool> PileFor(int card, int rightTop, int leftTop) {
    if (Fits(card, rightTop)) return false;
    if (Fits(card, leftTop)) return true;
    return std::nullopt;
}

std::optional<Play> ChoosePlay(const Slots& slots, int rightTop, int leftTop) {
    // The pile is the outer loop: with ranks 5 and 9 in hand, 10 on the right and 4 on the left,
    // slot 1 goes right although slot 0 fits left.
    for (bool isLeft : {false, true})
        for (int slot = 0; slot < kHandSlots; ++slot)
            if (Fits(slots[slot], isLeft ? leftTop : rightTop)) return Play{slot, isLeft};
    return std::nullopt;
}

bool CanPlay(const Slots& slots, int rightTop, int leftTop) {
    return ChoosePlay(slots, rightTop, leftTop).has_value();
}

}  // namespace CardGame::Speed
