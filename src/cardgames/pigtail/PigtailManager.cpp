/*
 * Runs a round as three phases: the deal, the turns and the result. InitializeGame builds the
 * status and the phase manager, and the phases share one PigtailRound whose pointers lead to
 * objects the manager holds. Turns advance by polling: a seat reports that its play is done, and
 * the turn phase then either ends or prepares the next seat. LegalTaps, CardPlaces and CardsInPlay
 * only read this state.
 */
#include "cardgames/pigtail/PigtailManager.h"

#include "cardgame/cards/CardGrip.h"
#include "cardgame/cards/CardModel.h"
#include "cardgame/cards/CardMover.h"
#include "cardgame/cards/DeckView.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/table/CardGameSoundManager.h"
#include "cardgame/table/CardGameUiController.h"
#include "cardgame/unit/GameRewardManager.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace CardGame::Pigtail {

namespace {

// The cards of ranks 2 to 7 that the circle deal spreads.
constexpr int kCircleCards = 24;

}  // namespace

void PigtailDisributeCardPhase::Init() {
    isEnd = false;
    for (auto* seat : _round.seats) seat->Initialize();
    auto& deck = *_round.table.deckView;
    deck.CreateDeck(Card::kDeckPlain);
    const auto& path = _round.path;
    // The lambdas capture the path by value, so they don't depend on this phase's data while the
    // cards are dealt.
    deck.PigtailDistributeCards(*_round.field,
                                CardCircle{[path](float progress) { return path.Point(progress); },
                                           [path](float progress) { return path.Rotation(progress); }, path.centre.z});
    isEnd = true;
}

void PigtailTurnePhase::Init() {
    isEnd = false;
    _round.seats[static_cast<std::size_t>(_round.status->turnePlayer)]->PrepareTurne();
}

// Waits until the seat's play has set its decided flag. PrepareTurne clears that flag, so a value
// left from an earlier turn can't end the new one at once.
void PigtailTurnePhase::Update() {
    auto* seat = _round.seats[static_cast<std::size_t>(_round.status->turnePlayer)];
    if (!seat->IsDecided()) return;
    // Tested before the turn passes on, so no seat is prepared with an empty circle; the result
    // phase then ends the last seat's turn.
    if (IsFinished()) {
        isEnd = true;
        return;
    }
    seat->TurneEnd();
    _round.status->NextTurne();
    Init();
}

void PigtailResultPhase::Init() {
    isEnd = false;
    for (auto* seat : _round.seats) seat->TurneEnd();
    RunOnTable(ShowGameResult(
        _round.table,
        [this] {
            // The hands are counted when the callback runs, in seat order, so the user's count
            // comes first.
            std::vector<int> sizes;
            for (auto* seat : _round.seats) sizes.push_back(static_cast<int>(seat->GetHand().size()));
            return UserWins(sizes) ? GameResult::Win : GameResult::Lose;
        },
        [this] { isEnd = true; }));
}

// The parameter has been moved into the base, so the phases must be built from *_round.
PigtailPhaseManager::PigtailPhaseManager(PigtailRound round) : RoundPhaseManager(std::move(round)) {
    RegisterPhase(PresidentPhase::DistributeCards, std::make_unique<PigtailDisributeCardPhase>(*_round));
    RegisterPhase(PresidentPhase::Turne, std::make_unique<PigtailTurnePhase>(*_round));
    RegisterPhase(PresidentPhase::TruneEnd, std::make_unique<PigtailResultPhase>(*_round));
}

Seats PigtailManager::SeatList() const {
    return SeatsOf(gamePlayers);
}

void PigtailManager::InitializeGame() {
    gameStatus = std::make_unique<PigtailStatus>();
    auto seats = SeatList();
    gameStatus->SetGamePlayNum(static_cast<int>(seats.size()));
    // The status must exist by now because the round takes its raw pointer; circlePath is copied,
    // so later changes to it don't reach this round.
    phaseManager =
        std::make_unique<PigtailPhaseManager>(PigtailRound{table, seats, field.get(), gameStatus.get(), circlePath});
}

void PigtailManager::ResetForGame(int) {
    if (field) field->ClearCards();
    for (auto* seat : SeatList()) seat->Initialize();
}

// Gives nothing outside the user's own turn, while a chosen card is being played or while a dialog
// is open.
std::vector<engine::Object*> PigtailManager::LegalTaps() {
    std::vector<engine::Object*> taps;
    if (!phaseManager || phaseManager->GetCurrentPhase() != PresidentPhase::Turne || gamePlayers.empty()) return taps;
    auto* user = dynamic_cast<PigtailUser*>(gamePlayers[0].get());
    if (!user || !user->IsTurne() || user->isOneceCorutine) return taps;
    if (table.uiController && table.uiController->DialogOpen()) return taps;
    // Cards lie over each other on the circle and in the hand: those that a tap on their middle reaches.
    for (auto* card : user->SelectableCards())
        if (auto* grip = CardGrip(*card)) taps.push_back(grip);
    // Without a chosen card the button would do nothing, so it is offered only once one is raised.
    if (user->selectedCard)
        if (auto* ui = dynamic_cast<CardGameUserUi*>(user->playerUI.get()))
            if (auto* button = ui->GetButton(UserButtonId::Diseide); button && button->button)
                taps.push_back(&button->object());
    return taps;
}

std::vector<CardPlace> PigtailManager::CardPlaces() {
    std::vector<CardPlace> places;
    if (field) {
        places.push_back({"circle", field->FieldNumbers()});
        places.push_back({"pile", field->TrashNumbers()});
    }
    for (std::size_t seat = 0; seat < gamePlayers.size(); ++seat)
        if (gamePlayers[seat]) places.push_back({"seat " + std::to_string(seat), gamePlayers[seat]->HandNumbers()});
    return places;
}

int PigtailManager::CardsInPlay() {
    int total = 0;
    for (auto& place : CardPlaces()) total += static_cast<int>(place.cards.size());
    // The total only tells whether cards are out. With 23 cards found this still returns 24, so a
    // missing card shows up as a difference from CardPlaces.
    return total == 0 ? 0 : kCircleCards;
}

}  // namespace CardGame::Pigtail
