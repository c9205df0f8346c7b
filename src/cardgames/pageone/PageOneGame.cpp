/*
 * Runs a two-seat trick game in which the first seat to empty its hand wins. The manager wires the
 * seats, field and status together, and the phases deal, pass the turn and show the result. The
 * user acts through buttons and taps, the partner through a routine, and both finish a turn by
 * setting choiceCard and isDecide, which the turn phase polls. A last card left undeclared travels
 * through two flags per seat in the shared status: one seat marks it, the other accuses, and the
 * marked seat draws a penalty. Finished tricks pile up in the field's trash, from which an empty
 * deck is rebuilt.
 */
#include "cardgames/pageone/PageOneGame.h"

#include <algorithm>
#include <memory>

#include "cardgame/CardGameDifficulty.h"
#include "cardgame/cards/CardFlipper.h"
#include "cardgame/cards/CardGrip.h"
#include "cardgame/cards/CardModel.h"
#include "cardgame/cards/CardMover.h"
#include "cardgame/cards/DeckView.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/table/CardGameSoundManager.h"
#include "cardgame/table/CardGameUiController.h"
#include "cardgame/table/SystemMessage.h"
#include "cardgame/talk/CardGameTalkManager.h"
#include "cardgame/unit/GameRewardManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/world/SpriteRenderer.h"

namespace CardGame::PageOne {

namespace {

constexpr float kRaise = 0.1f;

// Gives -1 for a card without a model; 0 is a valid card index, which is why Numbers keeps values
// from 0 up.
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

}  // namespace

engine::Vec3 HandPosition(engine::Vec3 base, int n, int i, float span) {
    return HandCardPosition(base, n, i, span);
}

namespace {

void SetSelectable(engine::Object& card, bool selectable) {
    if (auto* selecter = card.get<CardSelecter>()) selecter->SetSelectable(selectable);
}

CardGameUserButton* ButtonOf(const PageOnePlayer& seat, UserButtonId id) {
    auto* ui = dynamic_cast<CardGameUserUi*>(seat.playerUI.get());
    return ui ? ui->GetButton(id) : nullptr;
}

}  // namespace

void PageOneStatus::SetGamePlayNum(int num) {
    CardGameStatus::SetGamePlayNum(num);
    // The flags are indexed by seat and appended, not reset, so this is meant to run once on a
    // fresh status, as InitializeGame does.
    noPageOne.insert(noPageOne.end(), static_cast<std::size_t>(num), false);
    indicatedPageOne.insert(indicatedPageOne.end(), static_cast<std::size_t>(num), false);
}

void PageOneField::AddCard(engine::Object& card) {
    SetSelectable(card, false);
    // The count is taken before the card joins the list: the first card lands on trashPos itself,
    // the second 0.5 further along x and 0.5 lower in z.
    float n = static_cast<float>(fieldCards.size());
    CardMover::MoveTo(card, {trashPos.x + 0.5f * n, trashPos.y, trashPos.z - 0.5f * n}, kMoveTime);
    fieldCards.emplace_back(&card);
    if (auto* sound = CardGameSoundManager::Find()) sound->PlaySoundEffect(CardGameSeType::Short);
}

// Reads the newest card on the field, which is the led card while one card lies there, and gives
// -1 when the field is empty.
int PageOneField::GetLeadCard() const {
    return fieldCards.empty() ? -1 : NumberOf(fieldCards.back());
}

// Trashed cards are hidden but not destroyed, because their numbers are still needed to rebuild
// the deck.
void PageOneField::TrashFieldCards() {
    for (auto& card : fieldCards) {
        if (!card) continue;
        card->setActive(false);
        trashCards.push_back(card);
    }
    fieldCards.clear();
}

void PageOneField::ClearCards() {
    for (auto* list : {&fieldCards, &trashCards}) {
        for (auto& card : *list)
            if (card) card->destroy();
        list->clear();
    }
}

std::vector<int> PageOneField::FieldNumbers() const {
    return Numbers(fieldCards);
}

std::vector<int> PageOneField::TrashNumbers() const {
    return Numbers(trashCards);
}

// Hands the numbers over to the caller and empties the pile. The numbers are read first, since
// they live in the card objects destroyed just below.
std::vector<int> PageOneField::TakeTrash() {
    auto numbers = TrashNumbers();
    for (auto& card : trashCards)
        if (card) card->destroy();
    trashCards.clear();
    return numbers;
}

void PageOnePlayer::Awake() {
    if (auto* found = scene().root().findDeep(PageOneField::kObjectName)) field = found->get<PageOneField>();
    if (!deck)
        if (auto* found = scene().root().findDeep("Deck")) deck = found->get<DeckView>();
    hand.clear();
}

void PageOnePlayer::Initialize() {
    ClearHand();
    isTurne = false;
    isDecide = false;
    isPageOne = false;
    penaltyPending = false;
    selectedCard = {};
    choiceCard = {};
}

void PageOnePlayer::PrepareTurne() {
    isTurne = true;
    // A decision left over from the last turn would make the turn phase treat this one as finished
    // at once.
    isDecide = false;
}

void PageOnePlayer::Update() {
    // A declaration holds only while at most one card is in hand, so drawing a penalty cancels it.
    if (hand.size() > 1) isPageOne = false;
    PlayerUpdate();
    if (playerUI) {
        if (isTurne)
            playerUI->ShowTurnImage();
        else
            playerUI->HideTurnImage();
    }
}

void PageOnePlayer::SetGameStatusInstance(PageOneStatus* status) {
    gameStatus = status;
    TakeCharacterName();
}

void PageOnePlayer::RemoveHand(const engine::Object& card) {
    // Slots whose card object is gone are dropped along with the given card.
    std::erase_if(hand, [&](auto& held) { return !held || held.get() == &card; });
}

// Lays the whole hand out again after it changes. The user's cards are face up and selectable, the
// partner's face down and not.
void PageOnePlayer::HandSetPosition() {
    int n = static_cast<int>(hand.size());
    for (int i = 0; i < n; ++i) {
        auto& card = hand[static_cast<std::size_t>(i)];
        if (!card) continue;
        PlaceCard(*card, HandPosition(handBase, n, i, handSpan));
        if (auto* model = card->get<CardModel>()) model->ToggleFace(IsUser());
        SetSelectable(*card, IsUser());
    }
    // The new layout has no raised card; a selection kept here would make the next Raise lower a
    // card that is already back in the row.
    selectedCard = {};
}

void PageOnePlayer::DrawCard() {
    if (!deck) return;
    if (auto* card = deck->DrawCard()) {
        hand.emplace_back(card);
        HandSetPosition();
    }
}

// Reads choiceCard, the card last played, and not the raised selectedCard; 0 means there is none.
int PageOnePlayer::GetSelectedCardNum() const {
    auto* model = Model(choiceCard);
    return model ? model->GetNumber() : 0;
}

void PageOnePlayer::PageOne() {
    if (hand.size() > 1) return;
    if (systemMessage) {
        float from = IsUser() ? -1500.f : 1500.f;
        float to = IsUser() ? -200.f : 200.f;
        systemMessage->ShowCharacterMessage({0, from}, {0, to}, 2, "ページワン！！");
    }
    isPageOne = true;
}

// Applies only to a hand of exactly one card. The cards are drawn when the message ends, and until
// then penaltyPending keeps both seats from playing.
void PageOnePlayer::Penalty() {
    if (hand.size() != 1) return;
    // Set before the draw is started, because without a systemMessage the draw runs at once and
    // clears it.
    penaltyPending = true;
    // The message may outlast this seat, so the callback holds a Ref and checks it instead of
    // using this.
    engine::Ref<PageOnePlayer> self(this);
    auto draw = [self] {
        if (!self) return;
        for (int i = 0; i < kPenaltyCards; ++i) self->DrawCard();
        self->penaltyPending = false;
    };
    if (systemMessage)
        systemMessage->ShowMessage("ペナルティ", 1, draw);
    else
        draw();
}

// Called from PlayerUpdate of both seat types. The accusation waits until CheckNoPageOne holds,
// and clearing it afterwards makes one accusation cost one penalty.
void PageOnePlayer::TakeDuePenalty() {
    if (!gameStatus || !gameStatus->GetIndicatePageOne(seat) || !CheckNoPageOne()) return;
    Penalty();
    gameStatus->SetIndicatePageOne(seat, false);
}

void PageOnePlayer::Play(engine::Object& card) {
    RemoveHand(card);
    if (auto* model = card.get<CardModel>()) model->ToggleFace(true);
    if (field) field->AddCard(card);
    // The turn phase compares the seats' choiceCard values to settle the trick, so it must be in
    // place once isDecide is set.
    choiceCard = &card;
    selectedCard = {};
    isDecide = true;
}

void PageOneUser::Initialize() {
    PageOnePlayer::Initialize();
    auto* ui = dynamic_cast<CardGameUserUi*>(playerUI.get());
    if (!ui) return;
    engine::Ref<PageOneUser> self(this);
    // Wraps a member function in a callback that does nothing once the seat is gone. PageOne
    // belongs to the base class, but its member pointer converts to the PageOneUser type expected
    // here.
    auto on = [self](void (PageOneUser::*action)()) {
        return [self, action] {
            if (self) (self.get()->*action)();
        };
    };
    ui->RegisterButton(UserButtonId::Draw, UserButtonPosition::LeftTop, "1枚カードを引く",
                       on(&PageOneUser::DrawButtonAction));
    ui->RegisterButton(UserButtonId::IndicatePageOne, UserButtonPosition::LeftBottom, "ページワンの指摘",
                       on(&PageOneUser::IndicatePageOneButtonAction));
    ui->RegisterButton(UserButtonId::Diseide, UserButtonPosition::RightTop, "出す",
                       on(&PageOneUser::DecideButtonAction));
    ui->RegisterButton(UserButtonId::PageOne, UserButtonPosition::RightBottom, "ページワン",
                       on(&PageOnePlayer::PageOne));
}

void PageOneUser::PlayerUpdate() {
    TakeDuePenalty();
    if (auto* ui = dynamic_cast<CardGameUserUi*>(playerUI.get())) {
        // These two buttons follow the turn alone; finer conditions, such as a pending penalty,
        // are checked in the actions themselves.
        ui->SetButtonInteractable(UserButtonId::Draw, isTurne);
        ui->SetButtonInteractable(UserButtonId::Diseide, isTurne);
        ui->ShowPageOneIcon(isPageOne);
    }
    ChoiceCards();
}

void PageOneUser::Raise(engine::Object& card) {
    // Tapping A and then B lowers A by 0.1 and raises B by 0.1. Tapping B again changes nothing,
    // so the height does not add up.
    if (selectedCard && selectedCard.get() != &card) selectedCard->transform.position.y -= kRaise;
    if (selectedCard.get() != &card) card.transform.position.y += kRaise;
    selectedCard = &card;
}

// A tap raises a card of the hand; a finger held down and moved sideways scrolls the hand.
void PageOneUser::ChoiceCards() {
    auto& input = engine().input();
    if (input.pointerPressed()) {
        if (auto* card = TappedCard(); card && std::find(hand.begin(), hand.end(), engine::Ref(card)) != hand.end())
            Raise(*card);
        // The press frame just records the start point, so scrolling begins with the next frame.
        prevPos = input.pointerPosition();
        return;
    }
    if (!input.pointerDown()) return;
    // Only the direction counts, not the distance: moving from x 100 to 130 gives d = -30, and the
    // hand shifts right at kScrollSpeed. A finger held still gives 0 and no shift.
    float d = prevPos.x - input.pointerPosition().x;
    float v = d < 0 ? kScrollSpeed : d > 0 ? -kScrollSpeed : 0;
    if (v != 0)
        for (auto& card : hand)
            if (card) card->transform.position.x += v * time().deltaTime;
    prevPos = input.pointerPosition();
}

// Drawing does not set isDecide, so the turn goes on afterwards.
void PageOneUser::DrawButtonAction() {
    if (!field || !CanDraw(HandNumbers(), field->GetLeadCard())) return;
    DrawCard();
}

bool PageOneUser::CanDecide() const {
    // isDecide blocks a second card in the time between a play and the turn phase noticing it.
    if (!isTurne || isDecide || penaltyPending || !selectedCard || !field) return false;
    auto* model = Model(selectedCard);
    return model && PageOne::CanPlay(model->cardIndex, field->GetLeadCard());
}

void PageOneUser::DecideButtonAction() {
    engine::logInfo("決定ボタン押されたよ！！");
    if (!isTurne || isDecide || penaltyPending) return;
    // An undeclared last card is not played: the press marks the seat instead. The partner's
    // PlayerUpdate sees the mark and accuses, and TakeDuePenalty then makes the user draw.
    if (CheckNoPageOne()) {
        if (gameStatus) gameStatus->SetNoPageOne(seat, true);
        return;
    }
    if (!CanDecide()) return;
    Play(*selectedCard);
}

// Seat 1 is the partner. Its mark is turned into an accusation, which the partner's own
// PlayerUpdate pays off; clearing the mark stops a second accusation for the same lapse.
void PageOneUser::IndicatePageOneButtonAction() {
    if (!gameStatus || !gameStatus->GetNoPageOne(1)) return;
    if (systemMessage) systemMessage->ShowCharacterMessage({0, -1500}, {0, -200}, 2, "ページワン宣言してないよ！！");
    gameStatus->SetNoPageOne(1, false);
    gameStatus->SetIndicatePageOne(1, true);
}

void PageOneEnemy::PrepareTurne() {
    PageOnePlayer::PrepareTurne();
    if (talkManager) talkManager->Talk(TalkId::Turne, true);
    // A turn ended from outside can leave its routine stored here. Stopping it keeps two routines
    // from playing for the same seat.
    if (_turn) stopRoutine(_turn);
    _turn = startRoutine(Turn());
}

void PageOneEnemy::PlayerUpdate() {
    TakeDuePenalty();
    // Mirrors the user's accusation button, with seat 0 as the one accused, but needs no chance
    // roll: a marked user is caught at the next update.
    if (gameStatus && gameStatus->GetNoPageOne(0)) {
        if (talkManager) talkManager->Talk(TalkId::pageOne, true);
        gameStatus->SetNoPageOne(0, false);
        gameStatus->SetIndicatePageOne(0, true);
    }
    if (auto* ui = dynamic_cast<CardGameMainIkemenUi*>(playerUI.get())) ui->ShowPageOneIcon(isPageOne);
}

// Tries to draw an ace with the given chance, taking the first of kAces that the deck yields. The
// hand is not laid out here, so the caller does that.
bool PageOneEnemy::GetAce(int percent) {
    if (!deck || engine().random().range(0, 100) >= percent) return false;
    for (int ace : kAces)
        if (auto* card = deck->DrawCard(ace)) {
            hand.emplace_back(card);
            return true;
        }
    return false;
}

// The partner thinks, plays its last card that may be played, drawing until it has one, then perhaps declares.
engine::Routine PageOneEnemy::Turn() {
    co_await engine::WaitSeconds{1.5};
    selectedCard = {};
    choiceCard = {};
    auto* ai = gameDifficulty ? gameDifficulty->GetDifficuly<PageOneAI>() : nullptr;
    engine::Ref<engine::Object> chosen;
    // With an empty deck DrawCard adds nothing, and the loop tries again after half a second. It
    // ends once a refilled deck yields a playable card, or when the turn phase clears isTurne.
    while (isTurne && field) {
        auto pick = ChooseCard(HandNumbers(), field->GetLeadCard());
        for (auto& card : hand)
            if (pick && NumberOf(card) == *pick) chosen = card;
        if (chosen) break;
        if (GetAce(ai ? ai->GetAcePercent() : 0))
            HandSetPosition();
        else
            DrawCard();
        co_await engine::WaitSeconds{0.5};
    }
    co_await engine::WaitSeconds{0.5};
    // A penalty under way is drawn before the partner plays.
    while (penaltyPending) co_await engine::nextFrame;
    // The turn may have been taken away during the waits above, in which case nothing is played.
    if (!isTurne || !chosen) co_return;
    RemoveHand(*chosen);
    if (auto* model = chosen->get<CardModel>()) model->ToggleFace(true);
    field->AddCard(*chosen);
    // Counted after the played card has left the hand, so 1 means the last card now remains.
    if (hand.size() == 1) {
        // Without an AI the chance is 0, so the partner does not declare and gets the mark that
        // the user can point out.
        if (engine().random().range(0, 100) < (ai ? ai->GetPercent() : 0)) {
            PageOne();
            constexpr TalkId kDeclare[]{TalkId::DeclarePageOne_S, TalkId::DeclarePageOne_M, TalkId::DeclarePageOne_L};
            if (talkManager) talkManager->Talk(kDeclare[engine().random().range(0, 3)], true);
        } else if (gameStatus) {
            gameStatus->SetNoPageOne(seat, true);
        }
    } else if (gameStatus) {
        gameStatus->SetNoPageOne(seat, false);
    }
    // The card already lies on the field, but the turn phase waits for isDecide, so a finished
    // trick stays in view for this second before it is cleared.
    co_await engine::WaitSeconds{1};
    choiceCard = chosen;
    isDecide = true;
    // Marks the routine as finished, so the next PrepareTurne does not try to stop it.
    _turn = 0;
}

void PageOneDistributeCardPhase::Init() {
    // Old hands are cleared before the deal; the cards can be laid out only after it.
    for (auto* seat : _round.seats) seat->Initialize();
    auto& deck = *_round.table.deckView;
    deck.CreateDeck(Card::kDeckPlain);
    deck.PageOneDistributeCards(_round.seats);
    for (auto* seat : _round.seats) seat->HandSetPosition();
    isEnd = true;
}

// Runs on entering the phase and again from Update for each following turn, so one phase object
// covers the whole round of tricks.
void PageOneTurnePhase::Init() {
    isEnd = false;
    auto* seat = _round.seats[static_cast<std::size_t>(_round.status->turnePlayer)];
    seat->PrepareTurne();
    _round.table.systemMessage->ShowMessage(seat->GetPlayerName() + "のターンです", 0.8f, [] {});
}

// True when the second seat must draw but neither deck nor trash has a card left. With cards in
// the trash it is false, because StepPhases will rebuild the deck.
bool PageOneTurnePhase::FollowerStuck() const {
    auto* seat = _round.seats[static_cast<std::size_t>(_round.status->turnePlayer)];
    int lead = _round.field->GetLeadCard();
    return _round.field->GetFieldCardNum() == 1 && !seat->IsDecided() && CanDraw(seat->HandNumbers(), lead) &&
           _round.table.deckView->IsDeckZero() && _round.field->trashCards.empty();
}

void PageOneTurnePhase::Update() {
    // Checked first, so a seat that plays its last card ends the phase without the trick being
    // settled.
    for (auto* seat : _round.seats)
        if (seat->GetHand().empty()) {
            isEnd = true;
            return;
        }
    auto* seat = _round.seats[static_cast<std::size_t>(_round.status->turnePlayer)];
    if (FollowerStuck()) {
        // Nothing of the led suit anywhere to draw: the leader takes the trick and leads again.
        seat->isTurne = false;
        _round.field->TrashFieldCards();
        _round.status->NextTurne();
        Init();
        return;
    }
    if (!seat->IsDecided()) return;
    if (_round.field->GetFieldCardNum() == 2) {
        int user = NumberOf(_round.seats[0]->choiceCard);
        int partner = NumberOf(_round.seats[1]->choiceCard);
        // The result is used directly as a seat index, 0 for the user and 1 for the partner, and
        // the winner leads the next trick.
        _round.status->turnePlayer = TrickWinner(user, partner);
        _round.field->TrashFieldCards();
        // seat was fetched before turnePlayer changed, so this still ends the turn of the seat
        // that just played.
        seat->isTurne = false;
    } else {
        // One card down means the leader has played, and the other seat now follows.
        seat->isTurne = false;
        _round.status->NextTurne();
    }
    Init();
}

void PageOneResultPhase::Init() {
    isEnd = false;
    // The seats' marks leave the table to the result: no turn, and a winner's page-one call no longer stands.
    for (auto* seat : _round.seats) {
        seat->isTurne = false;
        seat->isPageOne = false;
    }
    RunOnTable(ShowGameResult(
        _round.table, [this] { return _round.seats[0]->GetHand().empty() ? GameResult::Win : GameResult::Lose; },
        [this] { isEnd = true; }));
}

PageOnePhaseManager::PageOnePhaseManager(PageOneRound round) : RoundPhaseManager(std::move(round)) {
    // The argument has been moved into the base class, so the phases are built on the stored
    // _round, which they share.
    RegisterPhase(PresidentPhase::DistributeCards, std::make_unique<PageOneDistributeCardPhase>(*_round));
    RegisterPhase(PresidentPhase::Turne, std::make_unique<PageOneTurnePhase>(*_round));
    RegisterPhase(PresidentPhase::TruneEnd, std::make_unique<PageOneResultPhase>(*_round));
}

Seats PageOneManager::SeatList() const {
    return SeatsOf(gamePlayers);
}

void PageOneManager::InitializeGame() {
    // The seats and the round receive a plain pointer to this status, so the manager must keep it
    // alive as long as they use it.
    gameStatus = std::make_unique<PageOneStatus>();
    auto seats = SeatList();
    gameStatus->SetGamePlayNum(static_cast<int>(seats.size()));
    for (int i = 0; i < static_cast<int>(seats.size()); ++i) {
        // The index matters: the status flags, the accusations and the result rely on seat 0 being
        // the user and seat 1 the partner.
        seats[static_cast<std::size_t>(i)]->seat = i;
        seats[static_cast<std::size_t>(i)]->SetGameStatusInstance(gameStatus.get());
        seats[static_cast<std::size_t>(i)]->systemMessage = table.systemMessage;
    }
    phaseManager = std::make_unique<PageOnePhaseManager>(PageOneRound{table, seats, field.get(), gameStatus.get()});
}

void PageOneManager::ResetForGame(int) {
    if (field) field->ClearCards();
    for (auto* seat : SeatList()) seat->Initialize();
    _dealt = true;
}

// After the phases: an empty deck is made again from the finished tricks.
void PageOneManager::StepPhases() {
    CardGameManager::StepPhases();
    auto& deckView = table.deckView;
    if (!deckView || !field || !deckView->IsDeckZero() || field->trashCards.empty()) return;
    // TakeTrash destroys the old card objects and passes on their numbers. Cards still in the
    // current trick or in a hand are not in the trash, so none of them is duplicated.
    deckView->CreateDeckForList(std::make_shared<std::vector<int>>(field->TakeTrash()));
    deckView->ShuffleDeck();
}

// Lists what the user can usefully tap at this moment; the list is empty outside the turn phase or
// while a dialog is open.
std::vector<engine::Object*> PageOneManager::LegalTaps() {
    std::vector<engine::Object*> taps;
    if (!phaseManager || phaseManager->GetCurrentPhase() != PresidentPhase::Turne || gamePlayers.size() < 2)
        return taps;
    if (table.uiController && table.uiController->DialogOpen()) return taps;
    auto* user = dynamic_cast<PageOneUser*>(gamePlayers[0].get());
    if (!user || !gameStatus) return taps;
    auto add = [&](UserButtonId id) {
        if (auto* button = ButtonOf(*user, id); button && button->button && button->button->isInteractable())
            taps.push_back(&button->object());
    };
    // Offered before the turn check below, since the partner's lapse may be pointed out during
    // either seat's turn.
    if (gameStatus->GetNoPageOne(1)) add(UserButtonId::IndicatePageOne);
    // A last card is declared before it is played.
    if (user->CheckNoPageOne()) {
        add(UserButtonId::PageOne);
        return taps;
    }
    if (!user->IsTurne() || user->IsDecided() || user->penaltyPending) return taps;
    int lead = field ? field->GetLeadCard() : -1;
    for (auto& card : user->GetHand()) {
        auto* model = CardGamePlayer::Model(card);
        // The raised card is left out because tapping it again has no effect; the button to play
        // it is offered below instead.
        if (!model || card == user->selectedCard || !PageOne::CanPlay(model->cardIndex, lead)) continue;
        if (auto* grip = CardGrip(*card)) taps.push_back(grip);
    }
    if (user->CanDecide()) add(UserButtonId::Diseide);
    if (field && CanDraw(user->HandNumbers(), lead) && !table.deckView->IsDeckZero()) add(UserButtonId::Draw);
    return taps;
}

std::vector<CardPlace> PageOneManager::CardPlaces() {
    std::vector<CardPlace> places;
    if (table.deckView && table.deckView->deck) places.push_back({"deck", table.deckView->deck->GetCards()});
    // Empty seats are skipped, but the label keeps the index, so the second player is "seat 1"
    // even if the first is absent.
    for (std::size_t seat = 0; seat < gamePlayers.size(); ++seat)
        if (gamePlayers[seat]) places.push_back({"seat " + std::to_string(seat), gamePlayers[seat]->HandNumbers()});
    if (field) {
        places.push_back({"trick", field->FieldNumbers()});
        places.push_back({"trash", field->TrashNumbers()});
    }
    return places;
}

}  // namespace CardGame::PageOne

namespace CardGame::PageOne {

void PageOneDeckMark::Update() {
    if (!renderer || !deckView) return;
    bool shown = !deckView->IsDeckZero();
    if (shown && deckView->pictures)
        renderer->setSprite(deckView->pictures->cardBack[static_cast<std::size_t>(index(GameId::PageOne))]);
    // An empty deck turns the mark transparent and leaves the object active, so Update keeps
    // running and the mark returns once the deck is refilled.
    renderer->setColor(shown ? engine::kWhite : engine::kClear);
}

}  // namespace CardGame::PageOne
