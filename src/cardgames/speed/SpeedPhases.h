#pragma once

#include <memory>
#include <vector>

#include "cardgame/CardGameManager.h"
#include "cardgame/CardGamePhaseManager.h"
#include "cardgames/speed/SpeedPlayer.h"

namespace CardGame::Speed {

using Seats = std::vector<SpeedPlayer*>;

// What the phases share: the table, the seats (0 the user, 1 the partner), the piles and this game's status.
struct SpeedRound {
    CardTable table;
    Seats seats;
    SpeedField* field = nullptr;
    SpeedStatus* status = nullptr;
};

// Red cards to the user's deck, black ones to the partner's, then four cards each into the hand.
class SpeedDistributeCardsPhase : public IPhase {
public:
    explicit SpeedDistributeCardsPhase(SpeedRound& round) : _round(round) {}
    void Init() override;
    void Update() override {}
    bool IsEnd() override { return isEnd; }
    PresidentPhase NextPhase() override { return PresidentPhase::Turne; }
    bool isEnd = false;

private:
    engine::Routine Deal();
    SpeedRound& _round;
};

// Both seats play at once until one is out of cards; when neither can play, both flip a card onto the piles.
class SpeedTurnePhase : public IPhase {
public:
    static constexpr float kBannerTime = 2;
    static constexpr float kStallPause = 2;

    explicit SpeedTurnePhase(SpeedRound& round) : _round(round) {}
    void Init() override;
    void Update() override;
    bool IsEnd() override;
    PresidentPhase NextPhase() override { return PresidentPhase::TruneEnd; }
    bool isPlaying = false;

private:
    void Flip();
    engine::Routine Stall();
    SpeedRound& _round;
};

class SpeedResultPhase : public IPhase {
public:
    explicit SpeedResultPhase(SpeedRound& round) : _round(round) {}
    void Init() override;
    void Update() override {}
    bool IsEnd() override { return isEnd; }
    PresidentPhase NextPhase() override { return PresidentPhase::GameEnd; }
    bool isEnd = false;

private:
    engine::Routine Show();
    SpeedRound& _round;
};

class SpeedPhaseManager : public CardGamePhaseManager {
public:
    explicit SpeedPhaseManager(SpeedRound round);
    const SpeedRound& Round() const { return *_round; }

private:
    std::unique_ptr<SpeedRound> _round;
};

}  // namespace CardGame::Speed
