/*
 * Runs a game of President as a chain of phases: deal, trade, then tricks made of turns, then the
 * result. Each phase does its work in Init or Update, sets nextPhase where the path can branch,
 * and raises isEnd to hand over. PrepareTurnePhase is the hub that skips finished seats, closes a
 * trick or ends the game, while TurnePhase lays a play and applies its effects. The phase objects
 * are made once and used again, so flags left from an earlier run have to be reset.
 */
#include "cardgames/president/PresidentPhases.h"

#include "cardgame/CardGameDifficulty.h"
#include "cardgame/cards/CardModel.h"
#include "cardgame/cards/DeckView.h"
#include "cardgame/table/CardGameUiController.h"
#include "cardgame/table/SystemMessage.h"
#include "cardgame/unit/GameRewardManager.h"
#include "cardgames/president/PresidentGameStatus.h"
#include "cardgames/president/PresidentPlayer.h"
#include "engine/base/Format.h"
#include "engine/scene/Engine.h"

namespace CardGame::PresidentGame {

namespace {

engine::WaitSeconds seconds(float s) {
    return {s};
}

}  // namespace

PresidentPlayer* PresidentTable::Seat(int index) const {
    if (index < 0 || index >= static_cast<int>(gamePlayers.size())) return nullptr;
    return gamePlayers[static_cast<std::size_t>(index)].get();
}

PresidentPlayer* PresidentTable::TurnSeat() const {
    return Seat(gameStatus->turnePlayer);
}

// Routines started by Run use this phase, so they are stopped before it goes. The table is read
// here and must still exist, which is why the manager clears its phases first.
PresidentPhaseBase::~PresidentPhaseBase() {
    if (!table.runner) return;
    for (auto id : _routines) table.runner->stopRoutine(id);
}

// The returned action holds a weak pointer to a flag the phase owns. Once the phase is destroyed
// the lock fails and the action is skipped, so a captured `this` is not touched.
std::function<void()> PresidentPhaseBase::WhileAlive(std::function<void()> action) const {
    std::weak_ptr<bool> alive = _alive;
    return [alive, action = std::move(action)] {
        if (alive.lock() && action) action();
    };
}

void PresidentPhaseBase::Message(const std::string& text, float seconds, std::function<void()> then) {
    auto finish = WhileAlive(std::move(then));
    if (table.parts.systemMessage) {
        table.parts.systemMessage->ShowMessage(text, seconds, finish);
    } else {
        // With no message display the follow-up runs at once, otherwise a phase that ends in it
        // would wait for good.
        finish();
    }
}

void PresidentPhaseBase::Run(engine::Routine routine) {
    if (table.runner) _routines.push_back(table.runner->startRoutine(std::move(routine)));
}

// ----- Deal and trade

PresidentReversePattern DistributeCardsPhase::ReversePattern() const {
    if (!table.parts.gameDifficulty) return PresidentReversePattern::None;
    auto* ai = table.parts.gameDifficulty->GetDifficuly<PresidentAI>();
    return ai ? ai->GetPattern() : PresidentReversePattern::None;
}

void DistributeCardsPhase::Init() {
    isEnd = false;
    auto& deck = *table.parts.deckView;
    deck.CreatePresidentDeck();
    // Clearing the pile adds to this list and does not empty it, so the last game's cards would
    // otherwise be counted along with the new deal.
    table.field->clearedCards.clear();

    std::vector<PresidentPlayer*> seats;
    for (int seat = 0; seat < kSeatCount; ++seat) seats.push_back(table.Seat(seat));
    deck.DistributeCards(seats, static_cast<int>(ReversePattern()));
    // Every card is now in a hand.
    deck.deck->RemoveCard(0, static_cast<int>(deck.deck->GetCards().size()));
    for (auto& seat : table.gamePlayers) {
        seat->HandSetPosition();
        seat->SortHand(kNormalCardRank);
    }
    isEnd = true;
}

// Asked again on each update until the trade is settled. TradeHand neither sorts nor lays out the
// hands, so that is done here, and the opening seat is looked up afterwards because the three that
// decides it may have changed hands.
void TradeCardsPhase::Update() {
    if (!CardTrade()) return;
    for (auto& seat : table.gamePlayers) seat->SortHand(kNormalCardRank);
    for (int i = 0; i < kSeatCount; ++i) {
        if (table.Seat(i)->CheckHaveCard(3, Card::kSuit[3])) table.gameStatus->SetTurnPlayer(i);
    }
    isEnd = true;
}

bool TradeCardsPhase::CardTrade() {
    auto holder = [&](PresidentRank title) -> PresidentPlayer* {
        for (auto& seat : table.gamePlayers) {
            if (seat->GetPresidentRank() == title) return seat.get();
        }
        return nullptr;
    };
    auto* top = holder(PresidentRank::Top);
    auto* top2 = holder(PresidentRank::Top2);
    auto* bottom = holder(PresidentRank::Bottom);
    auto* bottom2 = holder(PresidentRank::Bottom2);
    // Without a holder for each of the four titles, as before any game has been ranked, there is
    // nothing to trade.
    if (!top || !top2 || !bottom || !bottom2) return true;

    std::array<std::optional<CardList>, 4> gives;
    const std::array seats{top, bottom, top2, bottom2};
    // No hand changes until every seat has chosen. The first undecided seat ends the attempt, and
    // the next update asks again from the top title on.
    for (std::size_t i = 0; i < seats.size(); ++i) {
        gives[i] = seats[i]->ChoiceTradeCards();
        if (!gives[i]) return false;
    }
    // Each takes the other's cards: the second titles first, then the first titles.
    return top2->TradeHand(*gives[3]) && bottom2->TradeHand(*gives[2]) && top->TradeHand(*gives[1]) &&
           bottom->TradeHand(*gives[0]);
}

// ----- Tricks and turns

void PrepareStreamPhase::Init() {
    // Passes last for one trick, so seats that passed may play again. The lock ends here too,
    // while a revolution stays in force.
    for (auto& seat : table.gamePlayers) seat->InitStatus();
    table.field->Initialize();
    table.gameStatus->SetLock(false);
    isEnd = true;
}

void PrepareTurnePhase::Init() {
    isEnd = false;
    auto& status = *table.gameStatus;
    auto* seat = table.TurnSeat();
    // A finished seat is stepped over by running this same phase again for the next seat.
    if (seat->IsDone()) {
        seat->TurneEnd();
        status.NextTurne();
        nextPhase = PresidentPhase::PrepareTurne;
        isEnd = true;
        return;
    }
    // This marks the seat as on turn, so the early exits below have to call TurneEnd.
    seat->PrepareTurne();
    int done = 0;
    int passed = 0;
    for (auto& s : table.gamePlayers) {
        done += s->IsDone() ? 1 : 0;
        passed += s->IsPass() ? 1 : 0;
    }
    if (done >= kSeatCount - 1) {
        // The game is over: the seat still holding cards takes the last place.
        for (auto& s : table.gamePlayers) {
            if (!s->IsDone()) {
                // Counted first, then ranked. With four seats and one foul among the three already
                // out, doneCount becomes 4 and the rank 4 - 1 = 3, since the foul took fourth
                // place.
                status.AddDone();
                s->SetRank(status.GetRank());
            }
        }
        for (auto& s : table.gamePlayers) s->DesidedPresidentRank();
        seat->TurneEnd();
        nextPhase = PresidentPhase::Result;
        isEnd = true;
        return;
    }
    // Passes end a trick only once something lies on the table: a pass on an empty table hands the lead on.
    if (isStreamOver(done, passed) && table.field->GetCurrentStatus() != PresidentStaus::None) {
        seat->TurneEnd();
        // The seat that laid the last play leads the next trick. If it has gone out meanwhile, the
        // done check above moves the lead on.
        status.SetTurnPlayer(status.GetLastPlayedPlayerId());
        nextPhase = PresidentPhase::StreamEnd;
        isEnd = true;
        return;
    }
    Message(seat->GetPlayerName() + "のターンです", 0.8f * status.GetGameSpeed(), [this] {
        nextPhase = PresidentPhase::Turne;
        isEnd = true;
    });
}

void TurnePhase::Init() {
    nextPhase = PresidentPhase::TruneEnd;
    isEnd = false;
    stopFlag = false;
}

void TurnePhase::Update() {
    // stopFlag keeps a second play from starting while the routine of the first is still waiting.
    if (stopFlag || isEnd) return;
    auto* seat = table.TurnSeat();
    if (seat->IsPass()) {
        nextPhase = PresidentPhase::TruneEnd;
        isEnd = true;
        return;
    }
    // No cards means either that the user is still thinking or that a computer seat has just
    // passed; the pass is picked up by the check above on the next update.
    if (auto cards = seat->ChoiceCards()) {
        stopFlag = true;
        Run(Play(seat, std::move(*cards)));
    }
}

bool TurnePhase::CheckPlayEight() const {
    return isEightCut(table.field->Table());
}

engine::Routine TurnePhase::Play(engine::Ref<PresidentPlayer> seat, CardList cards) {
    auto& status = *table.gameStatus;
    auto& field = *table.field;
    const auto numbers = CardNumbers(cards);
    const auto check = checkPlayEnable(field.Table(), numbers);
    // Has to come before AddCards, which hands this status to the rules and does not set it
    // itself.
    if (check.enable) field.SetFieldStatus(check.fieldStatus);
    if (check.streamEnd) status.SetStremaEnd(true);
    field.AddCards(cards);
    seat->RemoveHand(cards);
    co_await seconds(0.5f * status.GetGameSpeed());
    // Remembered so that PrepareTurnePhase can give this seat the lead if all others pass.
    status.SetLastPlayedPlayer(status.turnePlayer);

    PresidentPhase next = PresidentPhase::TruneEnd;
    bool foul = false;
    if (seat && seat->IsDone()) {
        // Speed 3 makes the factor 1/3, so the 0.8 second turn message takes about 0.27 seconds
        // from here on.
        if (seat->IsUser()) status.SetGameSpeed(3);
        // Judged before the revolution step below, so a finishing play that also flips the order
        // is measured by the old one.
        foul = isFoulFinish(numbers.front(), status.IsRevolution());
        if (foul) {
            const float shown = 2 * status.GetGameSpeed();
            Message("反則上がり！", shown, [] {});
            co_await seconds(shown);
            status.AddDone();
            // The place is read before the foul is counted: among four seats the first foul gets 4
            // - 0 = 4 and the second 4 - 1 = 3.
            seat->SetRank(status.GetFoulDoneRank());
            seat->Foul();
            status.AddFoulPlayerCount();
        } else {
            status.AddDone();
            seat->SetRank(status.GetRank());
        }
    }
    // Checked first, so a play that counts as a revolution does not also cut the trick as an
    // eight.
    if (isRevolutionPlay(numbers)) {
        status.Revolution();
        Message("革命！！", status.GetGameSpeed(), [] {});
        co_await seconds(status.GetGameSpeed());
    } else if (CheckPlayEight()) {
        Message("8切り！！", status.GetGameSpeed(), [] {});
        co_await seconds(status.GetGameSpeed());
        // Going straight to StreamEnd leaves out NextTurne, so the turn stays with this seat and
        // it leads the next trick.
        next = PresidentPhase::StreamEnd;
    } else if (status.IsStreamEnd()) {
        // Going out foul with the spade three goes on with the next turn.
        status.SetStremaEnd(false);
        if (!foul) next = PresidentPhase::StreamEnd;
    }
    // Messages still on show hold the phase table until they are over.
    nextPhase = next;
    isEnd = true;
}

void TurneEndPhase::Init() {
    // The seat must be told before NextTurne, after which TurnSeat means another player.
    if (auto* seat = table.TurnSeat()) seat->TurneEnd();
    table.gameStatus->NextTurne();
    isEnd = true;
}

void StreamEndPhase::Init() {
    table.field->RemoveAllCard();
    isEnd = true;
}

// ----- Result

void PresidentResultPhase::Init() {
    isEnd = false;
    Run(ShowResult());
}

engine::Routine PresidentResultPhase::ShowResult() {
    co_await seconds(1);
    auto result = GameResult::Lose;
    for (auto& seat : table.gamePlayers) {
        // Just the user's own title decides between winning and losing.
        if (!dynamic_cast<PresidentUser*>(seat.get())) continue;
        const auto title = seat->GetPresidentRank();
        if (title == PresidentRank::Top || title == PresidentRank::Top2) result = GameResult::Win;
    }
    if (table.parts.rewardManager) table.parts.rewardManager->AddRewards(result);
    if (table.parts.uiController) {
        // The phase stays open until the result display calls back.
        table.parts.uiController->ShowResult(result, WhileAlive([this] { isEnd = true; }));
    } else {
        isEnd = true;
    }
}

// ----- The phase table

PresidentPhaseManager::PresidentPhaseManager(PresidentTable table) : _table(std::move(table)) {
    // The phases keep a reference, so they are given the member and not the parameter, which has
    // been moved from and ends with the constructor.
    RegisterPhase(PresidentPhase::DistributeCards, std::make_unique<DistributeCardsPhase>(_table));
    RegisterPhase(PresidentPhase::TradeCards, std::make_unique<TradeCardsPhase>(_table));
    RegisterPhase(PresidentPhase::PrepareStream, std::make_unique<PrepareStreamPhase>(_table));
    RegisterPhase(PresidentPhase::PrepareTurne, std::make_unique<PrepareTurnePhase>(_table));
    RegisterPhase(PresidentPhase::Turne, std::make_unique<TurnePhase>(_table));
    RegisterPhase(PresidentPhase::TruneEnd, std::make_unique<TurneEndPhase>(_table));
    RegisterPhase(PresidentPhase::StreamEnd, std::make_unique<StreamEndPhase>(_table));
    RegisterPhase(PresidentPhase::Result, std::make_unique<PresidentResultPhase>(_table));
}

}  // namespace CardGame::PresidentGame
