#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "cardgame/EnemyAI.h"
#include "cardgame/cards/Card.h"

// President's rules over bare card numbers (0..53, hearts, diamonds, clubs, spades, then the two jokers): what a
// card is worth, what a play may be, what it does to the table, and how the computer seats choose. The seats and
// phases apply them to card objects.
namespace CardGame::PresidentGame {

// Kind of the current trick.
enum class PresidentStaus { None = 0, SameNumber = 1, Stairs = 2 };

// A seat's title.
enum class PresidentRank { Normal = 0, Top = 1, Top2 = 2, Bottom = 3, Bottom2 = 4 };

constexpr int kSeatCount = 4;
constexpr int kJokerNumber = 14;
constexpr int kSpadeThree = 40;

// Strength by card number − 1: 3 is the weakest, then up to K, A, 2 and the joker; in revolution 2 is the weakest
// and 3 the strongest below the joker.
using CardRank = std::array<int, 14>;
constexpr CardRank kNormalCardRank{12, 13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14};
constexpr CardRank kRevolutionCardRank{2, 1, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 14};

using Card::IsJocker;
using Card::Number;
using Card::SuitIndex;

constexpr const CardRank& cardRank(bool revolution) {
    return revolution ? kRevolutionCardRank : kNormalCardRank;
}
constexpr int strengthOf(int number, bool revolution) {
    return cardRank(revolution)[number - 1];
}

std::string_view rankText(PresidentRank rank);
// Place 1 is the top title, 2 the second, 3 the second from the bottom, any other the bottom.
PresidentRank rankOfPlace(int place);

// The table as the rules read it: the pile's last play and the status's flags.
struct TableState {
    PresidentStaus fieldStatus = PresidentStaus::None;
    int currentFieldCount = 0;
    int currentFieldNumber = -1;  // highest number of the last play, −1 on an empty table
    std::vector<int> lastPlayCards;
    bool isRevolution = false;
    bool isLock = false;
};

// A card beats the table when it is stronger than the table's top number (on an empty table, always).
bool beatsTable(const TableState& table, int card);
// Every card has the suit of every card of the last play; with `isCheckJocker` a joker passes. False on an empty
// last play, so a lead never locks.
bool sameSuitChecker(std::span<const int> cards, std::span<const int> lastPlayCards, bool isCheckJocker);

bool IsCheckNumber(const TableState& table, std::span<const int> cards);
bool IsSameNumber(const TableState& table, std::span<const int> cards);
// One suit, at least three cards, and every step between neighbours that is not +1 bridged by a joker of its own.
bool IsCheckStairs(const TableState& table, std::span<const int> cards);

struct PlayCheck {
    bool enable = false;
    PresidentStaus fieldStatus = PresidentStaus::None;  // the trick's kind once the play is laid
    bool streamEnd = false;                             // the spade three on a lone joker
};
// Whether a selection may be laid on the table, and what it makes of the trick.
PlayCheck checkPlayEnable(const TableState& table, std::span<const int> selected);

// Lays a play on the table; true when it starts a suit lock.
bool layPlay(TableState& table, std::span<const int> cards);

int highestNumber(std::span<const int> cards);
// Going out with a two, a joker or an eight (a three, a joker or an eight in revolution) is foul.
bool isFoulFinish(int firstCard, bool revolution);
// Any play of exactly four cards turns the order over.
constexpr bool isRevolutionPlay(std::span<const int> cards) {
    return cards.size() == 4;
}
constexpr bool isEightCut(const TableState& table) {
    return table.currentFieldNumber == 8;
}

// Hand order: ascending strength by the rank table, then suit.
bool handOrderLess(int a, int b, const CardRank& rankTable);

// The computer seats' plays, walking the hand in its order: the lead takes the first card with every card of its
// number; on a single card the first single it holds that beats it; on a group the first number held exactly as
// many times that beats it; never on a stairs. Empty means pass.
std::vector<int> ChoiseFreeCards(std::span<const int> hand);
std::vector<int> ChoiseSigleNumber(std::span<const int> hand, const TableState& table);
std::vector<int> ChoiseSameNumbers(std::span<const int> hand, const TableState& table);
std::vector<int> ChoiseStairs(std::span<const int> hand, const TableState& table);
std::vector<int> enemyChoiceCards(std::span<const int> hand, const TableState& table);

// What the lower titles must hand over: the strongest cards, which are the last in a sorted hand.
std::vector<int> bestCards(std::span<const int> hand, PresidentRank rank);
// A computer seat's trade: the higher titles give their weakest cards.
std::vector<int> enemyTradeCards(std::span<const int> hand, PresidentRank rank);
// How many cards a title gives in the trade.
int tradeCount(PresidentRank rank);

// A trick ends once every seat but one is out or has passed.
constexpr bool isStreamOver(int doneSeats, int passedSeats) {
    return doneSeats + passedSeats >= kSeatCount - 1;
}

// Rigged deals of reverse mode: the seat at index 2 is given the pattern's cards first (see `DeckView::ReverseCards`,
// which takes the pattern's number).
enum class PresidentReversePattern { None = 0, Pattern1, Pattern2, Pattern3, Pattern4, Pattern5, Pattern6 };

// The rigged deal by partner level − 1, as runs of levels from level 1 upwards.
inline constexpr std::pair<PresidentReversePattern, int> kReverseRuns[]{
    {PresidentReversePattern::Pattern1, 7},  {PresidentReversePattern::Pattern2, 11},
    {PresidentReversePattern::Pattern3, 9},  {PresidentReversePattern::Pattern4, 9},
    {PresidentReversePattern::Pattern5, 10}, {PresidentReversePattern::Pattern6, 4},
};
inline constexpr CardGame::LevelTable<PresidentReversePattern> kReverseAIList = CardGame::LevelRuns(kReverseRuns);

}  // namespace CardGame::PresidentGame

namespace CardGame {

// President's difficulty: in reverse mode it picks the rigged deal; the level has no other effect.
class PresidentAI : public ICardGameEnemyAI {
public:
    void SetInfo(int level, bool reverse) override;
    PresidentGame::PresidentReversePattern GetPattern() const;

    int level = 1;
    bool reverse = false;
    const LevelTable<PresidentGame::PresidentReversePattern>& reverseAIList = PresidentGame::kReverseAIList;
};

}  // namespace CardGame
