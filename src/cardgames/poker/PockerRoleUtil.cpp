/*
 * Names and ranks a hand by counting its numbers and suits, and draws up the partner's random
 * exchanges. CheckRole tries the hands from best to worst and returns the first that fits, so the
 * order matters: a full house would also pass as three of a kind or a pair.
 */
#include "cardgames/poker/PockerRoleUtil.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace CardGame::Pocker {

namespace {

std::array<int, 13> numberCounts(std::span<const int> cards) {
    std::array<int, 13> counts{};
    // Number runs from 1 for the ace to 13 for the king, so the ace is counted in slot 0.
    for (int card : cards) ++counts[Number(card) - 1];
    return counts;
}

}  // namespace

PockerRole PockerRoleUtil::CheckRole(std::span<const int> cards) {
    if (IsRoyalFlush(cards)) return {"ロイヤルストレートフラッシュ", 10};
    if (IsStraightFlush(cards)) return {"ストレートフラッシュ", 9};
    if (IsFourCard(cards)) return {"フォーカード", 8};
    if (IsFullHouse(cards)) return {"フルハウス", 7};
    if (IsFlash(cards)) return {"フラッシュ", 6};
    if (IsStraight(cards)) return {"ストレート", 5};
    if (IsThreeCard(cards)) return {"スリーカード", 4};
    if (IsTwoPair(cards)) return {"ツーペア", 3};
    if (IsOnePair(cards)) return {"ワンペア", 2};
    return {"役なし", 1};
}

bool PockerRoleUtil::IsRoyalFlush(std::span<const int> cards) {
    return IsStraightFlush(cards) && std::ranges::all_of(cards, [](int card) {
               // In a five-card straight flush this leaves only 10, J, Q, K, A; a 9 or a 2 fails
               // it.
               const int number = Number(card);
               return number > 9 || number == 1;
           });
}

bool PockerRoleUtil::IsStraightFlush(std::span<const int> cards) {
    return IsFlash(cards) && IsStraight(cards);
}

bool PockerRoleUtil::IsFullHouse(std::span<const int> cards) {
    const auto counts = numberCounts(cards);
    // 7 7 7 4 4 gives one count of three and one of two.
    return std::ranges::count(counts, 3) > 0 && std::ranges::count(counts, 2) > 0;
}

bool PockerRoleUtil::IsFlash(std::span<const int> cards) {
    std::array<int, 4> suits{};
    for (int card : cards) ++suits[SuitIndex(card)];
    // Five of one suit are enough, so a sixth card of another suit does no harm.
    return std::ranges::any_of(suits, [](int count) { return count > 4; });
}

bool PockerRoleUtil::IsStraight(std::span<const int> cards) {
    // The ace counts below the 2 and again above the king.
    std::array<int, 14> counts{};
    for (int card : cards) {
        const int number = Number(card);
        ++counts[number - 1];
        if (number == 1) ++counts[13];
    }
    // Start 0 tests A 2 3 4 5 and start 9 tests 10 J Q K A. Runs do not wrap, so Q K A 2 3 is no
    // straight.
    for (int start = 0; start <= 9; ++start) {
        if (std::all_of(counts.begin() + start, counts.begin() + start + 5, [](int count) { return count > 0; })) {
            return true;
        }
    }
    return false;
}

bool PockerRoleUtil::IsTwoPair(std::span<const int> cards) {
    const auto counts = numberCounts(cards);
    // Two different numbers are needed; four of a kind fills only one slot.
    return std::ranges::count_if(counts, [](int count) { return count >= 2; }) >= 2;
}

bool PockerRoleUtil::IsSameCards(std::span<const int> cards, int num) {
    const auto counts = numberCounts(cards);
    return std::ranges::any_of(counts, [num](int count) { return count >= num; });
}

std::vector<int> enemyDiscards(engine::Random& random) {
    std::vector<int> discards;
    int bound = random.range(0, 5);
    for (int i = 0; i < bound; ++i) {
        // Each draw also resets the loop's limit. Draws of 3, 4, 1 give {4, 1}: the loop stops at
        // i = 2 because the limit is now 1. A first draw of 0 gives no exchange.
        bound = random.range(0, 5);
        discards.push_back(bound);
    }
    return discards;
}

}  // namespace CardGame::Pocker
