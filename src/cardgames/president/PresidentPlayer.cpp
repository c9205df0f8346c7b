/*
 * Holds a seat's hand, flags and title, and answers the phases when they ask for cards. The phases
 * poll ChoiceCards and ChoiceTradeCards, where an empty optional means no cards yet or a pass. The
 * user's answer builds up from taps and button presses over many frames, while a computer seat
 * gets its answer from the rules within the call. Update shows the flags on the panel every frame,
 * so the other methods just set them.
 */
#include "cardgames/president/PresidentPlayer.h"

#include <algorithm>

#include "cardgame/cards/CardFlipper.h"
#include "cardgame/cards/CardModel.h"
#include "cardgame/cards/CardTap.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/talk/CardGameTalkManager.h"
#include "cardgames/president/PresidentGameStatus.h"
#include "engine/scene/Scene.h"

namespace CardGame::PresidentGame {

namespace {

// Added on picking and taken off again on unpicking or passing, so both must use the same amount.
constexpr float kPickLift = 0.1f;

// A long hand of the user's lies in two rows, the lower cards at the back, so that each card shows its corner and
// a good part of its face rather than a sliver.
constexpr int kTwoRowsFrom = 10;
constexpr float kRowStep = 0.55f;    // between neighbours in a row, as wide as the cards allow
constexpr float kRowsWidth = 3.3f;   // from the first card's middle to the last's
constexpr float kRowsApart = 0.25f;  // each row's distance from the hand's base
constexpr float kCardDepth = 0.2f;   // each card nearer than the one before, the front row nearest

// Thirteen cards make a back row of 7 and a front row of 6. The back row's step is min(0.55, 3.3 /
// 6) = 0.55, so it runs from -1.65 to 1.65 around the middle; the front row is centred on its own,
// from -1.375 to 1.375. With 8 cards in a row the step shrinks to 3.3 / 7, about 0.47, to stay
// within the width.
void layOutInRows(std::vector<engine::Ref<engine::Object>>& hand, engine::Vec3 base) {
    const int n = static_cast<int>(hand.size());
    const int back = (n + 1) / 2;
    const float middle = HandCardPosition(base, 2, 1).x;  // where a spread hand has its middle
    for (int i = 0; i < n; ++i) {
        auto& card = hand[static_cast<std::size_t>(i)];
        if (!card) continue;
        const bool front = i >= back;
        const int count = front ? n - back : back, at = front ? i - back : i;
        const float step = count > 1 ? std::min(kRowStep, kRowsWidth / static_cast<float>(count - 1)) : 0;
        card->transform.position = {middle + step * (static_cast<float>(at) - static_cast<float>(count - 1) / 2),
                                    base.y + (front ? -kRowsApart : kRowsApart)};
        card->transform.z = base.z - kCardDepth * static_cast<float>(i);
    }
}

void lift(engine::Object& card, float by) {
    card.transform.position.y += by;
}

// Compares the objects themselves, not their card numbers.
bool holds(const CardList& cards, const engine::Object* card) {
    return std::ranges::any_of(cards, [card](auto& held) { return held.get() == card; });
}

}  // namespace

void PresidentPlayer::Awake() {
    // A field that has already been assigned is kept; the scene is searched by name just when
    // there is none.
    if (!field) {
        if (auto* found = scene().root().findDeep(PresidentField::kObjectName)) field = found->get<PresidentField>();
    }
}

void PresidentPlayer::Update() {
    if (playerUI) {
        passFlag ? playerUI->ShowPass() : playerUI->HidePass();
        // Out once it has a place in this game; an empty hand before the deal is no finish.
        IsDone() && rank > 0 ? playerUI->ShowDone(isFoul) : playerUI->HideDone();
        isTurne ? playerUI->ShowTurnImage() : playerUI->HideTurnImage();
        if (auto* side = dynamic_cast<CardGameSubIkemenUi*>(playerUI.get())) {
            side->SetHandNumText(static_cast<int>(hand.size()));
        }
    }
    PlayerUpdate();
}

void PresidentPlayer::SetGameStatusInstance(std::shared_ptr<PresidentGameStatus> status) {
    gameStatus = std::move(status);
    TakeCharacterName();
    ShowTitle();
}

void PresidentPlayer::ShowTitle() {
    if (!playerUI) return;
    // Panels other than the side seats' take the larger text.
    const bool large = dynamic_cast<CardGameSubIkemenUi*>(playerUI.get()) == nullptr;
    playerUI->SetChacterStatusFixedSizeText(std::string(rankText(presidentRank)), large ? 37 : 27);
}

// Clears what belongs to one game. The title in presidentRank is left alone, since the next game's
// trade depends on it.
void PresidentPlayer::Initialize() {
    ClearHand();
    selectedTradeCards.reset();
    passFlag = false;
    isTurne = false;
    isFoul = false;
    rank = 0;
    ShowTitle();
}

// Clears what belongs to one trick; the place and the foul mark last for the rest of the game.
void PresidentPlayer::InitStatus() {
    passFlag = false;
    isTurne = false;
}

void PresidentPlayer::AddCard(engine::Object* card) {
    CardGamePlayer::AddCard(card);
    HandSetPosition();
}

// Drops the references from the hand and closes the gaps. The objects live on, as the pile has
// already taken them over.
void PresidentPlayer::RemoveHand(const CardList& cards) {
    std::erase_if(hand, [&](auto& card) { return holds(cards, card.get()); });
    HandSetPosition();
}

void PresidentPlayer::HandSetPosition() {
    const bool user = IsUser();
    if (user && static_cast<int>(hand.size()) >= kTwoRowsFrom)
        layOutInRows(hand, HandBase());
    else
        LayOutHand();
    // A side seat's hand lies stacked under its panel, which shows its count instead.
    const bool side = dynamic_cast<CardGameSubIkemenUi*>(playerUI.get()) != nullptr;
    // Runs after the layout, so that a side seat's cards are pulled back from their spread places
    // onto the base and hidden.
    for (auto& card : hand) {
        if (!card) continue;
        card->transform.scale = {cardScale, cardScale};
        if (side) {
            const auto base = HandBase();
            card->transform.position = {base.x, base.y};
            card->transform.z = base.z;
            card->setActive(false);
        }
        if (auto* model = card->get<CardModel>()) model->ToggleFace(user);
        if (auto* selecter = card->get<CardSelecter>()) selecter->SetSelectable(user);
    }
}

void PresidentPlayer::SortHand(const CardRank& rankTable) {
    // Cards that compare equal keep their order, so sorting again does not shuffle them. A card
    // without a model sorts as number 0.
    std::ranges::stable_sort(hand, [&](auto& a, auto& b) {
        return handOrderLess(Model(a) ? Model(a)->cardIndex : 0, Model(b) ? Model(b)->cardIndex : 0, rankTable);
    });
    HandSetPosition();
}

// Swaps the cards this seat chose to give for those it receives. Both lists must be the same size,
// which keeps the hand's count unchanged; otherwise nothing is touched.
bool PresidentPlayer::TradeHand(const CardList& tradeCards) {
    if (!selectedTradeCards || selectedTradeCards->size() != tradeCards.size()) return false;
    std::erase_if(hand, [&](auto& card) { return holds(*selectedTradeCards, card.get()); });
    // The base version adds without laying out the hand again; TradeCardsPhase sorts and places
    // all hands once the trade is over.
    for (auto& card : tradeCards) CardGamePlayer::AddCard(card.get());
    return true;
}

// Turns the numbers chosen by the rules back into card objects. The result follows the order of
// the numbers, and a number that is not in the hand adds nothing.
CardList PresidentPlayer::CardsOf(const std::vector<int>& numbers) const {
    CardList cards;
    for (int number : numbers) {
        for (auto& card : hand) {
            if (Model(card) && Model(card)->cardIndex == number) cards.push_back(card);
        }
    }
    return cards;
}

CardList PresidentPlayer::GetBestCards() const {
    return CardsOf(bestCards(HandNumbers(), presidentRank));
}

bool PresidentPlayer::CheckHaveCard(int num, std::string_view suit) const {
    return std::ranges::any_of(hand, [&](auto& card) {
        auto* model = Model(card);
        return model && model->GetNumber() == num && model->GetSuit() == suit;
    });
}

// ----- The user's seat

void PresidentUser::Start() {
    auto* panel = dynamic_cast<CardGameUserUi*>(playerUI.get());
    // The buttons exist on the user's panel alone; with another panel nothing is registered.
    if (!panel) return;
    auto call = [this](void (PresidentUser::*action)()) { return SeatAction(*this, action); };
    panel->RegisterButton(UserButtonId::Change, UserButtonPosition::LeftTop, "交換する",
                          call(&PresidentUser::CardTradeButtonAction));
    panel->RegisterButton(UserButtonId::Pass, UserButtonPosition::LeftBottom, "パス", call(&PresidentUser::PassAction));
    panel->RegisterButton(UserButtonId::Diseide, UserButtonPosition::RightBottom, "出す",
                          call(&PresidentUser::PlayCardAction));
}

void PresidentUser::Initialize() {
    PresidentPlayer::Initialize();
    selectedCards.clear();
    isSelected = false;
    isSelectedTradeCard = false;
}

void PresidentUser::PrepareTurne() {
    // Drops the answer and the picks of the previous turn, including cards lowered by a pass, so
    // that they cannot count as this turn's play.
    isSelected = false;
    isTurne = true;
    selectedCards.clear();
}

void PresidentUser::PlayerUpdate() {
    auto* panel = dynamic_cast<CardGameUserUi*>(playerUI.get());
    if (!panel) return;
    const bool answering = isTurne && !HasAnswered();
    panel->SetButtonInteractable(UserButtonId::Pass, answering);
    panel->SetButtonInteractable(UserButtonId::Diseide, answering);
    // Becomes pressable once ChoiceTradeCards has created the selection, and goes off for the rest
    // of the game after one press.
    panel->SetButtonInteractable(UserButtonId::Change, selectedTradeCards.has_value() && !isSelectedTradeCard);
}

void PresidentUser::ToggleTapped(CardList& picked) {
    auto* card = TappedCard();
    // Taps on cards outside this hand, such as those on the pile, are ignored.
    if (!card || !std::ranges::any_of(hand, [card](auto& held) { return held.get() == card; })) return;
    if (holds(picked, card)) {
        lift(*card, -kPickLift);
        std::erase_if(picked, [card](auto& held) { return held.get() == card; });
    } else {
        lift(*card, kPickLift);
        picked.emplace_back(card);
    }
}

std::optional<CardList> PresidentUser::ChoiceCards() {
    // Once answered, the picked cards stay as they were laid or lowered.
    if (!HasAnswered()) ToggleTapped(selectedCards);
    // isSelected is set by PlayCardAction after the rules have accepted the picks, so merely
    // picked cards are not returned.
    if (isSelected && !selectedCards.empty()) return selectedCards;
    return std::nullopt;
}

std::optional<CardList> PresidentUser::ChoiceTradeCards() {
    // Even an empty selection matters: it switches on the trade button and lets LegalTaps offer
    // cards.
    if (!selectedTradeCards) selectedTradeCards.emplace();
    switch (presidentRank) {
        case PresidentRank::Bottom:
        case PresidentRank::Bottom2:
            // The bottom titles have no choice: their best cards are filled in and the user just
            // confirms.
            selectedTradeCards = GetBestCards();
            if (isSelectedTradeCard) return selectedTradeCards;
            return std::nullopt;
        case PresidentRank::Top:
        case PresidentRank::Top2:
            ToggleTapped(*selectedTradeCards);
            // An early press is remembered, so with one of two due cards picked the trade goes
            // ahead as soon as the second is added.
            if (isSelectedTradeCard && static_cast<int>(selectedTradeCards->size()) == tradeCount(presidentRank)) {
                return selectedTradeCards;
            }
            return std::nullopt;
        case PresidentRank::Normal: break;
    }
    return std::nullopt;
}

void PresidentUser::CardTradeButtonAction() {
    isSelectedTradeCard = true;
}

void PresidentUser::PassAction() {
    // Guards against a press outside the user's turn or after an answer, which would lower the
    // cards a second time.
    if (!isTurne || HasAnswered()) return;
    passFlag = true;
    for (auto& card : selectedCards) {
        if (card) lift(*card, -kPickLift);
    }
}

void PresidentUser::PlayCardAction() {
    if (!isTurne || HasAnswered()) return;
    // Picks that break the rules leave the turn open, and the user can change them and try again.
    if (CheckPlayEnable()) isSelected = true;
}

bool PresidentUser::CheckPlayEnable() const {
    if (!field || selectedCards.empty()) return false;
    // The same check TurnePhase::Play makes when it lays the cards.
    return checkPlayEnable(field->Table(), CardNumbers(selectedCards)).enable;
}

// ----- The computer seats

void PresidentEnemy::PrepareTurne() {
    isTurne = true;
    // Only the seat with the main partner's panel speaks at its turn.
    if (talkManager && dynamic_cast<CardGameMainIkemenUi*>(playerUI.get())) talkManager->Talk(TalkId::Turne, true);
}

std::optional<CardList> PresidentEnemy::ChoiceCards() {
    if (!field) return std::nullopt;
    auto play = CardsOf(enemyChoiceCards(HandNumbers(), field->Table()));
    // No playable cards means a pass. TurnePhase sees the flag on its next update and ends the
    // turn.
    if (play.empty()) {
        passFlag = true;
        return std::nullopt;
    }
    return play;
}

std::optional<CardList> PresidentEnemy::ChoiceTradeCards() {
    // Stored as well as returned, because TradeHand later removes exactly these cards from the
    // hand. The choice is made anew on each call while the user is still deciding.
    selectedTradeCards = CardsOf(enemyTradeCards(HandNumbers(), presidentRank));
    return selectedTradeCards;
}

}  // namespace CardGame::PresidentGame
