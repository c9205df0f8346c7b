#pragma once

#include <array>
#include <memory>

#include "cardgame/EnemyAI.h"
#include "cardgame/GameTypes.h"
#include "engine/scene/Component.h"

namespace CardGame {

// The table's holder of the seven opponents' settings. The scene data puts one object per game in `enemyAiDic`
// when it builds the table; a game that is not on the table has none.
class CardGameDifficulty : public engine::Component {
public:
    std::array<std::unique_ptr<ICardGameEnemyAI>, kGameKinds> enemyAiDic;
    int level = 0;
    GameId gameId = GameId::BlackJack;
    bool reverse = false;

    void SetInfo(int newLevel, GameId newGameId, bool newReverse);
    // The AI of the game last set; each game's opponents treat it as their own class.
    ICardGameEnemyAI* GetDifficuly() const { return enemyAiDic[static_cast<std::size_t>(index(gameId))].get(); }
    template <typename T>
    T* GetDifficuly() const {
        return dynamic_cast<T*>(GetDifficuly());
    }
};

}  // namespace CardGame
