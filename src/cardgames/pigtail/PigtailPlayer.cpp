/*
 * Moves cards between the circle, the pile and the seats' hands, and carries out a seat's turn.
 * PrepareTurne opens the turn; the user then taps a card and confirms with the button, while the
 * other seats choose in a routine. Both ways lead to StartPlay, whose routine shows the card,
 * compares it with the pile's top and updates the lists. It sets isDecide as its last step, which
 * is the signal the turn phase waits for.
 */
#include "cardgames/pigtail/PigtailPlayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cardgame/CardGameDifficulty.h"
#include "cardgame/cards/CardFlipper.h"
#include "cardgame/cards/CardModel.h"
#include "cardgame/cards/CardMover.h"
#include "cardgame/cards/CardTap.h"
#include "cardgame/cards/DeckView.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/table/CardGameSoundManager.h"
#include "cardgame/talk/CardGameTalkManager.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace CardGame::Pigtail {

namespace {

constexpr float kRaise = 0.1f;

// Gives -1 for a card without a model, the same value GetTrashTop uses for no card.
int NumberOf(const engine::Object& card) {
    auto* model = card.get<CardModel>();
    return model ? model->cardIndex : -1;
}

std::vector<int> Numbers(const std::vector<engine::Ref<engine::Object>>& cards) {
    std::vector<int> numbers;
    for (auto& card : cards)
        if (card) numbers.push_back(NumberOf(*card));
    return numbers;
}

void SetSelectable(engine::Object& card, bool selectable) {
    if (auto* selecter = card.get<CardSelecter>()) selecter->SetSelectable(selectable);
}

bool Holds(const std::vector<engine::Ref<engine::Object>>& cards, const engine::Object& card) {
    return std::any_of(cards.begin(), cards.end(), [&](auto& held) { return held.get() == &card; });
}

// Also sweeps out references that have become empty, so a list can shrink by more than one.
void Drop(std::vector<engine::Ref<engine::Object>>& cards, const engine::Object& card) {
    std::erase_if(cards, [&](auto& held) { return !held || held.get() == &card; });
}

}  // namespace

engine::Vec2 CirclePath::Point(float progress) const {
    // Subtracting the floor keeps the fraction within one loop: 1.25 becomes 0.25 and -0.25
    // becomes 0.75. With the default radii, 0.25 gives the point 1.8 to the right of the centre.
    float angle = 2 * std::numbers::pi_v<float> * (progress - std::floor(progress));
    return {centre.x + radiusX * std::sin(angle), centre.y + radiusY * std::cos(angle)};
}

float CirclePath::Rotation(float progress) const {
    float angle = 2 * std::numbers::pi_v<float> * (progress - std::floor(progress));
    // In degrees, negative to turn along with the clockwise path: progress 0.25 gives -90.
    return -angle * 180 / std::numbers::pi_v<float>;
}

void PigtailField::AddCard(engine::Object& card) {
    SetSelectable(card, true);
    // Counted before the card is added, so the first card lies at the pile's own depth and later
    // ones each 0.05 further forward.
    float n = static_cast<float>(fieldCards.size());
    PlaceCard(card, {trashPos.x + 1.2f, trashPos.y, trashPos.z - 0.05f * n});
    fieldCards.emplace_back(&card);
}

// Takes the card off the circle itself, but a card from a hand must already have been removed by
// the caller. The third card, with n at 2, lands 0.06 higher and 0.1 further forward than the
// first.
void PigtailField::AddTrashCard(engine::Object& card) {
    SetSelectable(card, false);
    float n = static_cast<float>(trashCards.size());
    CardMover::MoveTo(card, {trashPos.x, trashPos.y + 0.03f * n, trashPos.z - 0.05f * n}, kMoveTime);
    card.transform.rotation = 0;
    if (auto* model = card.get<CardModel>()) model->ToggleFace(true);
    RemoveFieldCard(card);
    trashCards.emplace_back(&card);
    if (auto* sound = CardGameSoundManager::Find()) sound->PlaySoundEffect(CardGameSeType::Short);
}

// Destroys the card objects, unlike ClearTrash, which only forgets them because they live on in a
// hand.
void PigtailField::ClearCards() {
    for (auto* list : {&fieldCards, &trashCards}) {
        for (auto& card : *list)
            if (card) card->destroy();
        list->clear();
    }
}

void PigtailField::RemoveFieldCard(engine::Object& card) {
    Drop(fieldCards, card);
}

int PigtailField::GetTrashTop() const {
    return trashCards.empty() || !trashCards.back() ? -1 : NumberOf(*trashCards.back());
}

std::vector<int> PigtailField::FieldNumbers() const {
    return Numbers(fieldCards);
}

std::vector<int> PigtailField::TrashNumbers() const {
    return Numbers(trashCards);
}

bool PigtailField::IsFieldCard(const engine::Object& card) const {
    return Holds(fieldCards, card);
}

void PigtailPlayer::Awake() {
    if (auto* found = scene().root().findDeep(PigtailField::kObjectName)) field = found->get<PigtailField>();
    if (auto* found = scene().root().findDeep("Deck")) deck = found->get<DeckView>();
    hand.clear();
}

void PigtailPlayer::Initialize() {
    ClearHand();
    selectedCard = {};
    isTurne = false;
    isDecide = false;
}

void PigtailPlayer::PrepareTurne() {
    // The other seats' routine chooses only while this is empty, so a card left from the last turn
    // would keep it from playing.
    selectedCard = {};
    isTurne = true;
    isDecide = false;
}

void PigtailPlayer::Update() {
    PlayerUpdate();
    if (playerUI) {
        if (isTurne)
            playerUI->ShowTurnImage();
        else
            playerUI->HideTurnImage();
    }
    TakeCharacterName();
}

bool PigtailPlayer::IsHandCard(const engine::Object& card) const {
    return Holds(hand, card);
}

void PigtailPlayer::RemoveHand(const engine::Object& card) {
    Drop(hand, card);
}

void PigtailPlayer::HandSetPosition() {
    // Empty references still count and keep their index, so they leave a gap in the layout.
    int n = static_cast<int>(hand.size());
    for (int i = 0; i < n; ++i) {
        auto& card = hand[static_cast<std::size_t>(i)];
        if (!card) continue;
        PlaceCard(*card, HandCardPosition(handBase, n, i, handSpan));
        card->transform.rotation = 0;
        if (auto* model = card->get<CardModel>()) model->ToggleFace(IsUser());
        SetSelectable(*card, IsUser());
    }
}

// Needs selectedCard to be set: without it the routine ends before isDecide is set.
void PigtailPlayer::StartPlay() {
    startRoutine(SelectedCard());
}

// The chosen card comes forward and turns; a match of suit or number takes the whole pile, else it stays on top.
engine::Routine PigtailPlayer::SelectedCard() {
    // Keeps its own reference across the waits, since selectedCard may be reset meanwhile.
    engine::Ref<engine::Object> card = selectedCard;
    if (!card || !field) co_return;
    card->transform.rotation = 0;
    card->transform.z -= 0.5f;
    auto* model = card->get<CardModel>();
    // Only a face-down circle card gets the flip and the long wait; a hand card is simply turned
    // face up.
    if (model && !model->IsFace() && !IsHandCard(*card)) {
        if (auto* flipper = card->get<CardFlipper>())
            flipper->FlipCard(model->GetCardBack(), model->GetFace(), model->cardIndex);
        else
            model->ToggleFace(true);
        co_await engine::WaitSeconds{1};
    } else {
        if (model) model->ToggleFace(true);
        co_await engine::WaitSeconds{0.2};
    }
    // The card may have been destroyed during the wait, for example when the table was cleared.
    if (!card || !field) co_return;
    // Must come before the match test: a matching hand card is added again below and would
    // otherwise be in the hand twice.
    RemoveHand(*card);
    if (Matches(NumberOf(*card), field->GetTrashTop())) {
        // The pile goes in from the bottom up, then the played card. Matching a pile of three adds
        // four cards to the hand for a circle card, but a net three for a hand card.
        for (auto& taken : field->trashCards)
            if (taken) hand.push_back(taken);
        hand.push_back(card);
        field->ClearTrash();
        // Lowers the circle's count, on which the end of the turn phase depends; AddTrashCard does
        // the same in the other branch.
        field->RemoveFieldCard(*card);
    } else {
        field->AddTrashCard(*card);
    }
    HandSetPosition();
    // Set last, because the turn phase may pass the turn on or end as soon as it sees this.
    isDecide = true;
}

void PigtailUser::Initialize() {
    PigtailPlayer::Initialize();
    if (auto* ui = dynamic_cast<CardGameUserUi*>(playerUI.get()))
        ui->RegisterButton(UserButtonId::Diseide, UserButtonPosition::RightBottom, "出す",
                           [self = engine::Ref<PigtailUser>(this)] {
                               if (self) self->DecideButtonAction();
                           });
    isOneceCorutine = false;
}

void PigtailUser::PrepareTurne() {
    PigtailPlayer::PrepareTurne();
    isOneceCorutine = false;
}

void PigtailUser::PlayerUpdate() {
    if (auto* ui = dynamic_cast<CardGameUserUi*>(playerUI.get())) ui->SetAllButtonInteractable(isTurne);
    // Choosing stops once a play has begun, so the selection can't change under the running
    // routine.
    if (isTurne && !isOneceCorutine) ChoiceCards();
}

void PigtailUser::ChoiceCards() {
    if (auto* card = TappedCard()) Select(*card);
}

void PigtailUser::Select(engine::Object& card) {
    // Lowering first makes a second tap on the same card cancel out: 0.1 down, 0.1 up, and it
    // stays chosen.
    if (selectedCard) selectedCard->transform.position.y -= kRaise;
    card.transform.position.y += kRaise;
    selectedCard = &card;
}

void PigtailUser::DecideButtonAction() {
    if (!isTurne || isOneceCorutine || !selectedCard) return;
    // Set before the routine starts so that further presses during its waits are ignored;
    // PrepareTurne clears it for the next turn.
    isOneceCorutine = true;
    StartPlay();
}

std::vector<engine::Object*> PigtailUser::SelectableCards() const {
    std::vector<engine::Object*> cards;
    if (field)
        for (auto& card : field->fieldCards)
            if (card) cards.push_back(card.get());
    for (auto& card : hand)
        if (card) cards.push_back(card.get());
    return cards;
}

// Told by the kind of character display the seat has, not by its seat number.
bool PigtailEnemy::IsPartner() const {
    return dynamic_cast<CardGameMainIkemenUi*>(playerUI.get()) != nullptr;
}

void PigtailEnemy::PrepareTurne() {
    // Must run before the routine starts, as the routine's loop needs isTurne set and no card
    // chosen.
    PigtailPlayer::PrepareTurne();
    if (IsPartner() && talkManager) talkManager->Talk(TalkId::Turne, true);
    startRoutine(Action());
}

void PigtailEnemy::PlayerUpdate() {
    if (auto* side = dynamic_cast<CardGameSubIkemenUi*>(playerUI.get()))
        side->SetHandNumText(static_cast<int>(hand.size()));
}

// A second of thought, then a card that stays on the pile if there is one; the partner may peek at the circle.
engine::Routine PigtailEnemy::Action() {
    // Repeats after another second if the chosen number was found on no card; once a card is
    // chosen, the loop ends.
    while (isTurne && !selectedCard) {
        co_await engine::WaitSeconds{1};
        if (!field || field->fieldCards.empty()) co_return;
        auto* ai = gameDifficulty ? gameDifficulty->GetDifficuly<PigtailAI>() : nullptr;
        // Peeking needs both the partner's seat and an AI; without an AI the percentage passed is
        // 0.
        bool canPeek = IsPartner() && ai;
        auto circle = field->FieldNumbers();
        auto choice = ChooseCard(HandNumbers(), circle, field->GetTrashTop(), canPeek, ai ? ai->GetPersent() : 0,
                                 engine().random());
        // The choice comes back as a number, so the card object is looked up in the list it was
        // chosen from.
        const auto& from = choice.fromHand ? hand : field->fieldCards;
        for (auto& card : from)
            if (card && NumberOf(*card) == choice.card) selectedCard = card;
        if (selectedCard) StartPlay();
    }
}

}  // namespace CardGame::Pigtail
