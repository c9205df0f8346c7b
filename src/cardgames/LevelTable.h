#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

// The computer opponents' settings: one row per partner level 1..50, read at level - 1. A partner without heart
// points (level 0) plays with the level-1 row.
namespace CardGame {

inline constexpr int kLevelRows = 50;

template <typename T>
using LevelTable = std::array<T, kLevelRows>;

// A table written as runs of equal values from level 1 upwards; the runs must cover the 50 levels exactly.
template <typename T>
consteval LevelTable<T> LevelRuns(std::initializer_list<std::pair<T, int>> runs) {
    LevelTable<T> table{};
    int row = 0;
    for (auto [value, count] : runs)
        for (int i = 0; i < count; ++i) table.at(row++) = value;
    if (row != kLevelRows) throw "the runs do not cover 50 levels";
    return table;
}

constexpr int LevelRow(int level) {
    return std::clamp(level, 1, kLevelRows) - 1;
}

template <typename T>
constexpr T AtLevel(const LevelTable<T>& table, int level) {
    return table[LevelRow(level)];
}

}  // namespace CardGame

namespace CardGame {

// A game is played in reverse at the levels of its set, and at level 50 when a draw from [0, 100) falls below the
// game's bound; the number is drawn only at level 50.
template <typename Draw>
bool DecideReverse(std::initializer_list<int> levels, int bound, int level, Draw&& draw) {
    if (level == kLevelRows) return draw(0, 100) < bound;
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace CardGame
