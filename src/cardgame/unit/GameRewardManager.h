#pragma once

#include <map>
#include <vector>

#include "cardgame/GameTypes.h"
#include "engine/scene/Component.h"

namespace CardGame {

// The points and heart points that each game pays per result, and the unit's sums.
class GameRewardManager : public engine::Component {
public:
    std::map<GameId, std::map<GameResult, int>> heart;
    std::map<GameId, std::map<GameResult, int>> point;
    GameId currentGame = GameId::BlackJack;
    int totalHeart = 0;
    int totalPoint = 0;
    // Every result added in this unit, in order.
    std::vector<GameResult> results;

    void RegisterRewards(GameId id, int wHeart, int dHeart, int lHeart, int wPoint, int dPoint, int lPoint);
    void SetCurrentGame(GameId id) { currentGame = id; }
    void AddRewards(GameResult result);
    int GetTotalHeart() const { return totalHeart; }
    int GetTotalPoint() const { return totalPoint; }
    // The points one result pays in a game; 0 for a game without a row.
    int PointsFor(GameId id, GameResult result) const;

protected:
    void Awake() override;
};

}  // namespace CardGame
