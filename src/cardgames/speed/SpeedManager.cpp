/*
 * Sets up a game of Speed, prepares its field and seats for each game, and reports the playable
 * cards and where every card lies. InitializeGame must run before play can be recognised, because
 * IsPlaying reads the phase manager built there. LegalTaps relies on IsPlaying, and CardsInPlay on
 * the list from CardPlaces. SpeedArea stands apart and only switches its picture with reverse
 * mode.
 */
#include "cardgames/speed/SpeedManager.h"

#include "cardgame/ReverseMode.h"
#include "cardgame/cards/Card.h"
#include "cardgame/cards/CardTap.h"
#include "cardgame/cards/DeckView.h"
#include "cardgame/table/CardGameUiController.h"
#include "cardgame/table/SystemMessage.h"
#include "engine/world/SpriteRenderer.h"

namespace CardGame::Speed {

Seats SpeedManager::SeatList() const {
    return SeatsOf(gamePlayers);
}

void SpeedManager::InitializeGame() {
    // The manager owns the status, while the seats and the round get plain pointers to it. It is
    // therefore created first, and replacing it later means handing out the new pointer again, as
    // this method does.
    gameStatus = std::make_unique<SpeedStatus>();
    auto seats = SeatList();
    gameStatus->SetGamePlayNum(static_cast<int>(seats.size()));
    for (auto* seat : seats) {
        seat->SetGameStatusInstance(gameStatus.get());
        seat->SetSystemMessageInstance(table.systemMessage.get());
        seat->TakeCharacterName();
    }
    phaseManager = std::make_unique<SpeedPhaseManager>(SpeedRound{table, seats, field.get(), gameStatus.get()});
}

void SpeedManager::ResetForGame(int) {
    if (field) {
        field->Initialize();
        field->ClearCards();
    }
    for (auto* seat : SeatList()) seat->Initialize();
}

bool SpeedManager::IsPlaying() const {
    // The phase manager is absent until InitializeGame has run, so asking earlier simply answers
    // no.
    if (!phaseManager || phaseManager->GetCurrentPhase() != PresidentPhase::Turne) return false;
    auto* turn = dynamic_cast<SpeedTurnePhase*>(phaseManager->GetPhase(PresidentPhase::Turne));
    return turn && turn->isPlaying;
}

std::vector<engine::Object*> SpeedManager::LegalTaps() {
    std::vector<engine::Object*> taps;
    if (!IsPlaying() || gamePlayers.empty() || !gamePlayers[0] || !field) return taps;
    // An open dialog leaves no card to tap, even while play is on.
    if (table.uiController && table.uiController->DialogOpen()) return taps;
    // Only seat 0, the user's, is searched; the partner's cards are never offered.
    for (auto& card : gamePlayers[0]->slots) {
        auto* model = CardGamePlayer::Model(card);
        // A card still gliding into its slot may lie under the deck for a moment.
        if (model && PileFor(model->cardIndex, field->GetFieldCard(false), field->GetFieldCard(true)) &&
            CardTappableAt(*card, CardCanvasPoint(*card)))
            taps.push_back(card.get());
    }
    return taps;
}

std::vector<CardPlace> SpeedManager::CardPlaces() {
    std::vector<CardPlace> places;
    for (std::size_t seat = 0; seat < gamePlayers.size(); ++seat) {
        // A missing seat is skipped without renumbering the others, so the labels keep matching
        // the seat indexes.
        if (!gamePlayers[seat]) continue;
        std::vector<int> hand;
        for (int card : gamePlayers[seat]->SlotNumbers())
            if (card >= 0) hand.push_back(card);
        places.push_back({"seat " + std::to_string(seat) + " hand", hand});
        places.push_back({"seat " + std::to_string(seat) + " deck", gamePlayers[seat]->DeckNumbers()});
    }
    if (field) {
        places.push_back({"left pile", field->PileNumbers(true)});
        places.push_back({"right pile", field->PileNumbers(false)});
    }
    return places;
}

// Nothing is dealt before the first deal, and the whole deck once it has run.
int SpeedManager::CardsInPlay() {
    int total = 0;
    for (auto& place : CardPlaces()) total += static_cast<int>(place.cards.size());
    // The sum is only tested for zero. A lost or doubled card does not change the answer, which
    // stays the full deck size.
    return total == 0 ? 0 : Card::kDeckPlain;
}

void SpeedArea::Update() {
    if (!spriteRenderer) return;
    // With no reverse mode attached, the area keeps its normal picture.
    bool reverse = reverseMode && reverseMode->IsReverse();
    spriteRenderer->setSprite(reverse ? reverseImage : normalImage);
}

}  // namespace CardGame::Speed
