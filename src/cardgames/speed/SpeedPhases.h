#pragma once

#include <memory>
#include <vector>

#include "cardgame/CardGameManager.h"
#include "cardgame/CardGamePhaseManager.h"
#include "cardgame/RoundPhase.h"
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
class SpeedDistributeCardsPhase : public RoundPhase<SpeedRound> {
public:
    using RoundPhase::RoundPhase;
    void Init() override;
    PresidentPhase NextPhase() override { return PresidentPhase::Turne; }

private:
    engine::Routine Deal();
};

// Both seats play at once until one is out of cards; when neither can play, both flip a card onto the piles.
class SpeedTurnePhase : public RoundPhase<SpeedRound> {
public:
    static constexpr float kBannerTime = 2;
    static constexpr float kStallPause = 2;

    using RoundPhase::RoundPhase;
    void Init() override;
    void Update() override;
    bool IsEnd() override;
    PresidentPhase NextPhase() override { return PresidentPhase::TruneEnd; }
    bool isPlaying = false;

private:
    void Flip();
    engine::Routine Stall();
};

class SpeedResultPhase : public RoundPhase<SpeedRound> {
public:
    using RoundPhase::RoundPhase;
    void Init() override;
    PresidentPhase NextPhase() override { return PresidentPhase::GameEnd; }
};

class SpeedPhaseManager : public RoundPhaseManager<SpeedRound> {
public:
    explicit SpeedPhaseManager(SpeedRound round);
};

}  // namespace CardGame::Speed
