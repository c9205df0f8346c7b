#pragma once

#include <memory>
#include <vector>

#include "cardgame/CardGameManager.h"
#include "cardgame/CardGamePhaseManager.h"
#include "cardgame/IPhase.h"
#include "cardgames/president/PresidentField.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace CardGame::PresidentGame {

class PresidentGameStatus;
class PresidentPlayer;

// What President's phases work on: the game's status, the four seats, the pile and the table's parts, and the
// component whose routines the phases run.
struct PresidentTable {
    std::shared_ptr<PresidentGameStatus> gameStatus;
    std::vector<engine::Ref<PresidentPlayer>> gamePlayers;
    engine::Ref<PresidentField> field;
    CardTable parts;
    engine::Ref<engine::Component> runner;

    PresidentPlayer* Seat(int index) const;
    PresidentPlayer* TurnSeat() const;
};

// The shared part of President's phases: the end flag, the next phase, and timed steps that stop with the phase.
class PresidentPhaseBase : public IPhase {
public:
    explicit PresidentPhaseBase(const PresidentTable& table, PresidentPhase next) : table(table), nextPhase(next) {}
    ~PresidentPhaseBase() override;

    void Update() override {}
    bool IsEnd() override { return isEnd; }
    PresidentPhase NextPhase() override { return nextPhase; }

protected:
    // Shows a table message; `then` runs at its end unless the phase has gone.
    void Message(const std::string& text, float seconds, std::function<void()> then);
    void Run(engine::Routine routine);
    // The action, to be run later, that does nothing once the phase has gone.
    std::function<void()> WhileAlive(std::function<void()> action) const;

    const PresidentTable& table;
    PresidentPhase nextPhase;
    bool isEnd = false;

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::vector<engine::RoutineId> _routines;
};

class DistributeCardsPhase : public PresidentPhaseBase {
public:
    explicit DistributeCardsPhase(const PresidentTable& table)
        : PresidentPhaseBase(table, PresidentPhase::TradeCards) {}
    void Init() override;

private:
    // The rigged deal of reverse mode, by the President opponent's level; none outside it.
    PresidentGame::PresidentReversePattern ReversePattern() const;
};

class TradeCardsPhase : public PresidentPhaseBase {
public:
    explicit TradeCardsPhase(const PresidentTable& table) : PresidentPhaseBase(table, PresidentPhase::PrepareStream) {}
    void Init() override { isEnd = false; }
    void Update() override;
    // True once the trade is done or there is none to make.
    bool CardTrade();
};

class PrepareStreamPhase : public PresidentPhaseBase {
public:
    explicit PrepareStreamPhase(const PresidentTable& table)
        : PresidentPhaseBase(table, PresidentPhase::PrepareTurne) {}
    void Init() override;
};

class PrepareTurnePhase : public PresidentPhaseBase {
public:
    explicit PrepareTurnePhase(const PresidentTable& table) : PresidentPhaseBase(table, PresidentPhase::PrepareTurne) {}
    void Init() override;
};

class TurnePhase : public PresidentPhaseBase {
public:
    explicit TurnePhase(const PresidentTable& table) : PresidentPhaseBase(table, PresidentPhase::TruneEnd) {}
    void Init() override;
    void Update() override;
    bool CheckPlayEight() const;

private:
    // Lays the play and applies its effects in order; the one place that ends the turn once a play is made.
    engine::Routine Play(engine::Ref<PresidentPlayer> seat, CardList cards);
    bool stopFlag = false;
};

class TurneEndPhase : public PresidentPhaseBase {
public:
    explicit TurneEndPhase(const PresidentTable& table) : PresidentPhaseBase(table, PresidentPhase::PrepareTurne) {}
    void Init() override;
};

class StreamEndPhase : public PresidentPhaseBase {
public:
    explicit StreamEndPhase(const PresidentTable& table) : PresidentPhaseBase(table, PresidentPhase::PrepareStream) {}
    void Init() override;
};

class PresidentResultPhase : public PresidentPhaseBase {
public:
    explicit PresidentResultPhase(const PresidentTable& table) : PresidentPhaseBase(table, PresidentPhase::GameEnd) {}
    void Init() override;

private:
    engine::Routine ShowResult();
};

// President's phase table; it holds the references its phases work on.
class PresidentPhaseManager : public CardGamePhaseManager {
public:
    explicit PresidentPhaseManager(PresidentTable table);
    // The phases go first: they refer to the table held here.
    ~PresidentPhaseManager() override { phaseList.clear(); }

private:
    PresidentTable _table;
};

}  // namespace CardGame::PresidentGame
