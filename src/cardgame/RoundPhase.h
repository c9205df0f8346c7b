#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "cardgame/CardGameManager.h"
#include "cardgame/CardGamePhaseManager.h"
#include "cardgame/GameTypes.h"
#include "cardgame/IPhase.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace CardGame {

// A phase of a game whose phases share one record of the game (the table, the seats, the status): it ends when
// it sets `isEnd`, and does nothing per frame unless it says otherwise.
template <typename Round>
class RoundPhase : public IPhase {
public:
    explicit RoundPhase(Round& round) : _round(round) {}
    void Update() override {}
    bool IsEnd() override { return isEnd; }
    bool isEnd = false;

protected:
    Round& _round;
};

// The phase table that owns the record its phases share.
template <typename Round>
class RoundPhaseManager : public CardGamePhaseManager {
public:
    explicit RoundPhaseManager(Round round) : _round(std::make_unique<Round>(std::move(round))) {}

protected:
    std::unique_ptr<Round> _round;
};

// The seats that are there, in seat order.
template <typename Seat>
std::vector<Seat*> SeatsOf(const std::vector<engine::Ref<Seat>>& players) {
    std::vector<Seat*> seats;
    for (auto& seat : players)
        if (seat) seats.push_back(seat.get());
    return seats;
}

// The end of a game: a second's pause, then the result is told, its reward added and the result panel shown;
// `done` runs when the panel is closed.
engine::Routine ShowGameResult(CardTable table, std::function<GameResult()> result, std::function<void()> done);

// Runs a routine on the table scene's own runner, for phases, which are no components.
void RunOnTable(engine::Routine routine);

}  // namespace CardGame
