#pragma once

#include <array>
#include <string_view>

// Card numbers 0..53: the suit is the number divided by 13 (hearts, diamonds, clubs, spades), the rank comes from
// the number modulo 13 through 2..13 then 1; 52 and 53 are the jokers.
namespace CardGame::Cards {

inline constexpr std::array<int, 14> kRanks{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 14};

constexpr bool IsJocker(int card) {
    return card > 51;
}
constexpr int Number(int card) {
    return IsJocker(card) ? 14 : kRanks[card % 13];
}
constexpr int SuitIndex(int card) {
    return card / 13;
}
constexpr bool IsRed(int card) {
    return !IsJocker(card) && SuitIndex(card) < 2;
}
constexpr bool IsBlack(int card) {
    return !IsJocker(card) && SuitIndex(card) >= 2;
}

}  // namespace CardGame::Cards
