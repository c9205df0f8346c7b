#pragma once

#include <array>
#include <string_view>

// A playing card is a number from 0 to 53: suit × 13 + place, suits hearts, diamonds, clubs, spades; within a suit
// 2 to 10, J, Q, K, then A. 52 and 53 are the jokers. These read a bare number, with or without a card object.
namespace Card {

inline constexpr int kJokerFirst = 52;
inline constexpr int kDeckWithJokers = 54;
inline constexpr int kDeckPlain = 52;

// The rank by place within a suit, with the jokers' 14 as a fourteenth entry.
inline constexpr std::array<int, 14> kCardNumber{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 14};
inline constexpr std::array<std::string_view, 4> kSuit{"ハート", "ダイア", "クラブ", "スペード"};

inline constexpr bool IsJocker(int card) {
    return card >= kJokerFirst;
}
// 1 for an ace, 11 to 13 for the faces, 14 for a joker.
inline constexpr int Number(int card) {
    return IsJocker(card) ? 14 : kCardNumber[static_cast<std::size_t>(card % 13)];
}
inline constexpr int SuitIndex(int card) {
    return card / 13;
}
inline constexpr std::string_view Suit(int card) {
    return IsJocker(card) ? std::string_view("Jocker") : kSuit[static_cast<std::size_t>(SuitIndex(card))];
}
inline constexpr bool IsRed(int card) {
    return !IsJocker(card) && SuitIndex(card) < 2;
}
inline constexpr bool IsBlack(int card) {
    return !IsJocker(card) && SuitIndex(card) >= 2;
}

}  // namespace Card
