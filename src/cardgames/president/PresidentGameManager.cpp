/*
 * Ties the seats, the pile and the phase table to one shared PresidentGameStatus, and tells the
 * random player what can be tapped and where the cards are. InitializeGame builds the status first
 * because the field, the seats and the phases all keep a pointer to it. ResetForGame then clears
 * that same object in place for a new game, so those pointers stay good.
 */
#include "cardgames/president/PresidentGameManager.h"

#include <algorithm>

#include "cardgame/cards/CardTap.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/table/CardGameUiController.h"
#include "cardgame/table/SystemMessage.h"
#include "cardgames/president/PresidentGameStatus.h"
#include "cardgames/president/PresidentPlayer.h"
#include "engine/base/Format.h"
#include "engine/ui/Button.h"

namespace CardGame::PresidentGame {

void PresidentGameManager::InitializeGame() {
    gameStatus = std::make_shared<PresidentGameStatus>();
    gameStatus->SetGamePlayNum(static_cast<int>(gamePlayers.size()));
    if (field) field->SetInstance(gameStatus, table.systemMessage.get());
    for (auto& seat : gamePlayers) seat->SetGameStatusInstance(gameStatus);
    // The phases get their own copy of the seat list, so gamePlayers has to be filled before this
    // point.
    phaseManager = std::make_unique<PresidentPhaseManager>(PresidentTable{
        .gameStatus = gameStatus, .gamePlayers = gamePlayers, .field = field, .parts = table, .runner = this});
}

void PresidentGameManager::ResetForGame(int) {
    // Titles survive this reset, which is what lets the next game trade on them.
    for (auto& seat : gamePlayers) seat->Initialize();
    if (field) field->Initialize();
    gameStatus->Init();
    _dealt = true;
}

void PresidentGameManager::StepPhases() {
    // Returning here also holds back the revolution and lock icons until the message is over.
    if (table.systemMessage && table.systemMessage->IsMessageShow()) return;
    CardGameManager::StepPhases();
    if (table.uiController && gameStatus) {
        table.uiController->ShowRevolutionIcon(gameStatus->IsRevolution());
        table.uiController->ShowRockIcon(gameStatus->IsLock());
    }
}

std::vector<engine::Object*> PresidentGameManager::LegalTaps() {
    std::vector<engine::Object*> taps;
    if (table.uiController && table.uiController->DialogOpen()) return taps;
    auto* user = gamePlayers.empty() ? nullptr : dynamic_cast<PresidentUser*>(gamePlayers[0].get());
    if (!user || !phaseManager) return taps;
    if (auto* panel = dynamic_cast<CardGameUserUi*>(user->playerUI.get())) taps = panel->InteractableButtons();
    const auto phase = phaseManager->GetCurrentPhase();
    auto tappable = [](const engine::Ref<engine::Object>& card) {
        return card && CardTappableAt(*card, CardCanvasPoint(*card));
    };
    // The same condition under which PresidentUser::ChoiceCards reacts to a tap.
    if (phase == PresidentPhase::Turne && user->IsTurne() && !user->HasAnswered()) {
        for (auto& card : user->GetHand()) {
            if (tappable(card)) taps.push_back(card.get());
        }
    }
    // The higher titles pick the cards they give: more while too few are picked, fewer while too many.
    const auto title = user->GetPresidentRank();
    if (phase == PresidentPhase::TradeCards && user->selectedTradeCards &&
        (title == PresidentRank::Top || title == PresidentRank::Top2)) {
        const auto& picked = *user->selectedTradeCards;
        // If two cards are due, one picked gives 1 and offers the unpicked cards, three picked
        // give -1 and offer the picked ones, and two give 0, which leaves just the buttons.
        const int missing = tradeCount(title) - static_cast<int>(picked.size());
        for (auto& card : user->GetHand()) {
            const bool isPicked = std::ranges::any_of(picked, [&](auto& p) { return p.get() == card.get(); });
            if (tappable(card) && (missing > 0 ? !isPicked : missing < 0 && isPicked)) {
                taps.push_back(card.get());
            }
        }
    }
    return taps;
}

std::vector<CardPlace> PresidentGameManager::CardPlaces() {
    // The deck is dealt out whole, so every card is in a hand, on the pile or in a trick already cleared.
    std::vector<CardPlace> places;
    for (std::size_t i = 0; i < gamePlayers.size(); ++i) {
        places.push_back({engine::format("seat {}", i), gamePlayers[i]->HandNumbers()});
    }
    if (field) {
        places.push_back({"pile", CardNumbers(field->GetFieldCards())});
        places.push_back({"cleared tricks", field->clearedCards});
    }
    return places;
}

int PresidentGameManager::CardsInPlay() {
    // Zero until the first reset, when no deal has been asked for yet.
    return _dealt ? Card::kDeckWithJokers : 0;
}

}  // namespace CardGame::PresidentGame
