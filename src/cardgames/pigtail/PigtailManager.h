#pragma once

#include <memory>
#include <vector>

#include "cardgame/CardGameManager.h"
#include "cardgame/CardGamePhaseManager.h"
#include "cardgame/RoundPhase.h"
#include "cardgame/play/RandomPlay.h"
#include "cardgames/pigtail/PigtailPlayer.h"

namespace CardGame::Pigtail {

using Seats = std::vector<PigtailPlayer*>;

// What the phases share: the table, the three seats (0 the user), the circle and pile, and this game's status.
struct PigtailRound {
    CardTable table;
    Seats seats;
    PigtailField* field = nullptr;
    PigtailStatus* status = nullptr;
    CirclePath path;
};

// The 24 cards of ranks 2 to 7 spread face down round the pile.
class PigtailDisributeCardPhase : public RoundPhase<PigtailRound> {
public:
    using RoundPhase::RoundPhase;
    void Init() override;
    PresidentPhase NextPhase() override { return PresidentPhase::Turne; }
};

// One play a turn, seat after seat, until the circle is empty.
class PigtailTurnePhase : public RoundPhase<PigtailRound> {
public:
    using RoundPhase::RoundPhase;
    void Init() override;
    void Update() override;
    PresidentPhase NextPhase() override { return PresidentPhase::TruneEnd; }
    bool IsFinished() const { return _round.field->GetFieldCardNum() == 0; }

private:
};

class PigtailResultPhase : public RoundPhase<PigtailRound> {
public:
    using RoundPhase::RoundPhase;
    void Init() override;
    PresidentPhase NextPhase() override { return PresidentPhase::GameEnd; }
};

class PigtailPhaseManager : public RoundPhaseManager<PigtailRound> {
public:
    explicit PigtailPhaseManager(PigtailRound round);
};

// Pigtail with the partner and a second character: one card a turn from the circle or the hand; a card of the pile
// top's suit or number takes the pile. Whoever holds the most cards when the circle is empty loses.
class PigtailManager : public CardGameManager, public IRandomPlayable {
public:
    std::vector<engine::Ref<PigtailPlayer>> gamePlayers;  // the user, the partner, the second character
    engine::Ref<PigtailField> field;
    std::unique_ptr<PigtailStatus> gameStatus;
    CirclePath circlePath;

    GameId GetGameId() const override { return GameId::PigTail; }
    PigtailPhaseManager* Phases() const { return static_cast<PigtailPhaseManager*>(phaseManager.get()); }
    Seats SeatList() const;

    std::vector<engine::Object*> LegalTaps() override;
    std::vector<CardPlace> CardPlaces() override;
    int CardsInPlay() override;

protected:
    void InitializeGame() override;
    void ResetForGame(int gameCount) override;
};

}  // namespace CardGame::Pigtail
