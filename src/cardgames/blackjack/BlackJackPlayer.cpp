/*
 * Plays the two BlackJack seats. A seat opens its turn in PrepareTurne and closes it by setting
 * isDecide, which TurnePhase polls: the user does so with a button, the partner at the end of a
 * timed routine, and Update for either of them when the score passes the target. Drawn cards go
 * through HandSetPosition, which lays out the hand and scores what lies face up, so hidden cards
 * have to be counted separately.
 */
#include "cardgames/blackjack/BlackJackPlayer.h"

#include <array>

#include "cardgame/CardGameDifficulty.h"
#include "cardgame/cards/CardFlipper.h"
#include "cardgame/cards/DeckView.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "cardgame/talk/CardGameTalkManager.h"
#include "cardgames/blackjack/BlackJackAI.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace CardGame::BlackJack {

namespace {

// The partner stands once his score is past the target less this.
constexpr int kStandMargin = 7;
// The aces in the order the partner looks for them: hearts, diamonds, clubs, spades.
constexpr std::array kAces{12, 25, 38, 51};

}  // namespace

void BlackJackPlayer::Awake() {
    if (auto* found = scene().root().findDeep("BlackJackField")) field = found->get<BlackJackField>();
    if (auto* found = scene().root().findDeep("Deck")) deck = found->get<DeckView>();
    hand.clear();
}

void BlackJackPlayer::Initialize() {
    ClearHand();
    isTurne = false;
    isDecide = false;
    score = 0;
}

void BlackJackPlayer::PrepareTurne() {
    isTurne = true;
    isDecide = false;
}

void BlackJackPlayer::SetGameStatusInstance(BlackJackGameStatus* status) {
    gameStatus = status;
    TakeCharacterName();
}

void BlackJackPlayer::Update() {
    PlayerUpdate();
    if (playerUI) {
        if (isTurne)
            playerUI->ShowTurnImage();
        else
            playerUI->HideTurnImage();
    }
    // A bust ends the turn by itself; a score equal to the target does not, and the seat still has
    // to decide. Without a status Target() is 0, so the check is left out.
    if (gameStatus && score > Target()) isDecide = true;
}

std::vector<int> BlackJackPlayer::HandValues(bool faceUpOnly) const {
    std::vector<int> values;
    for (auto& card : hand)
        if (auto* model = Model(card); model && (!faceUpOnly || model->IsFace())) values.push_back(model->GetNumber());
    return values;
}

void BlackJackPlayer::HandSetPosition(bool isFirst) {
    LayOutHand();
    if (isFirst)
        for (auto& card : hand)
            if (auto* model = Model(card)) model->ToggleFace(IsUser());
    UpdateScore();
}

void BlackJackPlayer::UpdateScore() {
    auto scored = ScoreHand(HandValues(true), Target());
    score = scored.score;
    if (playerUI) playerUI->SetChacterStatus(scored.text);
}

void BlackJackPlayer::DrawCard() {
    if (!deck) return;
    if (auto* card = deck->DrawCard()) {
        AddCard(card);
        HandSetPosition(false);
    }
}

void BlackJackPlayer::FlipeCards() {
    for (auto& card : hand) {
        auto* model = Model(card);
        auto* flipper = card ? card->get<CardFlipper>() : nullptr;
        if (model && flipper && !model->IsFace())
            flipper->FlipCard(model->GetCardBack(), model->GetFace(), model->cardIndex);
    }
}

void BlackJackPlayer::CheckHands() {
    for (auto& card : hand)
        if (auto* model = Model(card)) model->ToggleFace(true);
    UpdateScore();
}

void BlackJackUser::Initialize() {
    BlackJackPlayer::Initialize();
    auto* ui = dynamic_cast<CardGameUserUi*>(playerUI.get());
    if (!ui) return;
    // The callbacks hold a Ref instead of a plain pointer and test it, so a press after the seat
    // is gone does nothing.
    engine::Ref<BlackJackUser> self(this);
    ui->RegisterButton(UserButtonId::Draw, UserButtonPosition::LeftBottom, "1枚引く", [self] {
        if (self) self->DrawButtonAction();
    });
    ui->RegisterButton(UserButtonId::Diseide, UserButtonPosition::RightBottom, "勝負する", [self] {
        if (self) self->DecideButtonAction();
    });
}

void BlackJackUser::PrepareTurne() {
    BlackJackPlayer::PrepareTurne();
}

void BlackJackUser::PlayerUpdate() {
    if (auto* ui = dynamic_cast<CardGameUserUi*>(playerUI.get())) ui->SetAllButtonInteractable(isTurne);
}

void BlackJackUser::DrawButtonAction() {
    if (isTurne && score < Target()) DrawCard();
}

void BlackJackUser::DecideButtonAction() {
    if (isTurne) isDecide = true;
}

int BlackJackEnemy::AcePercent() const {
    auto* ai = gameDifficulty ? gameDifficulty->GetDifficuly<BlackJackAI>() : nullptr;
    return ai ? ai->GetAcePercent() : 0;
}

void BlackJackEnemy::PrepareTurne() {
    BlackJackPlayer::PrepareTurne();
    if (talkManager) talkManager->Talk(TalkId::Turne, true);
    // A routine left from an earlier turn would go on drawing beside the new one. Both routines
    // set _turn to 0 when they finish, so only an unfinished one is stopped.
    if (_turn) stopRoutine(_turn);
    _turn = startRoutine(gameStatus && gameStatus->IsEnemyFirst() ? MoveFirst() : MoveSecond());
}

// The roll is 0 to 99 and has to be below percent: at 30 the rolls 0 to 29 pass, at 0 none does.
// When the deck does not yield an ace, the next suit is tried. The hand is not laid out or scored
// here; the caller does that.
bool BlackJackEnemy::GetAce(int percent) {
    if (!deck || engine().random().range(0, 100) >= percent) return false;
    for (int ace : kAces)
        if (auto* card = deck->DrawCard(ace)) {
            AddCard(card);
            return true;
        }
    return false;
}

// Moving second, the partner shows his hand and plays it openly.
engine::Routine BlackJackEnemy::MoveSecond() {
    FlipeCards();
    co_await engine::WaitSeconds{1};
    UpdateScore();
    co_await engine::WaitSeconds{1};
    if (GetAce(AcePercent())) {
        HandSetPosition(false);
        co_await engine::WaitSeconds{1};
    }
    // With a target of 21 the limit is 14: the partner draws at 14 and stands at 15. DrawCard adds
    // nothing once the deck is empty, so the deck test is what ends the loop then.
    while (score <= Target() - kStandMargin && deck && !deck->IsDeckZero()) {
        DrawCard();
        co_await engine::WaitSeconds{1};
    }
    isDecide = true;
    _turn = 0;
}

// Moving first, the partner keeps his cards face down: what he holds shows only at the result.
engine::Routine BlackJackEnemy::MoveFirst() {
    if (GetAce(AcePercent())) {
        // True here and at each later draw, to turn the new card face down too.
        HandSetPosition(true);
        co_await engine::WaitSeconds{2};
    } else {
        co_await engine::WaitSeconds{1};
    }
    while (score <= Target() - kStandMargin) {
        auto* card = deck ? deck->DrawCard() : nullptr;
        if (!card) break;
        AddCard(card);
        HandSetPosition(true);
        // With the whole hand face down UpdateScore leaves 0; the loop, and the bust test in
        // Update, need the real count.
        score = ScoreHand(HandValues(false), Target()).score;
        co_await engine::WaitSeconds{1};
    }
    isDecide = true;
    _turn = 0;
}

}  // namespace CardGame::BlackJack
