#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "cardgame/CardGameManager.h"
#include "cardgame/CardGamePhaseManager.h"
#include "cardgame/CardGamePlayer.h"
#include "cardgame/CardGameStatus.h"
#include "cardgame/RoundPhase.h"
#include "cardgame/play/RandomPlay.h"
#include "cardgames/memory/MemoryRules.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace CardGame {
class CardGameDifficulty;
class CardGameTalkManager;
}  // namespace CardGame

namespace CardGame::MemoryGame {

class MemoryGameField;

// Every two cards turned in a finished turn, oldest first: what the partner may remember.
class MemoryGameStatus : public CardGameStatus {
public:
    std::vector<std::array<int, kTurnNum>> turnedPair;

    void AddTurnedCard(std::array<int, kTurnNum> cards) { turnedPair.push_back(cards); }
    // The remembered cards still on the table, in the order each was first turned.
    std::vector<int> GetTurnedSaveCards(const MemoryGameField& field) const;
};

// The grid of face-down pairs, and the cards turned up in this turn.
class MemoryGameField : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "Field";
    static constexpr float kRowStep = 1.5f;
    static constexpr double kWindShow = 2.4;
    static constexpr double kWindStep = 0.1;
    static constexpr double kWindTail = 3.1;

    std::vector<engine::Ref<engine::Object>> fieldCards;
    engine::Vec3 start{};
    float cardOffset = 1;
    int rowNum = 5;
    float rowStep = kRowStep;
    std::vector<engine::Ref<engine::Object>> turnCards;

    void AddCard(engine::Object& card) { fieldCards.emplace_back(&card); }
    void SetUpCards();
    void Initialize() { turnCards.clear(); }
    // Turns a card up for this turn; a card already up in it is ignored.
    void FlipSelectCard(engine::Object& card);
    int GetFlipCardNum() const { return static_cast<int>(turnCards.size()); }
    void RemoveCard(engine::Object& card);
    void RemoveAllCard();
    // The wind: every card up for a moment, one after the other, then `callback`.
    void AllFlipCards(std::function<void()> callback);
    std::vector<int> FieldNumbers() const;
    std::vector<int> TurnNumbers() const;
    engine::Object* CardOf(int number) const;

private:
    engine::Routine Wind(std::function<void()> callback);
    engine::Routine ShowFor(engine::Ref<engine::Object> card);
};

class MemoryGamePlayer : public CardGamePlayer {
public:
    int score = 0;
    bool isTurn = false;
    MemoryGameStatus* gameStatus = nullptr;
    std::vector<int> taken;  // the pairs this seat has won

    virtual void PrepareTurn();
    // The card this seat turns in this frame, or none.
    virtual engine::Object* SelectCard() = 0;
    void SetGameStatusInstance(MemoryGameStatus* status);
    void TurnEnd();
    void AddScore(int add) { score += add; }
};

class MemoryGameUser : public MemoryGamePlayer {
public:
    engine::Object* SelectCard() override;
};

class MemoryGameEnemy : public MemoryGamePlayer {
public:
    engine::Ref<CardGameDifficulty> gameDifficulty;
    engine::Ref<CardGameTalkManager> talkManager;

    void PrepareTurn() override;
    engine::Object* SelectCard() override;
    void ShowTalkMessage(const std::string& message, float showTime);
};

using Seats = std::vector<MemoryGamePlayer*>;

struct MemoryRound {
    CardTable table;
    Seats seats;
    MemoryGameField* field = nullptr;
    MemoryGameStatus* status = nullptr;
    int pairNum = kPairNum;
};

// A fresh layout of pairs; now and then the wind comes first.
class MemoryGameDistributeCardPhase : public RoundPhase<MemoryRound> {
public:
    static constexpr int kWindPercent = 30;

    using RoundPhase::RoundPhase;
    void Init() override;
    PresidentPhase NextPhase() override { return nextPhase; }
    PresidentPhase nextPhase = PresidentPhase::Turne;

private:
};

// A seat turns two cards; a pair is taken and the seat goes again, else the turn passes.
class MemoryGameTurnePhase : public RoundPhase<MemoryRound> {
public:
    static constexpr double kCheckTime = 2;

    using RoundPhase::RoundPhase;
    void Init() override;
    void Update() override;
    PresidentPhase NextPhase() override { return PresidentPhase::TruneEnd; }
    bool IsBusy() const { return _busy; }
    bool isMessageShow = false;

private:
    engine::Routine CheckTrunCards();
    bool _busy = false;
};

class MemoryGameResultPhase : public RoundPhase<MemoryRound> {
public:
    using RoundPhase::RoundPhase;
    void Init() override;
    PresidentPhase NextPhase() override { return PresidentPhase::GameEnd; }
};

class MemoryGameWindPhase : public RoundPhase<MemoryRound> {
public:
    using RoundPhase::RoundPhase;
    void Init() override;
    PresidentPhase NextPhase() override { return PresidentPhase::Turne; }

private:
    engine::Routine Blow();
};

class MemoryGamePhaseManager : public RoundPhaseManager<MemoryRound> {
public:
    explicit MemoryGamePhaseManager(MemoryRound round);
};

// Memory against the partner: ten pairs face down, two cards a turn, a pair taken keeps the turn.
class MemoryGameManager : public CardGameManager, public IRandomPlayable {
public:
    std::vector<engine::Ref<MemoryGamePlayer>> gamePlayers;  // seat 0 the user, seat 1 the partner
    engine::Ref<MemoryGameField> field;
    std::unique_ptr<MemoryGameStatus> gameStatus;
    int pairNum = kPairNum;

    GameId GetGameId() const override { return GameId::MemoryGame; }
    MemoryGamePhaseManager* Phases() const { return static_cast<MemoryGamePhaseManager*>(phaseManager.get()); }
    Seats SeatList() const;

    std::vector<engine::Object*> LegalTaps() override;
    std::vector<CardPlace> CardPlaces() override;
    int CardsInPlay() override;

protected:
    void InitializeGame() override;
    void ResetForGame(int) override {}
};

}  // namespace CardGame::MemoryGame
