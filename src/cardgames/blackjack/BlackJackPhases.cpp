/*
 * Runs one BlackJack game as four phases: deal, turn, end of turn, result. Each phase starts its
 * work in Init and reports through isEnd, which is set at once, from a message callback, by a poll
 * or at the end of a routine. They share one BlackJackRound, whose status says which seat is on
 * turn, and the two turn phases alternate until every seat has decided.
 */
#include "cardgames/blackjack/BlackJackPhases.h"

#include "cardgame/cards/Card.h"
#include "cardgame/cards/DeckView.h"
#include "cardgame/table/CardGameUiController.h"
#include "cardgame/table/SystemMessage.h"
#include "cardgame/unit/GameRewardManager.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace CardGame::BlackJack {

namespace {

constexpr int kTargetLow = 21;
constexpr int kTargetHigh = 78;

}  // namespace

void DistributeCardsPhase::Init() {
    isEnd = false;
    for (auto* seat : _round.seats) seat->Initialize();
    auto& deck = *_round.table.deckView;
    deck.CreateDeck(Card::kDeckPlain);
    deck.BlackJackDistributeCards(_round.seats);
    for (auto* seat : _round.seats) seat->HandSetPosition(true);
    // The upper bound of range is exclusive, hence the + 1: 78 can still be drawn.
    int target = engine::Engine::current().random().range(kTargetLow, kTargetHigh + 1);
    _round.status->SetTargetNumber(target);
    // Scored against the new target.
    for (auto* seat : _round.seats) seat->UpdateScore();
    if (_round.table.uiController) _round.table.uiController->SetTargetNumber(target);
    _round.table.systemMessage->ShowMessage(std::to_string(target) + "を目指せ！！", 2, [this] { isEnd = true; });
}

void TurnePhase::Init() {
    isEnd = false;
    auto* seat = _round.seats[static_cast<std::size_t>(_round.status->turnePlayer)];
    seat->PrepareTurne();
    _round.table.systemMessage->ShowMessage(seat->GetPlayerName() + "のターンです", 0.8f, [] {});
}

void TurnePhase::Update() {
    if (_round.seats[static_cast<std::size_t>(_round.status->turnePlayer)]->IsDecided()) isEnd = true;
}

void TurneEndPhase::Init() {
    nextPhase = PresidentPhase::Turne;
    bool everyone = true;
    // Initialize leaves the seats undecided, so after the first of two turns this comes out false
    // and Turne follows; after the second it is true.
    for (auto* seat : _round.seats) everyone = everyone && seat->IsDecided();
    if (everyone) nextPhase = PresidentPhase::StreamEnd;
    // Closes the seat that just played, so it has to run before NextTurne changes turnePlayer.
    _round.seats[static_cast<std::size_t>(_round.status->turnePlayer)]->TurneEnd();
    _round.status->NextTurne();
    isEnd = true;
}

void ResultPhase::Init() {
    isEnd = false;
    result.reset();
    // On the table's own runner, which belongs to no component and ends with the table.
    _round.table.uiController->scene().startRoutine(Reveal());
}

// One routine keeps the order: the flips, a second for them to finish, every card counted, then the comparison.
engine::Routine ResultPhase::Reveal() {
    for (auto* seat : _round.seats) seat->FlipeCards();
    co_await engine::WaitSeconds{1};
    // The scores held so far may cover only part of a hand, as UpdateScore skips face-down cards;
    // Compare needs the whole ones.
    for (auto* seat : _round.seats) seat->CheckHands();
    co_await engine::WaitSeconds{1};
    int target = _round.status->GetTargetNumber();
    result = Compare(_round.seats[0]->GetScore(), _round.seats[1]->GetScore(), target);
    if (_round.table.rewardManager) _round.table.rewardManager->AddRewards(*result);
    _round.table.uiController->ShowResult(*result, [this] { isEnd = true; });
}

// The round lives on the heap so that the references the phases keep stay valid for as long as
// this manager owns it.
BlackJackPhaseManager::BlackJackPhaseManager(BlackJackRound round)
    : _round(std::make_unique<BlackJackRound>(std::move(round))) {
    RegisterPhase(PresidentPhase::DistributeCards, std::make_unique<DistributeCardsPhase>(*_round));
    RegisterPhase(PresidentPhase::Turne, std::make_unique<TurnePhase>(*_round));
    RegisterPhase(PresidentPhase::TruneEnd, std::make_unique<TurneEndPhase>(*_round));
    RegisterPhase(PresidentPhase::StreamEnd, std::make_unique<ResultPhase>(*_round));
}

}  // namespace CardGame::BlackJack
