#pragma once

#include <memory>
#include <vector>

#include "cardgame/CardGameManager.h"
#include "cardgame/CardGamePhaseManager.h"
#include "cardgame/CardGamePlayer.h"
#include "cardgame/CardGameStatus.h"
#include "cardgame/RoundPhase.h"
#include "cardgame/cards/Card.h"
#include "cardgame/play/RandomPlay.h"
#include "cardgames/pageone/PageOneRules.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

class DeckView;
namespace engine {
class SpriteRenderer;
}
class SystemMessage;

namespace CardGame {
class CardGameDifficulty;
class CardGameTalkManager;
}  // namespace CardGame

namespace CardGame::PageOne {

// The declaration flags by seat: an undeclared last card that may be pointed out, and a penalty that is due.
class PageOneStatus : public CardGameStatus {
public:
    std::vector<bool> noPageOne;
    std::vector<bool> indicatedPageOne;

    void SetGamePlayNum(int num) override;
    bool GetNoPageOne(int id) const { return noPageOne.at(static_cast<std::size_t>(id)); }
    void SetNoPageOne(int id, bool flag) { noPageOne.at(static_cast<std::size_t>(id)) = flag; }
    bool GetIndicatePageOne(int id) const { return indicatedPageOne.at(static_cast<std::size_t>(id)); }
    void SetIndicatePageOne(int id, bool flag) { indicatedPageOne.at(static_cast<std::size_t>(id)) = flag; }
    static int GetCardRank(int card) { return CardRank(card); }
};

// The trick on the table and the finished tricks beside it, hidden.
class PageOneField : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "PageOneField";
    static constexpr float kMoveTime = 0.2f;

    engine::Vec3 trashPos{};
    std::vector<engine::Ref<engine::Object>> fieldCards;
    std::vector<engine::Ref<engine::Object>> trashCards;

    void Initialize() {}
    void AddCard(engine::Object& card);
    // The card that leads the trick on the table, -1 when there is none.
    int GetLeadCard() const;
    int GetFieldCardNum() const { return static_cast<int>(fieldCards.size()); }
    void TrashFieldCards();
    void ClearCards();
    std::vector<int> FieldNumbers() const;
    std::vector<int> TrashNumbers() const;
    // Hands the finished tricks over as the new deck's numbers and clears them away.
    std::vector<int> TakeTrash();
};

// Where card i of a hand of n lies: as every hand of the table, 0.275 apart, unless that spreads the centres wider
// than `span` (when above 0); then they close up evenly across `span` about the same middle.
inline constexpr float kHandStep = 0.275f;
engine::Vec3 HandPosition(engine::Vec3 base, int n, int i, float span);

class PageOnePlayer : public CardGamePlayer {
public:
    static constexpr float kScrollSpeed = 2.5f;

    int seat = 0;
    engine::Ref<PageOneField> field;
    engine::Ref<DeckView> deck;
    PageOneStatus* gameStatus = nullptr;
    engine::Ref<SystemMessage> systemMessage;
    bool isTurne = false;
    bool isDecide = false;
    bool isPageOne = false;
    // Its penalty's five cards are still to come: the seat plays nothing until they have.
    bool penaltyPending = false;
    engine::Ref<engine::Object> selectedCard;
    engine::Ref<engine::Object> choiceCard;
    // Where this game lays the seat's hand out.
    engine::Vec3 handBase{};
    // The widest the centres of the hand's cards may spread, 0 for no limit: a longer hand closes up within it
    // instead of running off the table.
    float handSpan = 0;

    virtual void Initialize();
    virtual void PrepareTurne();
    virtual void PlayerUpdate() = 0;

    void SetGameStatusInstance(PageOneStatus* status);
    void RemoveHand(const engine::Object& card);
    void HandSetPosition();
    void DrawCard();
    int GetSelectedCardNum() const;
    bool CheckNoPageOne() const { return hand.size() == 1 && !isPageOne; }
    void PageOne();
    void Penalty();
    // Puts a hand card on the table as this turn's card.
    void Play(engine::Object& card);
    bool IsTurne() const { return isTurne; }
    bool IsDecided() const { return isDecide; }

protected:
    void Awake() override;
    void Update() override;
    // The penalty due to this seat once it owes a declaration again.
    void TakeDuePenalty();
};

class PageOneUser : public PageOnePlayer {
public:
    engine::Vec2 prevPos{};

    void Initialize() override;
    void PlayerUpdate() override;
    void ChoiceCards();
    void Raise(engine::Object& card);
    void DrawButtonAction();
    void DecideButtonAction();
    void IndicatePageOneButtonAction();
    // Whether "出す" would play the raised card now.
    bool CanDecide() const;
};

class PageOneEnemy : public PageOnePlayer {
public:
    engine::Ref<CardGameDifficulty> gameDifficulty;
    engine::Ref<CardGameTalkManager> talkManager;

    void PrepareTurne() override;
    void PlayerUpdate() override;
    bool GetAce(int percent);

private:
    engine::Routine Turn();
    engine::RoutineId _turn = 0;
};

using Seats = std::vector<PageOnePlayer*>;

struct PageOneRound {
    CardTable table;
    Seats seats;
    PageOneField* field = nullptr;
    PageOneStatus* status = nullptr;
};

class PageOneDistributeCardPhase : public RoundPhase<PageOneRound> {
public:
    using RoundPhase::RoundPhase;
    void Init() override;
    PresidentPhase NextPhase() override { return PresidentPhase::Turne; }

private:
};

// One play a turn: the leader's card, then the follower's; the stronger card leads the next trick.
class PageOneTurnePhase : public RoundPhase<PageOneRound> {
public:
    using RoundPhase::RoundPhase;
    void Init() override;
    void Update() override;
    PresidentPhase NextPhase() override { return PresidentPhase::TruneEnd; }

private:
    // The follower holds nothing of the led suit and there is nothing left to draw.
    bool FollowerStuck() const;
};

class PageOneResultPhase : public RoundPhase<PageOneRound> {
public:
    using RoundPhase::RoundPhase;
    void Init() override;
    PresidentPhase NextPhase() override { return PresidentPhase::GameEnd; }
};

class PageOnePhaseManager : public RoundPhaseManager<PageOneRound> {
public:
    explicit PageOnePhaseManager(PageOneRound round);
};

// PageOne against the partner: tricks of two cards in the led suit, the stronger card leads next; whoever empties
// the hand first wins. One card left must be declared.
class PageOneManager : public CardGameManager, public IRandomPlayable {
public:
    std::vector<engine::Ref<PageOnePlayer>> gamePlayers;  // seat 0 the user, seat 1 the partner
    engine::Ref<PageOneField> field;
    std::unique_ptr<PageOneStatus> gameStatus;

    GameId GetGameId() const override { return GameId::PageOne; }
    Seats SeatList() const;

    std::vector<engine::Object*> LegalTaps() override;
    std::vector<CardPlace> CardPlaces() override;
    int CardsInPlay() override { return _dealt ? Card::kDeckPlain : Card::kDeckWithJokers; }

protected:
    void InitializeGame() override;
    void ResetForGame(int gameCount) override;
    void StepPhases() override;

private:
    bool _dealt = false;
};

// The draw pile beside the trick: a card back while the deck holds cards.
class PageOneDeckMark : public engine::Component {
public:
    engine::Ref<DeckView> deckView;
    engine::Ref<engine::SpriteRenderer> renderer;

protected:
    void Update() override;
};

}  // namespace CardGame::PageOne
