#pragma once

#include <map>
#include <memory>

#include "cardgame/IPhase.h"

namespace CardGame {

// The phase table that every game's `<Game>PhaseManager` derives: its constructor registers one phase object per
// phase id the game uses. `Update` asks the current phase whether it has ended before stepping it, so a phase never
// gets `Update` in the frame it is entered.
class CardGamePhaseManager {
public:
    virtual ~CardGamePhaseManager() = default;

    void RegisterPhase(PresidentPhase phaseID, std::unique_ptr<IPhase> phase);
    // Enters the phase: `Init` runs unless it is None or GameEnd. An id that was never registered is an engine
    // error and leaves the table idling in it.
    void ChangePhase(PresidentPhase phase);
    void Update();
    PresidentPhase GetCurrentPhase() const { return currentPhase; }
    bool IsFinish() const { return currentPhase == PresidentPhase::GameEnd; }
    IPhase* GetPhase(PresidentPhase phase) const;

protected:
    std::map<PresidentPhase, std::unique_ptr<IPhase>> phaseList;
    PresidentPhase currentPhase = PresidentPhase::None;
};

}  // namespace CardGame
