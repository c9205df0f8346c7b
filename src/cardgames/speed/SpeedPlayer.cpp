/*
 * Keeps the cards of both seats and the two piles between them, and moves cards from deck to hand
 * to pile. The user's seat is driven by taps once per frame through PlayerUpdate, the partner's by
 * its own coroutine, and both place cards through PlaySlot and SpeedField::AddCard. The piles'
 * isAdded flag links the two: a landing card raises it, and the partner's routine lowers it and
 * restarts its wait. Card numbers, with -1 for no card, are what the rule functions receive.
 */
#include "cardgames/speed/SpeedPlayer.h"

#include "cardgame/CardGameDifficulty.h"
#include "cardgame/cards/CardFlipper.h"
#include "cardgame/cards/CardModel.h"
#include "cardgame/cards/CardMover.h"
#include "cardgame/cards/CardTap.h"
#include "cardgame/cards/DeckView.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/table/CardGameSoundManager.h"
#include "cardgame/table/SystemMessage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace CardGame::Speed {

namespace {

// Gives -1 for a missing card or one without a model, which Fits refuses, so callers need no check
// of their own.
int NumberOf(const engine::Ref<engine::Object>& card) {
    auto* model = CardGamePlayer::Model(card);
    return model ? model->cardIndex : -1;
}

void SetSelectable(engine::Object& card, bool selectable) {
    if (auto* selecter = card.get<CardSelecter>()) selecter->SetSelectable(selectable);
}

}  // namespace

void SpeedField::ClearCards() {
    for (auto* pile : {&leftFieldCards, &rightFieldCards}) {
        for (auto& card : *pile)
            if (card) card->destroy();
        pile->clear();
    }
}

void SpeedField::AddCard(engine::Object& card, bool isLeft) {
    // Raised for flips and for plays by either seat, so each of them restarts the partner's wait.
    isAdded = true;
    SetSelectable(card, false);
    auto& pile = isLeft ? leftFieldCards : rightFieldCards;
    auto at = fieldPosition[isLeft ? 0 : 1];
    // The pile's size before the push sets the depth: the first card lies at the base z, the
    // fourth 0.03 below it.
    at.z -= 0.01f * static_cast<float>(pile.size());
    CardMover::MoveTo(card, at, kMoveTime);
    pile.emplace_back(&card);
    if (auto* sound = CardGameSoundManager::Find()) sound->PlaySoundEffect(CardGameSeType::Short);
}

int SpeedField::GetFieldCard(bool isLeft) const {
    const auto& pile = isLeft ? leftFieldCards : rightFieldCards;
    return pile.empty() ? -1 : NumberOf(pile.back());
}

int SpeedField::GetFieldCardNumber(bool isLeft) const {
    int card = GetFieldCard(isLeft);
    return card < 0 ? -1 : Card::Number(card);
}

std::vector<int> SpeedField::PileNumbers(bool isLeft) const {
    std::vector<int> numbers;
    for (auto& card : isLeft ? leftFieldCards : rightFieldCards)
        if (int n = NumberOf(card); n >= 0) numbers.push_back(n);
    return numbers;
}

void SpeedPlayer::Awake() {
    if (auto* found = scene().root().findDeep(SpeedField::kObjectName)) field = found->get<SpeedField>();
    if (!deck)
        if (auto* found = scene().root().findDeep("Deck")) deck = found->get<DeckView>();
}

void SpeedPlayer::SetSystemMessageInstance(SystemMessage* message) {
    systemMessage = message;
}

// Clears the hand and the deck only; cards already on a pile belong to SpeedField and go with its
// ClearCards.
void SpeedPlayer::Initialize() {
    for (auto& card : slots) {
        if (card) card->destroy();
        card = {};
    }
    for (auto& card : playerDeck)
        if (card) card->destroy();
    playerDeck.clear();
}

void SpeedPlayer::AddCardForDeck(engine::Object* card) {
    if (!card) return;
    float n = static_cast<float>(playerDeck.size());
    // The offset grows with the cards already there: the third card, n = 2, gets y + 0.02 and z -
    // 0.2.
    PlaceCard(*card, {deckPosition.x, deckPosition.y + 0.01f * n, deckPosition.z - 0.1f * n});
    SetSelectable(*card, false);
    playerDeck.emplace_back(card);
}

void SpeedPlayer::InitHand() {
    // Slots are overwritten without destroying what they held, so the hand must be empty here. A
    // deck of fewer than four cards leaves the last slots empty.
    for (auto& slot : slots) {
        if (playerDeck.empty()) break;
        slot = playerDeck.front();
        playerDeck.erase(playerDeck.begin());
    }
    HandSetPosition();
}

void SpeedPlayer::HandSetPosition() {
    for (int i = 0; i < kHandSlots; ++i) {
        auto& card = slots[static_cast<std::size_t>(i)];
        if (!card) continue;
        CardMover::MoveTo(*card, handPositions[static_cast<std::size_t>(i)], kHandMoveTime);
        if (auto* model = card->get<CardModel>()) model->ToggleFace(true);
        // Only the user's cards become tappable; the partner's are shown face up but cannot be
        // picked.
        if (IsUser()) SetSelectable(*card, true);
    }
}

void SpeedPlayer::DrawCard() {
    bool filled = false;
    for (auto& slot : slots) {
        // Cards still in hand keep their slots; only gaps are filled, from the left, while the
        // deck lasts.
        if (slot || playerDeck.empty()) continue;
        slot = playerDeck.front();
        playerDeck.erase(playerDeck.begin());
        filled = true;
    }
    // The user's seat calls this every frame, so without the check the hand's moves would be
    // issued again each frame.
    if (filled) HandSetPosition();
}

Slots SpeedPlayer::SlotNumbers() const {
    Slots numbers{};
    for (int i = 0; i < kHandSlots; ++i)
        numbers[static_cast<std::size_t>(i)] = NumberOf(slots[static_cast<std::size_t>(i)]);
    return numbers;
}

std::vector<int> SpeedPlayer::DeckNumbers() const {
    std::vector<int> numbers;
    for (auto& card : playerDeck)
        if (int n = NumberOf(card); n >= 0) numbers.push_back(n);
    return numbers;
}

bool SpeedPlayer::CanPlayCard() const {
    return field && CanPlay(SlotNumbers(), field->GetFieldCard(false), field->GetFieldCard(true));
}

bool SpeedPlayer::IsDone() const {
    if (!playerDeck.empty()) return false;
    for (auto& slot : slots)
        if (slot) return false;
    return true;
}

void SpeedPlayer::Speed() {
    engine::Ref<engine::Object> card;
    if (!playerDeck.empty()) {
        card = playerDeck.front();
        playerDeck.erase(playerDeck.begin());
    } else {
        for (auto& slot : slots)
            if (slot) {
                card = slot;
                // Emptying the last slot makes IsDone true, so a flip can end the game just as a
                // play can.
                slot = {};
                break;
            }
    }
    if (!card || !field) return;
    if (auto* model = card->get<CardModel>()) model->ToggleFace(true);
    field->AddCard(*card, OwnPileIsLeft());
}

void SpeedPlayer::PlaySlot(int slot, bool isLeft) {
    auto& card = slots[static_cast<std::size_t>(slot)];
    if (!card || !field) return;
    // The reference names the slot itself, so the card has to be handed over before the slot is
    // emptied.
    field->AddCard(*card, isLeft);
    card = {};
}

bool SpeedUser::PlayCard(engine::Object& card) {
    if (!field) return false;
    for (int slot = 0; slot < kHandSlots; ++slot) {
        // Compares objects, not numbers, so a card outside this hand matches no slot and the call
        // returns false.
        if (slots[static_cast<std::size_t>(slot)].get() != &card) continue;
        auto pile = PileFor(NumberOf(slots[static_cast<std::size_t>(slot)]), field->GetFieldCard(false),
                            field->GetFieldCard(true));
        // Tests whether there is a pile at all; a contained false is a valid answer and means the
        // right pile.
        if (!pile) return false;
        PlaySlot(slot, *pile);
        return true;
    }
    return false;
}

void SpeedUser::ChoiceCards() {
    auto* card = TappedCard();
    if (!card) return;
    selectCard = card;
    PlayCard(*card);
}

void SpeedUser::PlayerUpdate() {
    ChoiceCards();
    // Runs after the tap, so a slot played from is refilled in the same frame.
    DrawCard();
    if (auto* ui = dynamic_cast<CardGameUserUi*>(playerUI.get())) ui->SetAllButtonInteractable(false);
}

void SpeedEnemy::PrepareTurne() {
    // A new turn replaces the loop still running; two at once would share the hand and the isAdded
    // flag.
    if (_routine) stopRoutine(_routine);
    _routine = startRoutine(PlayRoutine());
}

// The partner plays a card once a whole interval has passed without any card landing on a pile.
engine::Routine SpeedEnemy::PlayRoutine() {
    float timer = 0;
    auto* ai = gameDifficulty ? gameDifficulty->GetDifficuly<SpeedAI>() : nullptr;
    float interval = ai ? ai->GetSpeed() : SpeedAI::kNormal[0];
    while (gameStatus && !gameStatus->IsFinished()) {
        timer += time().deltaTime;
        // Checked before the interval, so a card that landed since the last pass postpones a play
        // that was due. The partner's own card resets the timer here too, one frame later.
        if (field && field->IsAddedCard()) {
            timer = 0;
            field->SetAddedFlag(false);
        }
        // With nothing to play the timer is left running, so the hand is tried again each frame
        // until a card lands.
        if (timer >= interval && field) {
            if (auto play = ChoosePlay(SlotNumbers(), field->GetFieldCard(false), field->GetFieldCard(true))) {
                PlaySlot(play->slot, play->isLeft);
                DrawCard();
            }
        }
        co_await engine::nextFrame;
    }
    _routine = 0;
}

}  // namespace CardGame::Speed
