/*
 * Holds what phases share at the table: the closing sequence of a game and a way to run routines.
 */
#include "cardgame/RoundPhase.h"

#include "cardgame/table/CardGameUiController.h"
#include "cardgame/unit/GameRewardManager.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace CardGame {

engine::Routine ShowGameResult(CardTable table, std::function<GameResult()> result, std::function<void()> done) {
    co_await engine::WaitSeconds{1};
    // Asked for only after the pause, and once, so the reward and the panel get the same result.
    auto told = result();
    if (table.rewardManager) table.rewardManager->AddRewards(told);
    if (table.uiController) table.uiController->ShowResult(told, std::move(done));
}

void RunOnTable(engine::Routine routine) {
    engine::Engine::current().scenes().active()->startRoutine(std::move(routine));
}

}  // namespace CardGame
