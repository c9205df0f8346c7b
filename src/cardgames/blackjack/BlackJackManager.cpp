/*
 * Connects BlackJack's status, seats and phases to the common game manager. InitializeGame creates
 * the status, hands the same pointer to the seats and to the round, and builds the phases on it;
 * ResetForGame then prepares each game of the set. LegalTaps and CardPlaces only read that state,
 * to report what the user may press and where the cards lie.
 */
#include "cardgames/blackjack/BlackJackManager.h"

#include "cardgame/cards/DeckView.h"
#include "cardgame/table/CardGameUiController.h"
#include "engine/ui/Button.h"

namespace CardGame::BlackJack {

// Empty seats are skipped, so an index here matches the seat number only while the seats before it
// are filled; the phases index this list by turnePlayer.
Seats BlackJackManager::SeatList() const {
    Seats seats;
    for (auto& seat : gamePlayers)
        if (seat) seats.push_back(seat.get());
    return seats;
}

void BlackJackManager::InitializeGame() {
    gameStatus = std::make_unique<BlackJackGameStatus>();
    auto seats = SeatList();
    gameStatus->SetGamePlayNum(static_cast<int>(seats.size()));
    for (auto* seat : seats) seat->SetGameStatusInstance(gameStatus.get());
    phaseManager = std::make_unique<BlackJackPhaseManager>(BlackJackRound{table, seats, gameStatus.get()});
}

void BlackJackManager::ResetForGame(int gameCount) {
    gameStatus->SetGameCount(gameCount);
    // The same parity test as IsEnemyFirst, by which the partner picks his routine; the two have
    // to agree.
    if (gameCount % 2 == 0) gameStatus->NextTurne();
    for (auto* seat : SeatList()) seat->Initialize();
    _dealt = true;  // the deal follows in this frame
}

std::vector<engine::Object*> BlackJackManager::LegalTaps() {
    std::vector<engine::Object*> taps;
    if (!phaseManager || phaseManager->GetCurrentPhase() != PresidentPhase::Turne || gamePlayers.empty()) return taps;
    auto& user = gamePlayers[0];
    if (!user || !user->IsTurne() || user->IsDecided()) return taps;
    auto* ui = dynamic_cast<CardGameUserUi*>(user->playerUI.get());
    if (!ui || (table.uiController && table.uiController->DialogOpen())) return taps;
    for (auto id : {UserButtonId::Draw, UserButtonId::Diseide})
        if (auto* button = ui->GetButton(id); button && button->button && button->button->isInteractable())
            taps.push_back(&button->object());
    return taps;
}

std::vector<CardPlace> BlackJackManager::CardPlaces() {
    std::vector<CardPlace> places;
    if (table.deckView && table.deckView->deck) places.push_back({"deck", table.deckView->deck->GetCards()});
    for (std::size_t seat = 0; seat < gamePlayers.size(); ++seat)
        if (gamePlayers[seat]) places.push_back({"seat " + std::to_string(seat), gamePlayers[seat]->HandNumbers()});
    return places;
}

}  // namespace CardGame::BlackJack
