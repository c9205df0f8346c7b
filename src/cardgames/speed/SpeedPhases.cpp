/*
 * Runs a game as dealing, play and result phases that work on one shared round. Dealing and the
 * result set isEnd later, from a coroutine and a callback, while play ends as soon as a seat has
 * no cards left. In play, a banner's callback flips a card from each seat and opens the turn; a
 * stall closes it until the next banner has run.
 */
#include "cardgames/speed/SpeedPhases.h"

#include "cardgame/cards/Card.h"
#include "cardgame/cards/DeckView.h"
#include "cardgame/table/CardGameUiController.h"
#include "cardgame/table/SystemMessage.h"
#include "cardgame/unit/GameRewardManager.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace CardGame::Speed {

namespace {

constexpr std::string_view kSpeedBanner = "スピード！！";

}  // namespace

void SpeedDistributeCardsPhase::Init() {
    isEnd = false;
    for (auto* seat : _round.seats) seat->Initialize();
    RunOnTable(Deal());
}

engine::Routine SpeedDistributeCardsPhase::Deal() {
    auto& deck = *_round.table.deckView;
    deck.CreateDeck(Card::kDeckPlain);
    deck.SpeedDistributeCards(_round.seats);
    co_await engine::WaitSeconds{1};
    // InitHand draws from the seats' own decks, so it has to follow the distribution above.
    for (auto* seat : _round.seats) seat->InitHand();
    co_await engine::WaitSeconds{1};
    isEnd = true;
}

void SpeedTurnePhase::Init() {
    isPlaying = false;
    // This starts the partner's routine before the first flip; while both piles are empty it finds
    // no card that fits.
    for (auto* seat : _round.seats) seat->PrepareTurne();
    _round.table.systemMessage->ShowMessage(std::string(kSpeedBanner), kBannerTime, [this] { Flip(); });
}

// Every seat turns one card onto its own pile and play goes on. A game that ended meanwhile flips nothing.
void SpeedTurnePhase::Flip() {
    if (_round.status->IsFinished()) return;
    for (auto* seat : _round.seats) seat->Speed();
    isPlaying = true;
}

void SpeedTurnePhase::Update() {
    if (!isPlaying) return;
    for (auto* seat : _round.seats) seat->PlayerUpdate();
    for (auto* seat : _round.seats)
        if (seat->IsDone()) return;
    if (!_round.seats[0]->CanPlayCard() && !_round.seats[1]->CanPlayCard()) {
        // Cleared before the pause, or each following frame would start another Stall.
        isPlaying = false;
        RunOnTable(Stall());
    }
}

engine::Routine SpeedTurnePhase::Stall() {
    co_await engine::WaitSeconds{kStallPause};
    _round.table.systemMessage->ShowMessage(std::string(kSpeedBanner), kBannerTime, [this] { Flip(); });
}

bool SpeedTurnePhase::IsEnd() {
    for (auto* seat : _round.seats)
        if (seat->IsDone()) {
            // Ends the loop of the partner's PlayRoutine and turns a Flip still waiting on its
            // banner into a no-op.
            _round.status->Finished();
            return true;
        }
    return false;
}

void SpeedResultPhase::Init() {
    isEnd = false;
    // Only seat 0 is asked, so if one flip empties both seats the user wins.
    RunOnTable(ShowGameResult(
        _round.table, [this] { return _round.seats[0]->IsDone() ? GameResult::Win : GameResult::Lose; },
        [this] { isEnd = true; }));
}

SpeedPhaseManager::SpeedPhaseManager(SpeedRound round) : RoundPhaseManager(std::move(round)) {
    RegisterPhase(PresidentPhase::DistributeCards, std::make_unique<SpeedDistributeCardsPhase>(*_round));
    RegisterPhase(PresidentPhase::Turne, std::make_unique<SpeedTurnePhase>(*_round));
    RegisterPhase(PresidentPhase::TruneEnd, std::make_unique<SpeedResultPhase>(*_round));
}

}  // namespace CardGame::Speed
