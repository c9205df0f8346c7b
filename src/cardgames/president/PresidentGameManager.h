#pragma once

#include <memory>
#include <vector>

#include "cardgame/CardGameManager.h"
#include "cardgame/play/RandomPlay.h"
#include "cardgames/president/PresidentPhases.h"

namespace CardGame::PresidentGame {

class PresidentGameStatus;
class PresidentPlayer;

// President at the card table: four seats, two games a set; titles of the first game are traded on in the second.
class PresidentGameManager : public CardGameManager, public IRandomPlayable {
public:
    std::vector<engine::Ref<PresidentPlayer>> gamePlayers;  // seat 0 the user; seat 2 gets the rigged deal
    engine::Ref<PresidentField> field;
    std::shared_ptr<PresidentGameStatus> gameStatus;

    GameId GetGameId() const override { return GameId::President; }

    std::vector<engine::Object*> LegalTaps() override;
    std::vector<CardPlace> CardPlaces() override;
    int CardsInPlay() override;

protected:
    void InitializeGame() override;
    void ResetForGame(int gameCount) override;
    // The phases wait while a table message shows; the revolution and lock marks follow the status.
    void StepPhases() override;

private:
    bool _dealt = false;
};

}  // namespace CardGame::PresidentGame
