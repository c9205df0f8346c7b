/*
 * Fills two tables of payouts, heart points and points, and sums what each reported result pays.
 * Both are keyed by game, then by result, and the sums follow whichever game is current when the
 * result comes in, so SetCurrentGame has to precede AddRewards.
 */
#include "cardgame/unit/GameRewardManager.h"

namespace CardGame {

void GameRewardManager::Awake() {
    RegisterRewards(GameId::MemoryGame, 1, 1, 1, 20, 10, 0);
    RegisterRewards(GameId::BlackJack, 1, 1, 1, 4, 2, 0);
    RegisterRewards(GameId::PageOne, 1, 1, 1, 10, 5, 0);
    RegisterRewards(GameId::Pocker, 1, 1, 1, 4, 2, 0);
    RegisterRewards(GameId::Speed, 1, 1, 1, 4, 2, 0);
    RegisterRewards(GameId::PigTail, 1, 1, 1, 10, 5, 0);
    RegisterRewards(GameId::President, 1, 1, 1, 10, 5, 0);
}

void GameRewardManager::RegisterRewards(GameId id, int wHeart, int dHeart, int lHeart, int wPoint, int dPoint,
                                        int lPoint) {
    heart[id] = {{GameResult::Win, wHeart}, {GameResult::Draw, dHeart}, {GameResult::Lose, lHeart}};
    point[id] = {{GameResult::Win, wPoint}, {GameResult::Draw, dPoint}, {GameResult::Lose, lPoint}};
}

int GameRewardManager::PointsFor(GameId id, GameResult result) const {
    auto row = point.find(id);
    if (row == point.end()) return 0;
    auto it = row->second.find(result);
    return it == row->second.end() ? 0 : it->second;
}

// For BlackJack a win adds 4 points and 1 heart point, a loss 0 and 1; a game without a row still
// enters the results but adds nothing.
void GameRewardManager::AddRewards(GameResult result) {
    results.push_back(result);
    totalPoint += PointsFor(currentGame, result);
    if (auto row = heart.find(currentGame); row != heart.end())
        if (auto it = row->second.find(result); it != row->second.end()) totalHeart += it->second;
}

}  // namespace CardGame
