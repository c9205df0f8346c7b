/*
 * Judges which plays of President are allowed, records an accepted play on the table and chooses
 * cards for the computer seats. The rule functions keep nothing between calls: what they know of
 * the trick comes in through TableState. A selection passes checkPlayEnable, which joins the
 * strength, suit lock and shape tests; layPlay then stores the play that the next check is
 * measured against. The computer's choices and the trade helpers take cards from the front or the
 * end of the hand, so their results are weakest or strongest cards only when the hand is sorted by
 * handOrderLess.
 */
#include "cardgames/president/PresidentRules.h"

#include <algorithm>
#include <map>

namespace CardGame::PresidentGame {

std::string_view rankText(PresidentRank rank) {
    switch (rank) {
        case PresidentRank::Top: return "大富豪";
        case PresidentRank::Top2: return "富豪";
        case PresidentRank::Bottom: return "大貧民";
        case PresidentRank::Bottom2: return "貧民";
        case PresidentRank::Normal: break;
    }
    // Normal leaves the switch and gets its text here, as would a value outside the enumeration.
    return "平民";
}

PresidentRank rankOfPlace(int place) {
    switch (place) {
        case 1: return PresidentRank::Top;
        case 2: return PresidentRank::Top2;
        case 3: return PresidentRank::Bottom2;
        default: return PresidentRank::Bottom;
    }
}

bool beatsTable(const TableState& table, int card) {
    // An empty table holds −1, whose strength lookup would index the rank table at −2, so this
    // test has to come first.
    if (table.currentFieldNumber < 0) return true;
    // Strict comparison: an equal number never beats the table. An ace on a king wins with 12
    // against 11, but in revolution it loses with 2 against 3.
    return strengthOf(Number(card), table.isRevolution) > strengthOf(table.currentFieldNumber, table.isRevolution);
}

bool sameSuitChecker(std::span<const int> cards, std::span<const int> lastPlayCards, bool isCheckJocker) {
    // Without this exit the inner all_of would be true for an empty last play, and a lead would
    // count as matching.
    if (lastPlayCards.empty()) return false;
    return std::ranges::all_of(cards, [&](int card) {
        if (isCheckJocker && IsJocker(card)) return true;
        return std::ranges::all_of(lastPlayCards, [&](int last) { return SuitIndex(last) == SuitIndex(card); });
    });
}

bool IsCheckNumber(const TableState& table, std::span<const int> cards) {
    return std::ranges::all_of(cards, [&](int card) { return beatsTable(table, card); });
}

bool IsSameNumber(const TableState& table, std::span<const int> cards) {
    if (table.fieldStatus == PresidentStaus::Stairs) return false;
    // Numbers start at 1, so 0 can mean that no plain card has been seen yet. Jokers never set it,
    // which lets a lone joker or a pair of jokers pass.
    int number = 0;
    for (int card : cards) {
        if (IsJocker(card)) continue;
        if (number != 0 && Number(card) != number) return false;
        number = Number(card);
    }
    return true;
}

bool IsCheckStairs(const TableState& table, std::span<const int> cards) {
    // A trick already running as SameNumber cannot turn into stairs; an empty table or a stairs
    // trick goes on to the shape test.
    if (table.fieldStatus == PresidentStaus::SameNumber || cards.size() < 3) return false;
    std::vector<int> numbers;
    int jokers = 0;
    int suit = -1;
    for (int card : cards) {
        if (IsJocker(card)) {
            ++jokers;
            continue;
        }
        if (suit >= 0 && SuitIndex(card) != suit) return false;
        suit = SuitIndex(card);
        numbers.push_back(Number(card));
    }
    // Selected cards arrive in any order, so they are sorted before neighbours are compared. The
    // order is by card number, not by strength.
    std::ranges::sort(numbers);
    int bridges = 0;
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        if (numbers[i] != numbers[i - 1] + 1) ++bridges;
    }
    // With 5, 6, 8 and a joker, only the step from 6 to 8 needs a bridge, so one joker is enough;
    // without it three cards such as 5, 6, 8 are refused.
    return bridges <= jokers;
}

PlayCheck checkPlayEnable(const TableState& table, std::span<const int> selected) {
    const bool empty = table.fieldStatus == PresidentStaus::None;
    if (selected.empty()) return {};
    // A lead may have any size, while an answer must match the count of the last play.
    if (!empty && static_cast<int>(selected.size()) != table.currentFieldCount) return {};
    // Only the spade three beats a lone joker, whatever the lock.
    if (!empty && table.currentFieldCount == 1 && table.currentFieldNumber == kJokerNumber &&
        selected[0] == kSpadeThree) {
        // Returned ahead of the strength test, which the three would fail: its strength is 1, or
        // 13 in revolution, against the joker's 14.
        return {.enable = true, .fieldStatus = table.fieldStatus, .streamEnd = true};
    }
    if (!IsCheckNumber(table, selected)) return {};
    if (table.isLock && !sameSuitChecker(selected, table.lastPlayCards, true)) return {};
    // Same number is tried before stairs, so a single card led on an empty table makes a
    // SameNumber trick.
    if (IsSameNumber(table, selected)) return {.enable = true, .fieldStatus = PresidentStaus::SameNumber};
    if (IsCheckStairs(table, selected)) return {.enable = true, .fieldStatus = PresidentStaus::Stairs};
    return {};
}

bool layPlay(TableState& table, std::span<const int> cards) {
    // The lock has to be worked out before lastPlayCards is overwritten, since it compares the new
    // play with the previous one. Once the table is locked this is false, so the caller is told of
    // a lock only on the play that starts it.
    const bool locks = !table.isLock && sameSuitChecker(cards, table.lastPlayCards, false);
    if (locks) table.isLock = true;
    // The span must not view table.lastPlayCards itself, because assign would then read from the
    // vector it is replacing.
    table.lastPlayCards.assign(cards.begin(), cards.end());
    table.currentFieldNumber = highestNumber(cards);
    table.currentFieldCount = static_cast<int>(cards.size());
    return locks;
}

int highestNumber(std::span<const int> cards) {
    int highest = -1;
    for (int card : cards) highest = std::max(highest, Number(card));
    return highest;
}

bool isFoulFinish(int firstCard, bool revolution) {
    const int number = Number(firstCard);
    // Above 12 are only 13 and 14: the two and the joker normally, the three and the joker in
    // revolution.
    return number == 8 || strengthOf(number, revolution) > 12;
}

bool handOrderLess(int a, int b, const CardRank& rankTable) {
    const int sa = rankTable[static_cast<std::size_t>(Number(a) - 1)];
    const int sb = rankTable[static_cast<std::size_t>(Number(b) - 1)];
    // Equal cards compare as not less, as a sort's comparison requires.
    return sa != sb ? sa < sb : SuitIndex(a) < SuitIndex(b);
}

namespace {

std::map<int, int> numberCounts(std::span<const int> hand) {
    std::map<int, int> counts;
    for (int card : hand) ++counts[Number(card)];
    return counts;
}

std::vector<int> cardsOfNumber(std::span<const int> hand, int number) {
    std::vector<int> cards;
    for (int card : hand) {
        if (Number(card) == number) cards.push_back(card);
    }
    return cards;
}

bool passesLock(const TableState& table, std::span<const int> cards) {
    return !table.isLock || sameSuitChecker(cards, table.lastPlayCards, true);
}

}  // namespace

std::vector<int> ChoiseFreeCards(std::span<const int> hand) {
    if (hand.empty()) return {};
    return cardsOfNumber(hand, Number(hand.front()));
}

std::vector<int> ChoiseSigleNumber(std::span<const int> hand, const TableState& table) {
    const auto counts = numberCounts(hand);
    for (int card : hand) {
        const std::array single{card};
        // Only numbers held once qualify, so a pair is never split to answer a single card; if
        // nothing else beats the table, the seat passes.
        if (counts.at(Number(card)) == 1 && beatsTable(table, card) && passesLock(table, single)) {
            return {card};
        }
    }
    return {};
}

std::vector<int> ChoiseSameNumbers(std::span<const int> hand, const TableState& table) {
    const auto counts = numberCounts(hand);
    for (int card : hand) {
        const int number = Number(card);
        // Testing one card against the table is enough, as the whole group shares its number.
        if (counts.at(number) != table.currentFieldCount || !beatsTable(table, card)) continue;
        auto cards = cardsOfNumber(hand, number);
        if (passesLock(table, cards)) return cards;
    }
    return {};
}

std::vector<int> ChoiseStairs(std::span<const int>, const TableState&) {
    return {};
}

std::vector<int> enemyChoiceCards(std::span<const int> hand, const TableState& table) {
    if (table.fieldStatus == PresidentStaus::None) return ChoiseFreeCards(hand);
    if (table.currentFieldCount == 1) return ChoiseSigleNumber(hand, table);
    if (table.fieldStatus == PresidentStaus::Stairs) return ChoiseStairs(hand, table);
    return ChoiseSameNumbers(hand, table);
}

int tradeCount(PresidentRank rank) {
    switch (rank) {
        case PresidentRank::Top:
        case PresidentRank::Bottom: return 2;
        case PresidentRank::Top2:
        case PresidentRank::Bottom2: return 1;
        case PresidentRank::Normal: break;
    }
    return 0;
}

std::vector<int> bestCards(std::span<const int> hand, PresidentRank rank) {
    if (rank != PresidentRank::Bottom && rank != PresidentRank::Bottom2) return {};
    // Capped at the hand's size, so a short hand gives what it has instead of stepping before its
    // beginning.
    const auto count = std::min<std::size_t>(tradeCount(rank), hand.size());
    return {hand.end() - static_cast<std::ptrdiff_t>(count), hand.end()};
}

std::vector<int> enemyTradeCards(std::span<const int> hand, PresidentRank rank) {
    if (rank == PresidentRank::Top || rank == PresidentRank::Top2) {
        const auto count = std::min<std::size_t>(tradeCount(rank), hand.size());
        // The front of a sorted hand is its weak end: Top gives the first two cards, Top2 the
        // first one.
        return {hand.begin(), hand.begin() + static_cast<std::ptrdiff_t>(count)};
    }
    return bestCards(hand, rank);
}

}  // namespace CardGame::PresidentGame

namespace CardGame {

using PresidentGame::PresidentReversePattern;

void PresidentAI::SetInfo(int level_, bool reverse_) {
    level = level_;
    reverse = reverse_;
}

PresidentReversePattern PresidentAI::GetPattern() const {
    // The level matters only in reverse mode. There the table's first run covers levels 1 to 7, so
    // level 8 is the first to get Pattern2.
    if (!reverse) return PresidentReversePattern::None;
    return LevelEntry(reverseAIList, level);
}

}  // namespace CardGame
