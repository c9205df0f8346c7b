#pragma once

#include <algorithm>
#include <array>

namespace CardGame {

// A computer opponent's settings, tuned by the partner's level and reverse mode.
class ICardGameEnemyAI {
public:
    virtual ~ICardGameEnemyAI() = default;
    virtual void SetInfo(int level, bool reverse) = 0;
};

inline constexpr int kAILevels = 50;

// One value per partner level 1 to 50, read at level - 1. A partner at level 0 plays with the level-1 row, and a
// level above the table with its last row.
template <typename T>
using LevelTable = std::array<T, kAILevels>;

template <typename T>
const T& LevelEntry(const LevelTable<T>& table, int level) {
    return table[static_cast<std::size_t>(std::clamp(level, 1, kAILevels) - 1)];
}

// Runs of equal values from level 1 upwards, as {value, count} pairs, laid out as a level table; the counts must
// add up to 50.
template <typename T, std::size_t N>
constexpr LevelTable<T> LevelRuns(const std::pair<T, int> (&runs)[N]) {
    LevelTable<T> table{};
    std::size_t at = 0;
    for (const auto& [value, count] : runs)
        for (int k = 0; k < count && at < table.size(); ++k) table[at++] = value;
    return table;
}

// The shape most opponents share: a normal and a reverse table of one kind of value.
template <typename T>
class LevelTableAI : public ICardGameEnemyAI {
public:
    int level = 0;
    bool reverse = false;
    LevelTable<T> normalAIList{};
    LevelTable<T> reverseAIList{};

    void SetInfo(int newLevel, bool newReverse) override {
        level = newLevel;
        reverse = newReverse;
    }

protected:
    LevelTableAI(const LevelTable<T>& normal, const LevelTable<T>& reversed)
        : normalAIList(normal), reverseAIList(reversed) {}
    // The entry of the table that reverse mode chooses, at the level last set.
    const T& Lookup() const { return LevelEntry(reverse ? reverseAIList : normalAIList, level); }
};

}  // namespace CardGame
