/*
 * Drives a game through phase objects keyed by id: each Update either steps the current phase or,
 * once that has ended, enters the one it names next.
 */
#include "cardgame/CardGamePhaseManager.h"

#include "engine/base/Log.h"

namespace CardGame {

void CardGamePhaseManager::RegisterPhase(PresidentPhase phaseID, std::unique_ptr<IPhase> phase) {
    phaseList[phaseID] = std::move(phase);
}

IPhase* CardGamePhaseManager::GetPhase(PresidentPhase phase) const {
    auto it = phaseList.find(phase);
    return it == phaseList.end() ? nullptr : it->second.get();
}

void CardGamePhaseManager::ChangePhase(PresidentPhase phase) {
    // Set before Init, so Init already sees the new phase, and a ChangePhase made inside Init
    // keeps its own choice.
    currentPhase = phase;
    if (phase == PresidentPhase::None || phase == PresidentPhase::GameEnd) return;
    if (auto* entered = GetPhase(phase))
        entered->Init();
    else
        engine::engineError("card table: no phase {} in this game", static_cast<int>(phase));
}

void CardGamePhaseManager::Update() {
    if (currentPhase == PresidentPhase::None || currentPhase == PresidentPhase::GameEnd) return;
    IPhase* phase = GetPhase(currentPhase);
    if (!phase) return;
    if (phase->IsEnd())
        ChangePhase(phase->NextPhase());
    else
        phase->Update();
}

}  // namespace CardGame
