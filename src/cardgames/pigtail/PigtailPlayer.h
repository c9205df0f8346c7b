#pragma once

#include <vector>

#include "cardgame/CardGamePlayer.h"
#include "cardgame/CardGameStatus.h"
#include "cardgames/pigtail/PigtailRules.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

class DeckView;

namespace CardGame {
class CardGameDifficulty;
class CardGameTalkManager;
}  // namespace CardGame

namespace CardGame::Pigtail {

class PigtailStatus : public CardGameStatus {
public:
    void SetCurrentTurnePlayer(int id) { turnePlayer = id; }
};

// The circle of face-down cards and the discard pile in its middle.
class PigtailField : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "PigtailField";
    static constexpr float kMoveTime = 0.2f;

    engine::Vec3 trashPos{};
    std::vector<engine::Ref<engine::Object>> fieldCards;  // the circle, in dealing order
    std::vector<engine::Ref<engine::Object>> trashCards;  // the pile, bottom first

    void Initialize() {}
    // A new circle card, selectable, put beside the pile until the deal moves it onto the circle.
    void AddCard(engine::Object& card);
    // A played card that stays on the pile, face up.
    void AddTrashCard(engine::Object& card);
    void ClearCards();
    // Forgets the pile's cards: a seat has taken them.
    void ClearTrash() { trashCards.clear(); }
    void RemoveFieldCard(engine::Object& card);
    // The pile's top card number, -1 for an empty pile.
    int GetTrashTop() const;
    int GetFieldCardNum() const { return static_cast<int>(fieldCards.size()); }
    const std::vector<engine::Ref<engine::Object>>& GetTrashCards() const { return trashCards; }
    const std::vector<engine::Ref<engine::Object>>& GetFieldCards() const { return fieldCards; }
    std::vector<int> FieldNumbers() const;
    std::vector<int> TrashNumbers() const;
    bool IsFieldCard(const engine::Object& card) const;
};

// The closed curve along which the circle's cards lie: an ellipse round the pile, from the top clockwise.
struct CirclePath {
    engine::Vec3 centre{};
    float radiusX = 1.8f;
    float radiusY = 1.6f;

    // The point at a progress along the loop; progress past 1 wraps to the start.
    engine::Vec2 Point(float progress) const;
    // The card's turn there: its long side across the loop.
    float Rotation(float progress) const;
};

// A seat: its hand of taken cards, and the play of one card a turn.
class PigtailPlayer : public CardGamePlayer {
public:
    engine::Ref<PigtailField> field;
    engine::Ref<DeckView> deck;
    bool isTurne = false;
    bool isDecide = false;
    engine::Ref<engine::Object> selectedCard;
    // Where this game lays the seat's hand out.
    engine::Vec3 handBase{};
    float handSpan = 0;  // the widest the hand's card middles spread; 0: no limit

    virtual void Initialize();
    virtual void PrepareTurne();
    virtual void PlayerUpdate() {}

    bool IsHandCard(const engine::Object& card) const;
    void RemoveHand(const engine::Object& card);
    // Lays the hand out: the user's cards face up and selectable, the others face down.
    void HandSetPosition();
    bool IsTurne() const { return isTurne; }
    void TurneEnd() { isTurne = false; }
    bool IsDecided() const { return isDecide; }
    // Plays `selectedCard`: onto the pile, or taking the pile with it when suit or number match.
    void StartPlay();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine SelectedCard();
};

class PigtailUser : public PigtailPlayer {
public:
    bool isOneceCorutine = false;

    void Initialize() override;
    void PrepareTurne() override;
    void PlayerUpdate() override;
    void ChoiceCards();
    // Raises a card as the chosen one, lowering the one chosen before.
    void Select(engine::Object& card);
    void DecideButtonAction();
    // The cards a tap may choose now.
    std::vector<engine::Object*> SelectableCards() const;
};

class PigtailEnemy : public PigtailPlayer {
public:
    engine::Ref<CardGameDifficulty> gameDifficulty;
    engine::Ref<CardGameTalkManager> talkManager;

    void PrepareTurne() override;
    void PlayerUpdate() override;
    bool IsPartner() const;

private:
    engine::Routine Action();
};

}  // namespace CardGame::Pigtail
