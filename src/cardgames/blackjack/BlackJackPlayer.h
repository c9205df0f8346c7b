#pragma once

#include "cardgame/CardGamePlayer.h"
#include "cardgames/blackjack/BlackJackGameStatus.h"
#include "engine/scene/Routine.h"

class DeckView;

namespace CardGame {
class CardGameDifficulty;
class CardGameTalkManager;
}  // namespace CardGame

namespace CardGame::BlackJack {

// The table object the seats find by name; BlackJack keeps nothing on it.
class BlackJackField : public engine::Component {};

// A BlackJack seat: its hand counts towards the target, and its turn ends when it stands or passes the target.
class BlackJackPlayer : public CardGamePlayer {
public:
    engine::Ref<BlackJackField> field;
    engine::Ref<DeckView> deck;
    bool isTurne = false;
    BlackJackGameStatus* gameStatus = nullptr;
    bool isDecide = false;
    int score = 0;

    virtual void Initialize();
    virtual void PrepareTurne();
    virtual void PlayerUpdate() = 0;

    void SetGameStatusInstance(BlackJackGameStatus* status);
    bool IsTurne() const { return isTurne; }
    void TurneEnd() { isTurne = false; }
    // Lays the hand out; when `isFirst`, the user's cards turn face up and anyone else's face down. Then scores.
    void HandSetPosition(bool isFirst);
    // Scores the face-up cards and shows the score on the seat.
    void UpdateScore();
    int GetScore() const { return score; }
    bool IsDecided() const { return isDecide; }
    void DrawCard();
    // Turns every face-down card up with the flip; the score follows once the cards have turned.
    void FlipeCards();
    // Every card face up and scored: the result compares whole hands.
    void CheckHands();
    int Target() const { return gameStatus ? gameStatus->GetTargetNumber() : 0; }
    // The card numbers (1 to 14) of the hand, face up or not.
    std::vector<int> HandValues(bool faceUpOnly) const;

protected:
    void Awake() override;
    void Update() override;
};

class BlackJackUser : public BlackJackPlayer {
public:
    void Initialize() override;
    void PrepareTurne() override;
    void PlayerUpdate() override;
    void DrawButtonAction();
    void DecideButtonAction();
};

// The partner's seat: a fixed drawing rule, and at some levels an ace pulled from the deck.
class BlackJackEnemy : public BlackJackPlayer {
public:
    engine::Ref<CardGameDifficulty> gameDifficulty;
    engine::Ref<CardGameTalkManager> talkManager;

    void PrepareTurne() override;
    void PlayerUpdate() override {}
    bool GetAce(int percent);

private:
    int AcePercent() const;
    engine::Routine MoveSecond();
    engine::Routine MoveFirst();
    engine::RoutineId _turn = 0;
};

}  // namespace CardGame::BlackJack
