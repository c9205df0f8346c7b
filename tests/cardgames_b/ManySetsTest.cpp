// Many seeded sets of each game by the random-play harness, with stray taps, across normal and reverse levels:
//   MIRANOWA_PLAY_SETS=1000 build/cardgames_b_tests --gtest_filter='ManySeededSets.*'
// Without the variable these tests are skipped; the games' own tests play a few sets each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "GameTest.h"

namespace gamesb {
namespace {

using namespace CardGame;

struct GameCase {
    GameId game;
    int games;
    double timeLimit;
};

// How a case shows in the test list.
void PrintTo(const GameCase& c, std::ostream* out) {
    *out << "game " << index(c.game);
}

class ManySeededSets : public GameTest, public testing::WithParamInterface<GameCase> {};

TEST_P(ManySeededSets, EndWithEveryCardInOnePlaceAndPayTheirResults) {
    const char* sets = std::getenv("MIRANOWA_PLAY_SETS");
    if (!sets) GTEST_SKIP() << "MIRANOWA_PLAY_SETS is not set";
    int count = std::atoi(sets);
    // Normal and reverse levels of all four games, level 0 and the level-50 draw.
    constexpr int kLevels[]{0, 1, 4, 5, 6, 7, 10, 11, 15, 20, 22, 25, 33, 35, 41, 43, 45, 48, 49, 50};
    auto c = GetParam();
    // MIRANOWA_PLAY_FIRST shifts the seeds, so that the sets can be shared out between several processes.
    const char* first = std::getenv("MIRANOWA_PLAY_FIRST");
    const int from = first ? std::atoi(first) : 0;
    double longest = 0, total = 0;
    for (int k = from; k < from + count; ++k) {
        int level = kLevels[k % std::size(kLevels)];
        auto seed = static_cast<std::uint32_t>(1000 + k);
        auto error = PlaySetWithStrays(index(c.game), level, seed, c.games, c.timeLimit);
        ASSERT_EQ(error, "") << "level " << level << " seed " << seed;
        longest = std::max(longest, lastSetSeconds);
        total += lastSetSeconds;
    }
    std::cout << count << " sets ended; on the table " << total / count << " s each on average, the longest " << longest
              << " s\n";
}

INSTANTIATE_TEST_SUITE_P(Games, ManySeededSets,
                         testing::Values(GameCase{GameId::Speed, 2, 1800}, GameCase{GameId::PigTail, 1, 1800},
                                         GameCase{GameId::MemoryGame, 1, 1800}, GameCase{GameId::PageOne, 2, 400000}),
                         [](const auto& info) { return std::to_string(index(info.param.game)); });

}  // namespace
}  // namespace gamesb
