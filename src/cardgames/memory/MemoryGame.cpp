/*
 * Plays the pairs game from the deal to the result. The deal leads either straight to the turns or
 * first through the wind. Each frame the turn phase asks the seat on turn for a card and has the
 * field turn it up; once enough are up, a routine compares them, removes a pair or turns both
 * back, and reopens the same phase. An empty field ends the turns, and the pairs taken by the
 * seats decide the result. The flag _busy keeps selections out while two cards are being judged.
 */
#include "cardgames/memory/MemoryGame.h"

#include <algorithm>

#include "cardgame/CardGameDifficulty.h"
#include "cardgame/cards/CardFlipper.h"
#include "cardgame/cards/CardModel.h"
#include "cardgame/cards/CardMover.h"
#include "cardgame/cards/CardTap.h"
#include "cardgame/cards/DeckView.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/table/CardGameUiController.h"
#include "cardgame/table/SystemMessage.h"
#include "cardgame/talk/CardGameTalkManager.h"
#include "cardgame/unit/GameRewardManager.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace CardGame::MemoryGame {

namespace {

// The card's index, not its rank; -1 means there is no model, and Numbers leaves such cards out.
int NumberOf(const engine::Ref<engine::Object>& card) {
    auto* model = CardGamePlayer::Model(card);
    return model ? model->cardIndex : -1;
}

std::vector<int> Numbers(const std::vector<engine::Ref<engine::Object>>& cards) {
    std::vector<int> numbers;
    for (auto& card : cards)
        if (int n = NumberOf(card); n >= 0) numbers.push_back(n);
    return numbers;
}

void TurnUp(engine::Object& card) {
    auto* model = card.get<CardModel>();
    auto* flipper = card.get<CardFlipper>();
    if (model && flipper) flipper->FlipCard(model->GetCardBack(), model->GetFace(), model->cardIndex);
}

void TurnDown(engine::Object& card) {
    auto* model = card.get<CardModel>();
    auto* flipper = card.get<CardFlipper>();
    if (model && flipper) flipper->FlipCard(model->GetFace(), model->GetCardBack(), -1);
}

}  // namespace

std::vector<int> MemoryGameStatus::GetTurnedSaveCards(const MemoryGameField& field) const {
    return RememberedCards(turnedPair, field.FieldNumbers());
}

// Lays the cards out in rows of rowNum, skipping empty entries without leaving a gap. With a
// rowNum of 5 the sixth card finds c at 5 and goes to column 0 of the next row.
void MemoryGameField::SetUpCards() {
    int c = 0;
    int r = 0;
    for (auto& card : fieldCards) {
        if (!card) continue;
        if (c == rowNum) {
            ++r;
            c = 0;
        }
        PlaceCard(*card,
                  {start.x + cardOffset * static_cast<float>(c), start.y + rowStep * static_cast<float>(r), start.z});
        if (auto* selecter = card->get<CardSelecter>()) selecter->SetSelectable(true);
        ++c;
    }
}

// Ignores a card that is not on the field or is already up, so a card cannot be paired with itself
// by choosing it twice.
void MemoryGameField::FlipSelectCard(engine::Object& card) {
    int number = NumberOf(engine::Ref<engine::Object>(&card));
    if (std::find(fieldCards.begin(), fieldCards.end(), engine::Ref<engine::Object>(&card)) == fieldCards.end()) return;
    for (auto& up : turnCards)
        if (NumberOf(up) == number) return;
    TurnUp(card);
    turnCards.emplace_back(&card);
}

void MemoryGameField::RemoveCard(engine::Object& card) {
    std::erase_if(fieldCards, [&](auto& held) { return !held || held.get() == &card; });
    card.setActive(false);
    card.destroy();
}

void MemoryGameField::RemoveAllCard() {
    for (auto& card : fieldCards)
        if (card) card->destroy();
    fieldCards.clear();
    turnCards.clear();
}

void MemoryGameField::AllFlipCards(std::function<void()> callback) {
    startRoutine(Wind(std::move(callback)));
}

// Starts one ShowFor per card, kWindStep apart, without waiting for it to finish. kWindTail has to
// cover the last card's show, or the callback comes while it is still up. The callback is called
// untested and must not be empty.
engine::Routine MemoryGameField::Wind(std::function<void()> callback) {
    // A copy, because fieldCards may change while the routine waits.
    auto cards = fieldCards;
    for (auto& card : cards) {
        if (card) startRoutine(ShowFor(card));
        co_await engine::WaitSeconds{kWindStep};
    }
    co_await engine::WaitSeconds{kWindTail};
    callback();
}

// The Ref is taken by value so that it lives in the routine's frame across the wait; the card may
// be destroyed meanwhile, hence the test before it turns back.
engine::Routine MemoryGameField::ShowFor(engine::Ref<engine::Object> card) {
    TurnUp(*card);
    co_await engine::WaitSeconds{kWindShow};
    if (card) TurnDown(*card);
}

std::vector<int> MemoryGameField::FieldNumbers() const {
    return Numbers(fieldCards);
}

std::vector<int> MemoryGameField::TurnNumbers() const {
    return Numbers(turnCards);
}

engine::Object* MemoryGameField::CardOf(int number) const {
    for (auto& card : fieldCards)
        if (NumberOf(card) == number) return card.get();
    return nullptr;
}

void MemoryGamePlayer::PrepareTurn() {
    isTurn = true;
    if (playerUI) playerUI->ShowTurnImage();
}

void MemoryGamePlayer::TurnEnd() {
    isTurn = false;
    if (playerUI) playerUI->HideTurnImage();
}

void MemoryGamePlayer::SetGameStatusInstance(MemoryGameStatus* status) {
    gameStatus = status;
    TakeCharacterName();
}

engine::Object* MemoryGameUser::SelectCard() {
    return TappedCard();
}

void MemoryGameEnemy::PrepareTurn() {
    MemoryGamePlayer::PrepareTurn();
    if (talkManager) talkManager->Talk(TalkId::Turne, true);
}

// The AI gets the numbers on the field, those already up and those remembered. Null, for a missing
// part or a number not on the field, turns no card, and the phase asks again on the next frame.
engine::Object* MemoryGameEnemy::SelectCard() {
    auto* found = scene().root().findDeep(MemoryGameField::kObjectName);
    auto* field = found ? found->get<MemoryGameField>() : nullptr;
    auto* ai = gameDifficulty ? gameDifficulty->GetDifficuly<MemoryGameAI>() : nullptr;
    if (!field || !ai || !gameStatus || field->fieldCards.empty()) return nullptr;
    int card = ai->SelectCard(field->FieldNumbers(), field->TurnNumbers(), gameStatus->GetTurnedSaveCards(*field),
                              engine().random());
    return field->CardOf(card);
}

void MemoryGameEnemy::ShowTalkMessage(const std::string& message, float showTime) {
    if (auto* ui = dynamic_cast<CardGameMainIkemenUi*>(playerUI.get())) ui->ShowTalkObject(message, showTime, true);
}

void MemoryGameDistributeCardPhase::Init() {
    auto& field = *_round.field;
    field.RemoveAllCard();
    auto& deck = *_round.table.deckView;
    deck.pairNum = _round.pairNum;
    deck.ShowCards(field);
    for (auto* seat : _round.seats) {
        seat->score = 0;
        seat->taken.clear();
    }
    nextPhase = engine::Engine::current().random().range(0, 100) < kWindPercent ? PresidentPhase::ShowMessage
                                                                                : PresidentPhase::Turne;
    isEnd = true;
}

// Runs at the start of the phase and again from CheckTrunCards for each later turn. With no cards
// left it ends the phase before a seat is prepared.
void MemoryGameTurnePhase::Init() {
    isEnd = false;
    isMessageShow = false;
    _round.field->Initialize();
    if (_round.field->fieldCards.empty()) {
        isEnd = true;
        return;
    }
    auto* seat = _round.seats[static_cast<std::size_t>(_round.status->turnePlayer)];
    seat->PrepareTurn();
    _round.table.systemMessage->ShowMessage(seat->GetPlayerName() + "のターンです", 2,
                                            [this] { isMessageShow = true; });
}

void MemoryGameTurnePhase::Update() {
    if (_busy) return;
    auto* seat = _round.seats[static_cast<std::size_t>(_round.status->turnePlayer)];
    if (auto* card = seat->SelectCard()) _round.field->FlipSelectCard(*card);
    // CheckTrunCards reads two entries of turnCards, so kTurnNum must not be below 2. _busy is set
    // as the check starts, since Update would otherwise start another on every frame of the wait.
    if (_round.field->GetFlipCardNum() >= kTurnNum) {
        _busy = true;
        RunOnTable(CheckTrunCards());
    }
}

// Two seconds to see both cards, then a pair leaves the table and the seat goes again, or both turn back.
engine::Routine MemoryGameTurnePhase::CheckTrunCards() {
    co_await engine::WaitSeconds{kCheckTime};
    auto& field = *_round.field;
    engine::Ref<engine::Object> first = field.turnCards[0];
    engine::Ref<engine::Object> second = field.turnCards[1];
    int a = NumberOf(first);
    int b = NumberOf(second);
    _round.status->AddTurnedCard({a, b});
    auto* seat = _round.seats[static_cast<std::size_t>(_round.status->turnePlayer)];
    // Compares Card::Number, not the indices, which differ between the two cards: in the numbering
    // of CardNumber.h, 3 and 16 are both rank 5.
    if (Card::Number(a) == Card::Number(b)) {
        if (first) field.RemoveCard(*first);
        if (second) field.RemoveCard(*second);
        // A pair counts as 1 although two cards go to taken. Without NextTurne the turn stays with
        // this seat.
        seat->AddScore(1);
        seat->taken.insert(seat->taken.end(), {a, b});
    } else {
        if (first) TurnDown(*first);
        if (second) TurnDown(*second);
        seat->TurnEnd();
        _round.status->NextTurne();
    }
    Init();
    _busy = false;
}

void MemoryGameResultPhase::Init() {
    isEnd = false;
    // The last pair ends the turns without a TurnEnd, so that seat's turn image is still showing.
    for (auto* seat : _round.seats) seat->TurnEnd();
    RunOnTable(ShowGameResult(
        _round.table,
        [this] {
            // The result is told from seat 0, the user: 6 pairs against 4 is a Win, 5 against 5 a
            // Draw.
            int s0 = _round.seats[0]->score;
            int s1 = _round.seats[1]->score;
            return s0 > s1 ? GameResult::Win : s0 < s1 ? GameResult::Lose : GameResult::Draw;
        },
        [this] { isEnd = true; }));
}

void MemoryGameWindPhase::Init() {
    isEnd = false;
    RunOnTable(Blow());
}

// The wind shows every card for a moment; the partner does not remember what it showed.
engine::Routine MemoryGameWindPhase::Blow() {
    co_await engine::WaitSeconds{1};
    if (auto* talk = _round.table.talkManager.get()) {
        auto line = talk->GetTlakData(TalkId::Wind).message;
        for (auto* seat : _round.seats)
            if (auto* enemy = dynamic_cast<MemoryGameEnemy*>(seat)) enemy->ShowTalkMessage(line, 2);
    }
    // Counted from the start of the 2-second line, so that the line is over before the cards turn.
    co_await engine::WaitSeconds{3};
    _round.field->AllFlipCards([this] { isEnd = true; });
}

// The phase ids are shared with other games: here TruneEnd stands for the result and ShowMessage
// for the wind.
MemoryGamePhaseManager::MemoryGamePhaseManager(MemoryRound round) : RoundPhaseManager(std::move(round)) {
    RegisterPhase(PresidentPhase::DistributeCards, std::make_unique<MemoryGameDistributeCardPhase>(*_round));
    RegisterPhase(PresidentPhase::Turne, std::make_unique<MemoryGameTurnePhase>(*_round));
    RegisterPhase(PresidentPhase::TruneEnd, std::make_unique<MemoryGameResultPhase>(*_round));
    RegisterPhase(PresidentPhase::ShowMessage, std::make_unique<MemoryGameWindPhase>(*_round));
}

Seats MemoryGameManager::SeatList() const {
    return SeatsOf(gamePlayers);
}

// The manager owns the status; the seats and the round hold plain pointers to it, so it has to
// outlive their use.
void MemoryGameManager::InitializeGame() {
    gameStatus = std::make_unique<MemoryGameStatus>();
    auto seats = SeatList();
    gameStatus->SetGamePlayNum(static_cast<int>(seats.size()));
    for (auto* seat : seats) seat->SetGameStatusInstance(gameStatus.get());
    phaseManager =
        std::make_unique<MemoryGamePhaseManager>(MemoryRound{table, seats, field.get(), gameStatus.get(), pairNum});
}

std::vector<engine::Object*> MemoryGameManager::LegalTaps() {
    std::vector<engine::Object*> taps;
    if (!phaseManager || phaseManager->GetCurrentPhase() != PresidentPhase::Turne || !gameStatus || !field) return taps;
    auto* turn = dynamic_cast<MemoryGameTurnePhase*>(phaseManager->GetPhase(PresidentPhase::Turne));
    if (!turn || turn->IsBusy() || turn->isEnd || gameStatus->turnePlayer != 0) return taps;
    if (table.uiController && table.uiController->DialogOpen()) return taps;
    auto up = field->TurnNumbers();
    for (auto& card : field->fieldCards)
        if (card && std::find(up.begin(), up.end(), NumberOf(card)) == up.end() &&
            CardTappableAt(*card, CardCanvasPoint(*card)))
            taps.push_back(card.get());
    return taps;
}

std::vector<CardPlace> MemoryGameManager::CardPlaces() {
    std::vector<CardPlace> places;
    if (field) places.push_back({"table", field->FieldNumbers()});
    for (std::size_t seat = 0; seat < gamePlayers.size(); ++seat)
        if (gamePlayers[seat]) places.push_back({"seat " + std::to_string(seat) + " pairs", gamePlayers[seat]->taken});
    return places;
}

// The cards are counted only to tell whether any are dealt; the answer itself is 2 * pairNum, so a
// card lost from CardPlaces does not lower it. A pair moves from the field to taken without a wait
// between, which keeps the two figures equal during play.
int MemoryGameManager::CardsInPlay() {
    int total = 0;
    for (auto& place : CardPlaces()) total += static_cast<int>(place.cards.size());
    return total == 0 ? 0 : 2 * pairNum;
}

}  // namespace CardGame::MemoryGame
