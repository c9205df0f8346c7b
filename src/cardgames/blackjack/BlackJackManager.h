#pragma once

#include <memory>
#include <vector>

#include "cardgame/CardGameManager.h"
#include "cardgame/play/RandomPlay.h"
#include "cardgames/blackjack/BlackJackPhases.h"

namespace CardGame::BlackJack {

// BlackJack against the partner: a target from 21 to 78, one turn each, whoever comes closer without passing it
// wins. Five games a set; the partner moves first in the even ones.
class BlackJackManager : public CardGameManager, public IRandomPlayable {
public:
    std::vector<engine::Ref<BlackJackPlayer>> gamePlayers;  // seat 0 the user, seat 1 the partner
    engine::Ref<BlackJackField> field;
    std::unique_ptr<BlackJackGameStatus> gameStatus;

    GameId GetGameId() const override { return GameId::BlackJack; }
    BlackJackPhaseManager* Phases() const { return static_cast<BlackJackPhaseManager*>(phaseManager.get()); }
    Seats SeatList() const;

    std::vector<engine::Object*> LegalTaps() override;
    std::vector<CardPlace> CardPlaces() override;
    // The table's full deck until the first deal, then the 52 cards BlackJack plays with.
    int CardsInPlay() override { return _dealt ? 52 : 54; }

protected:
    void InitializeGame() override;
    void ResetForGame(int gameCount) override;

private:
    bool _dealt = false;
};

}  // namespace CardGame::BlackJack
