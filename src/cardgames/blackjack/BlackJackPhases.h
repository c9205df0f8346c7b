#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "cardgame/CardGameManager.h"
#include "cardgame/CardGamePhaseManager.h"
#include "cardgames/blackjack/BlackJackPlayer.h"

namespace CardGame::BlackJack {

using Seats = std::vector<BlackJackPlayer*>;

// What the phases share: the table, the seats and this game's status.
struct BlackJackRound {
    CardTable table;
    Seats seats;
    BlackJackGameStatus* status = nullptr;
};

// A fresh deck, one card each, and the target drawn and announced.
class DistributeCardsPhase : public IPhase {
public:
    explicit DistributeCardsPhase(BlackJackRound& round) : _round(round) {}
    void Init() override;
    void Update() override {}
    bool IsEnd() override { return isEnd; }
    PresidentPhase NextPhase() override { return PresidentPhase::Turne; }
    bool isEnd = false;

private:
    BlackJackRound& _round;
};

// One seat's turn, until it stands or passes the target.
class TurnePhase : public IPhase {
public:
    explicit TurnePhase(BlackJackRound& round) : _round(round) {}
    void Init() override;
    void Update() override;
    bool IsEnd() override { return isEnd; }
    PresidentPhase NextPhase() override { return PresidentPhase::TruneEnd; }
    bool isEnd = false;

private:
    BlackJackRound& _round;
};

// Hands the turn on, or goes to the result when every seat has finished.
class TurneEndPhase : public IPhase {
public:
    explicit TurneEndPhase(BlackJackRound& round) : _round(round) {}
    void Init() override;
    void Update() override {}
    bool IsEnd() override { return isEnd; }
    PresidentPhase NextPhase() override { return nextPhase; }
    bool isEnd = false;
    PresidentPhase nextPhase = PresidentPhase::Turne;

private:
    BlackJackRound& _round;
};

// Every hand turned up, the whole hands compared, the reward added and the result shown.
class ResultPhase : public IPhase {
public:
    explicit ResultPhase(BlackJackRound& round) : _round(round) {}
    void Init() override;
    void Update() override {}
    bool IsEnd() override { return isEnd; }
    PresidentPhase NextPhase() override { return PresidentPhase::GameEnd; }
    bool isEnd = false;
    // The result of this game, once compared.
    std::optional<GameResult> result;

private:
    engine::Routine Reveal();
    BlackJackRound& _round;
};

class BlackJackPhaseManager : public CardGamePhaseManager {
public:
    explicit BlackJackPhaseManager(BlackJackRound round);
    const BlackJackRound& Round() const { return *_round; }

private:
    std::unique_ptr<BlackJackRound> _round;
};

}  // namespace CardGame::BlackJack
