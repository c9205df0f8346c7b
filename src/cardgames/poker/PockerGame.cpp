/*
 * Runs a game of poker between the user and the partner as a chain of phases: deal, turns,
 * showdown. PockerManager builds one status and one phase manager per game, and the phases drive
 * the seats through the table they share. A seat's turn starts with PrepareTurne and lasts until
 * isDecide is set, by a button or exchange for the user and by a timed routine for the partner. In
 * an exchange the hand grows from five to six and one card then goes to the discard pile, so a
 * hand has five cards again before its seat stands.
 */
#include "cardgames/poker/PockerGame.h"

#include <algorithm>

#include "cardgame/cards/CardFlipper.h"
#include "cardgame/cards/CardModel.h"
#include "cardgame/cards/CardTap.h"
#include "cardgame/cards/DeckView.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/table/CardGameUiController.h"
#include "cardgame/table/SystemMessage.h"
#include "cardgame/talk/CardGameTalkManager.h"
#include "cardgame/unit/GameRewardManager.h"
#include "cardgames/poker/PockerRoleUtil.h"
#include "cardgames/poker/SlotController.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

namespace CardGame::Pocker {

namespace {

// ChoiceCards adds this to a picked card and takes it off again when another is picked, so both
// steps must use the same amount.
constexpr float kPickLift = 0.1f;

// The partner's status line names his hand once it is shown, and is hidden before.
void ShowPartnerStatus(PockerPlayer& partner, const std::optional<std::string>& role) {
    auto& ui = partner.playerUI;
    if (!ui || !ui->characterStatus) return;
    if (role) ui->SetChacterStatus(*role);
    ui->characterStatus->object().setActive(role.has_value());
}

}  // namespace

// ----- The discard pile

void PockerField::Initialize() {
    // The card objects are destroyed first, because emplace only replaces the list that refers to
    // them.
    ClearField();
    trashCards.emplace();
}

void PockerField::ClearField() {
    if (!trashCards) return;
    for (auto& card : *trashCards) {
        if (card) card->destroy();
    }
    trashCards->clear();
}

void PockerField::TrashCard(engine::Object& card) {
    if (auto* selecter = card.get<CardSelecter>()) selecter->SetSelectable(false);
    if (!trashCards) trashCards.emplace();
    trashCards->emplace_back(&card);
    // The count already includes the new card, so the first lies 0.03 from trashPos and the third
    // 0.09.
    const float n = static_cast<float>(trashCards->size());
    card.transform.position = {trashPos.x + 0.03f * n, trashPos.y + 0.03f * n};
    card.transform.z = trashPos.z - 0.03f * n;
}

std::vector<int> PockerField::TrashNumbers() const {
    std::vector<int> numbers;
    if (!trashCards) return numbers;
    // Numbers come out from the bottom of the pile to the top; entries whose object or model is
    // gone are skipped.
    for (auto& card : *trashCards) {
        if (auto* model = CardGamePlayer::Model(card)) numbers.push_back(model->cardIndex);
    }
    return numbers;
}

// ----- Seats

void PockerPlayer::Awake() {
    auto& root = scene().root();
    // A field or deck that was set beforehand is kept; the scene is searched only for what is
    // still empty.
    if (!field) {
        if (auto* found = root.findDeep(PockerField::kObjectName)) field = found->get<PockerField>();
    }
    if (!deck) {
        if (auto* found = root.findDeep("Deck")) deck = found->get<DeckView>();
    }
}

void PockerPlayer::SetGameStatusInstance(std::shared_ptr<PockerGameStatus> status) {
    gameStatus = std::move(status);
    TakeCharacterName();
}

void PockerPlayer::Initialize() {
    ClearHand();
    selectedCard = nullptr;
    isTurne = false;
    // PockerTurnePhase ends once all seats are decided, so a flag left over from the last game
    // would end the phase before this seat had its turn.
    isDecide = false;
    changeCounter = 0;
}

void PockerPlayer::PrepareTurne() {
    selectedCard = nullptr;
    isTurne = true;
    isDecide = false;
    changeCounter = 0;
}

void PockerPlayer::RemoveHand(engine::Object& card) {
    // The card leaves the hand before HandSetPosition runs; otherwise the partner's discard would
    // be turned face down again and the user's would become selectable again.
    std::erase_if(hand, [&card](auto& held) { return held.get() == &card; });
    if (auto* model = card.get<CardModel>()) model->ToggleFace(true);
    if (field) field->TrashCard(card);
    HandSetPosition();
}

void PockerPlayer::HandSetPosition() {
    LayOutHand();
    // Run after each change of the hand: the user's cards end face up and selectable, the
    // partner's face down and not selectable.
    const bool user = IsUser();
    for (auto& card : hand) {
        if (!card) continue;
        if (auto* model = card->get<CardModel>()) model->ToggleFace(user);
        if (auto* selecter = card->get<CardSelecter>()) selecter->SetSelectable(user);
    }
}

void PockerPlayer::DrawCard() {
    if (!deck) return;
    // When the deck gives no card, the hand stays as it is.
    if (auto* card = deck->DrawCard()) {
        AddCard(card);
        HandSetPosition();
    }
}

void PockerPlayer::FlipeCards() {
    for (auto& card : hand) {
        auto* model = Model(card);
        auto* flipper = card ? card->get<CardFlipper>() : nullptr;
        // Cards already face up are skipped, so at the showdown this turns the partner's hand and
        // leaves the user's alone.
        if (!model || !flipper || model->IsFace()) continue;
        flipper->FlipCard(model->GetCardBack(), model->GetFace(), model->cardIndex);
    }
}

// ----- The user's seat

void PockerUser::Initialize() {
    // The deal calls this for every game, so the three buttons are registered each time under the
    // same ids.
    PockerPlayer::Initialize();
    auto* panel = dynamic_cast<CardGameUserUi*>(playerUI.get());
    if (!panel) return;
    auto call = [this](void (PockerUser::*action)()) { return SeatAction(*this, action); };
    panel->RegisterButton(UserButtonId::Slot, UserButtonPosition::LeftTop, "ルーレット！",
                          call(&PockerUser::DrawButtonAction));
    panel->RegisterButton(UserButtonId::Change, UserButtonPosition::LeftBottom, "交換する",
                          call(&PockerUser::ChangeButtonAction));
    panel->RegisterButton(UserButtonId::Diseide, UserButtonPosition::RightBottom, "勝負する",
                          call(&PockerUser::DecideButtonAction));
}

bool PockerUser::SlotOpen() const {
    return slotController && slotController->IsOpen();
}

void PockerUser::PlayerUpdate() {
    auto* panel = dynamic_cast<CardGameUserUi*>(playerUI.get());
    if (!panel) return;
    // The whole panel follows the turn first; the three lines at the end then narrow single
    // buttons, so they must come after it.
    panel->SetAllButtonInteractable(isTurne);
    panel->SetChacterStatus(PockerRoleUtil::CheckRole(HandNumbers()).roleName);
    if (isTurne) ChoiceCards();
    // A sixth card means an exchange is half done: the slot and standing are barred until one card
    // is thrown away, and that needs a picked card.
    const bool drawing = hand.size() >= 6;
    // Only the seat's own turn draws and stands.
    const bool playing = isTurne && !isDecide;
    panel->SetButtonInteractable(UserButtonId::Slot, playing && !drawing);
    panel->SetButtonInteractable(UserButtonId::Diseide, playing && !drawing);
    panel->SetButtonInteractable(UserButtonId::Change, drawing && selectedCard);
}

void PockerUser::ChoiceCards() {
    if (hand.size() < 6) return;
    auto* card = TappedCard();
    // A tap counts only for a card still in this hand, so taps on the pile or the partner's cards
    // change nothing.
    if (!card || !std::ranges::any_of(hand, [card](auto& held) { return held.get() == card; })) return;
    if (selectedCard.get() == card) return;
    // The earlier pick goes back down before the new one rises, so one card at a time stands out;
    // tapping the same card again leaves it picked.
    if (selectedCard) selectedCard->transform.position.y -= kPickLift;
    card->transform.position.y += kPickLift;
    selectedCard = card;
}

void PockerUser::DrawButtonAction() {
    // A spin draws one card in the seat's own turn, with five in hand and the slot closed.
    if (isDecide || !isTurne || hand.size() >= 6 || SlotOpen() || !deck || !slotController) return;
    slotController->RegisterSlotItems(deck->GetRandomDeckCards(kSlotCards));
    // The slot answers only after its spin and fades, so the callback holds a Ref and does nothing
    // if the seat is gone by then.
    engine::Ref<PockerUser> self(this);
    slotController->ShowSlot([self](int index) {
        if (self) self->SlotCompleted(index);
    });
}

void PockerUser::SlotCompleted(int index) {
    if (!deck) return;
    // The index is the card number the slot stopped on, not a place in the hand. The hand now
    // holds six, which switches PlayerUpdate from drawing to exchanging.
    if (auto* card = deck->DrawCard(index)) {
        AddCard(card);
        HandSetPosition();
    }
}

void PockerUser::ChangeButtonAction() {
    // The routine id stays set until Change has waited its second, so a quick second press is
    // ignored; the counter refuses a sixth exchange.
    if (isOneceCorutine != 0 || changeCounter > 4) return;
    isOneceCorutine = startRoutine(Change());
}

engine::Routine PockerUser::Change() {
    if (selectedCard) RemoveHand(*selectedCard);
    ++changeCounter;
    // The fifth exchange brings the counter to changeNum and ends the turn by itself. Before that
    // the pick is cleared, so the next six-card hand needs a new tap before the change button
    // works.
    if (changeCounter >= changeNum) {
        isDecide = true;
    } else {
        selectedCard = nullptr;
    }
    co_await engine::WaitSeconds{1};
    isOneceCorutine = 0;
}

void PockerUser::DecideButtonAction() {
    // Standing needs exactly five cards and a closed slot, since an open slot would still add a
    // card to a hand already decided.
    if (hand.size() == 5 && !SlotOpen()) isDecide = true;
}

// ----- The partner's seat

void PockerEnemy::PrepareTurne() {
    // The base call clears isDecide and must come before Action, which sets it when the exchanges
    // are over.
    PockerPlayer::PrepareTurne();
    if (talkManager) talkManager->Talk(TalkId::Turne, true);
    startRoutine(Action());
}

engine::Routine PockerEnemy::Action() {
    co_await engine::WaitSeconds{2};
    // The list is made once and the loop keeps it alive across the waits. With {3, 1} the partner
    // draws and throws the card at place 3, draws and throws the one at place 1, and stands after
    // about six seconds; with an empty list he stands after two.
    for (int index : enemyDiscards(engine().random())) {
        DrawCard();
        co_await engine::WaitSeconds{1};
        if (index < static_cast<int>(hand.size())) {
            selectedCard = hand[static_cast<std::size_t>(index)];
            if (selectedCard) RemoveHand(*selectedCard);
        }
        co_await engine::WaitSeconds{1};
    }
    isDecide = true;
}

// ----- Phases

void PockerDistributeCardPhase::Init() {
    isEnd = false;
    // Old hands are cleared before the new deck is made, and the partner's status line is hidden
    // so that the last game's hand name does not stay.
    for (auto& seat : table.gamePlayers) seat->Initialize();
    ShowPartnerStatus(*table.gamePlayers[1], std::nullopt);
    auto& deck = *table.parts.deckView;
    deck.CreateDeck(Card::kDeckPlain);
    std::vector<PockerPlayer*> seats;
    for (auto& seat : table.gamePlayers) seats.push_back(seat.get());
    deck.PockerDistributeCards(seats);
    // Cards are laid out and turned to their proper side only once all are dealt. The whole deal
    // happens inside Init, so the phase is over when it returns.
    for (auto* seat : seats) seat->HandSetPosition();
    isEnd = true;
}

void PockerTurnePhase::Init() {
    // Update calls Init again for the second seat, so this runs once per turn and not once per
    // phase.
    isEnd = false;
    table.gamePlayers[static_cast<std::size_t>(table.gameStatus->turnePlayer)]->PrepareTurne();
}

void PockerTurnePhase::Update() {
    auto& seat = table.gamePlayers[static_cast<std::size_t>(table.gameStatus->turnePlayer)];
    if (!seat->IsDecided()) return;
    // After the user stands the partner is still undecided, so the turn passes on and Init
    // prepares him; when he stands too, the phase ends.
    if (std::ranges::all_of(table.gamePlayers, [](auto& s) { return s->IsDecided(); })) {
        isEnd = true;
        return;
    }
    seat->TurneEnd();
    table.gameStatus->NextTurne();
    Init();
}

PockerResultPhase::~PockerResultPhase() {
    // Showdown works on this phase's members across its waits, so a running one must be stopped
    // before they go.
    if (table.runner && _routine) table.runner->stopRoutine(_routine);
}

void PockerResultPhase::Init() {
    isEnd = false;
    if (table.runner) _routine = table.runner->startRoutine(Showdown());
}

engine::Routine PockerResultPhase::Showdown() {
    for (auto& seat : table.gamePlayers) seat->FlipeCards();
    // Both hands are read before the first wait, and the roles below are judged from these
    // numbers.
    const auto user = table.gamePlayers[0]->HandNumbers();
    const auto partner = table.gamePlayers[1]->HandNumbers();
    co_await engine::WaitSeconds{1};

    const auto userRole = PockerRoleUtil::CheckRole(user);
    const auto partnerRole = PockerRoleUtil::CheckRole(partner);
    ShowPartnerStatus(*table.gamePlayers[1], partnerRole.roleName);
    if (auto& message = table.parts.systemMessage) {
        message->ShowCharacterMessage({0, -1500}, {0, -200}, 2, userRole.roleName);
        message->ShowCharacterMessage({0, 1500}, {0, 200}, 2, partnerRole.roleName);
    }
    co_await engine::WaitSeconds{3};

    // Only the ranks are compared: a full house (7) beats a flush (6), while a pair of kings
    // against a pair of twos is 2 to 2 and a draw.
    const auto result = userRole.roleRank > partnerRole.roleRank   ? GameResult::Win
                        : userRole.roleRank < partnerRole.roleRank ? GameResult::Lose
                                                                   : GameResult::Draw;
    if (table.parts.rewardManager) table.parts.rewardManager->AddRewards(result);
    // The result window may call back after this phase is destroyed. The weak pointer expires with
    // _alive, and then isEnd is not touched.
    std::weak_ptr<bool> alive = _alive;
    auto done = [alive, this] {
        if (alive.lock()) isEnd = true;
    };
    if (table.parts.uiController) {
        table.parts.uiController->ShowResult(result, done);
    } else {
        // With no window to close, the phase ends at once instead of waiting for a callback.
        done();
    }
    // Zero tells the destructor that no showdown is left to stop.
    _routine = 0;
}

PockerPhaseManager::PockerPhaseManager(PockerTable table) : _table(std::move(table)) {
    // The phases keep a reference, so they must get the member _table and not the parameter, which
    // has been moved from and ends with the constructor. The result phase is filed under TruneEnd
    // because PockerTurnePhase names that as its next phase.
    RegisterPhase(PresidentPhase::DistributeCards, std::make_unique<PockerDistributeCardPhase>(_table));
    RegisterPhase(PresidentPhase::Turne, std::make_unique<PockerTurnePhase>(_table));
    RegisterPhase(PresidentPhase::TruneEnd, std::make_unique<PockerResultPhase>(_table));
}

// ----- The manager

void PockerManager::InitializeGame() {
    gameStatus = std::make_shared<PockerGameStatus>();
    gameStatus->SetGamePlayNum(static_cast<int>(gamePlayers.size()));
    // Seats and phases must share this one status, as the turn phase reads from it whose turn it
    // is.
    for (auto& seat : gamePlayers) seat->SetGameStatusInstance(gameStatus);
    if (gamePlayers.size() > 1) ShowPartnerStatus(*gamePlayers[1], std::nullopt);
    // Replacing the old manager destroys its phases, and with them a showdown still running. The
    // seat list is copied here, so seats must be in place before this call.
    phaseManager = std::make_unique<PockerPhaseManager>(
        PockerTable{.gameStatus = gameStatus, .gamePlayers = gamePlayers, .parts = table, .runner = this});
}

void PockerManager::ResetForGame(int) {
    if (field) field->Initialize();
    // From here on CardPlaces and CardsInPlay report cards; before the first game they give an
    // empty list and zero.
    _dealt = true;
}

std::vector<engine::Object*> PockerManager::LegalTaps() {
    std::vector<engine::Object*> taps;
    if (table.uiController && table.uiController->DialogOpen()) return taps;
    auto* user = gamePlayers.empty() ? nullptr : dynamic_cast<PockerUser*>(gamePlayers[0].get());
    if (!user) return taps;
    // While the slot is open only its stop button counts, and during the fades that is not
    // interactable either, so the list is empty.
    if (auto& slot = user->slotController; slot && slot->IsOpen()) {
        if (slot->stopButton && slot->stopButton->interactable) taps.push_back(&slot->stopButton->object());
        return taps;
    }
    if (auto* panel = dynamic_cast<CardGameUserUi*>(user->playerUI.get())) taps = panel->InteractableButtons();
    // Cards can be picked only from a six-card hand, the same condition as in ChoiceCards.
    if (user->IsTurne() && user->GetHand().size() >= 6) {
        for (auto& card : user->GetHand()) {
            if (card && CardTappableAt(*card, CardCanvasPoint(*card))) taps.push_back(card.get());
        }
    }
    return taps;
}

std::vector<CardPlace> PockerManager::CardPlaces() {
    std::vector<CardPlace> places;
    if (!_dealt) return places;
    // Deck, both hands and discards together should account for the number CardsInPlay gives; an
    // exchange only moves cards between these places.
    if (auto& deck = table.deckView; deck && deck->deck) places.push_back({"deck", deck->deck->GetCards()});
    places.push_back({"user", gamePlayers[0]->HandNumbers()});
    places.push_back({"partner", gamePlayers[1]->HandNumbers()});
    if (field) places.push_back({"discards", field->TrashNumbers()});
    return places;
}

int PockerManager::CardsInPlay() {
    return _dealt ? Card::kDeckPlain : 0;
}

}  // namespace CardGame::Pocker
