#pragma once

#include <array>
#include <vector>

#include "cardgame/CardGamePlayer.h"
#include "cardgame/CardGameStatus.h"
#include "cardgames/speed/SpeedRules.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

class DeckView;
class SystemMessage;

namespace CardGame {
class CardGameDifficulty;
}

namespace CardGame::Speed {

// Whether a seat is out of cards ends the game; there are no turns.
class SpeedStatus : public CardGameStatus {
public:
    bool isFinished = false;

    void Init() override {
        CardGameStatus::Init();
        isFinished = false;
    }
    bool IsFinished() const { return isFinished; }
    void Finished() { isFinished = true; }
    static bool CanPlayCard(int num, int num2) { return Speed::CanPlayCard(num, num2); }
};

// The two piles in the middle: the left one is the partner's, the right one the user's.
class SpeedField : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "SpeedField";
    static constexpr float kMoveTime = 0.2f;

    std::array<engine::Vec3, 2> fieldPosition{};
    std::vector<engine::Ref<engine::Object>> leftFieldCards;
    std::vector<engine::Ref<engine::Object>> rightFieldCards;
    bool isAdded = false;

    void Initialize() { ClearCards(); }
    void ClearCards();
    void AddCard(engine::Object& card, bool isLeft);
    const std::array<engine::Vec3, 2>& GetFieldPositions() const { return fieldPosition; }
    // The top card's number on the pile (card numbers 0..51), -1 when it is empty.
    int GetFieldCard(bool isLeft) const;
    // The top card's rank (1..13), -1 when the pile is empty.
    int GetFieldCardNumber(bool isLeft) const;
    bool IsAddedCard() const { return isAdded; }
    void SetAddedFlag(bool added) { isAdded = added; }
    std::vector<int> PileNumbers(bool isLeft) const;
};

// A seat: its own deck of one colour and four face-up hand slots refilled from it.
class SpeedPlayer : public CardGamePlayer {
public:
    static constexpr float kHandMoveTime = 0.1f;

    std::array<engine::Ref<engine::Object>, kHandSlots> slots;
    std::vector<engine::Ref<engine::Object>> playerDeck;  // index 0 is the top
    engine::Ref<SpeedField> field;
    std::array<engine::Vec3, kHandSlots> handPositions{};
    engine::Vec3 deckPosition{};
    SpeedStatus* gameStatus = nullptr;
    engine::Ref<DeckView> deck;
    engine::Ref<SystemMessage> systemMessage;

    virtual void Initialize();
    virtual void PrepareTurne() {}
    virtual void PlayerUpdate() = 0;

    void SetGameStatusInstance(SpeedStatus* status) { gameStatus = status; }
    void SetSystemMessageInstance(SystemMessage* message);
    void AddCardForDeck(engine::Object* card);
    void AddCard(engine::Object* card) override { AddCardForDeck(card); }
    void InitHand();
    void HandSetPosition();
    void DrawCard();
    bool CanPlayCard() const;
    bool IsDone() const;
    // The flip onto the seat's own pile: the deck's top card, or with an empty deck the first filled slot.
    void Speed();
    // Puts the card of a slot on a pile and empties the slot.
    void PlaySlot(int slot, bool isLeft);

    Slots SlotNumbers() const;
    std::vector<int> DeckNumbers() const;
    // Whether this seat's flips go to the left pile (the partner's).
    virtual bool OwnPileIsLeft() const = 0;

protected:
    void Awake() override;
};

class SpeedUser : public SpeedPlayer {
public:
    engine::Ref<engine::Object> selectCard;

    void PlayerUpdate() override;
    void ChoiceCards();
    // Plays a hand card as a tap on it would; false when it fits neither pile.
    bool PlayCard(engine::Object& card);
    bool OwnPileIsLeft() const override { return false; }
};

class SpeedEnemy : public SpeedPlayer {
public:
    engine::Ref<CardGameDifficulty> gameDifficulty;

    void PrepareTurne() override;
    void PlayerUpdate() override {}
    bool OwnPileIsLeft() const override { return true; }

private:
    engine::Routine PlayRoutine();
    engine::RoutineId _routine = 0;
};

}  // namespace CardGame::Speed
