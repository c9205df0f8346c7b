#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "cardgame/CardGameManager.h"
#include "cardgame/CardGamePhaseManager.h"
#include "cardgame/CardGamePlayer.h"
#include "cardgame/CardGameStatus.h"
#include "cardgame/IPhase.h"
#include "cardgame/play/RandomPlay.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

class DeckView;

namespace CardGame {
class CardGameTalkManager;
}

namespace CardGame::Pocker {

class SlotController;

// Poker adds nothing to whose turn it is; a new one for each game puts the user first.
class PockerGameStatus : public CardGameStatus {};

// The discard pile, each card a little up, right and nearer than the one below it.
class PockerField : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "PockerField";

    engine::Vec3 trashPos{};
    std::optional<std::vector<engine::Ref<engine::Object>>> trashCards;

    void Initialize();
    void ClearField();
    void TrashCard(engine::Object& card);
    std::vector<int> TrashNumbers() const;
};

// A seat of Poker: its hand, the card picked for discarding and the exchanges made in its one turn a game.
class PockerPlayer : public CardGamePlayer {
public:
    static constexpr int changeNum = 5;

    engine::Ref<PockerField> field;
    bool isTurne = false;
    std::shared_ptr<PockerGameStatus> gameStatus;
    engine::Ref<DeckView> deck;
    bool isDecide = false;
    engine::Ref<engine::Object> selectedCard;
    int changeCounter = 0;

    virtual void Initialize();
    virtual void PrepareTurne();
    virtual void PlayerUpdate() = 0;

    void SetGameStatusInstance(std::shared_ptr<PockerGameStatus> status);
    void TurneEnd() { isTurne = false; }
    bool IsTurne() const { return isTurne; }
    bool IsDecided() const { return isDecide; }
    // Discards a card face up onto the pile.
    void RemoveHand(engine::Object& card);
    void HandSetPosition();
    void DrawCard();
    // Turns every face-down card of the hand up, as the showdown does.
    void FlipeCards();

protected:
    void Awake() override;
    void Update() override { PlayerUpdate(); }
};

// The user's seat: a spin of the card slot draws a card, a tap picks the one to throw away, and "勝負する" stands.
class PockerUser : public PockerPlayer {
public:
    engine::RoutineId isOneceCorutine = 0;
    engine::Ref<SlotController> slotController;

    void Initialize() override;
    void PrepareTurne() override { PockerPlayer::PrepareTurne(); }
    void PlayerUpdate() override;
    void ChoiceCards();

    void DrawButtonAction();
    void SlotCompleted(int index);
    void ChangeButtonAction();
    void DecideButtonAction();

private:
    engine::Routine Change();
    bool SlotOpen() const;
};

// The partner's seat: it exchanges at random, a few cards at most, whatever its hand.
class PockerEnemy : public PockerPlayer {
public:
    engine::Ref<CardGameTalkManager> talkManager;

    void PrepareTurne() override;
    void PlayerUpdate() override {}

private:
    engine::Routine Action();
};

// What Poker's phases work on.
struct PockerTable {
    std::shared_ptr<PockerGameStatus> gameStatus;
    std::vector<engine::Ref<PockerPlayer>> gamePlayers;
    CardTable parts;
    engine::Ref<engine::Component> runner;
};

// The deal: five cards to each seat, the user's face up.
class PockerDistributeCardPhase : public IPhase {
public:
    explicit PockerDistributeCardPhase(const PockerTable& table) : table(table) {}
    void Init() override;
    void Update() override {}
    bool IsEnd() override { return isEnd; }
    PresidentPhase NextPhase() override { return PresidentPhase::Turne; }

private:
    const PockerTable& table;
    bool isEnd = false;
};

// One turn for each seat, the user's first.
class PockerTurnePhase : public IPhase {
public:
    explicit PockerTurnePhase(const PockerTable& table) : table(table) {}
    void Init() override;
    void Update() override;
    bool IsEnd() override { return isEnd; }
    PresidentPhase NextPhase() override { return PresidentPhase::TruneEnd; }

private:
    const PockerTable& table;
    bool isEnd = false;
};

// The showdown: both hands face up, their names slide in, and the better hand wins.
class PockerResultPhase : public IPhase {
public:
    explicit PockerResultPhase(const PockerTable& table) : table(table) {}
    ~PockerResultPhase() override;
    void Init() override;
    void Update() override {}
    bool IsEnd() override { return isEnd; }
    PresidentPhase NextPhase() override { return PresidentPhase::GameEnd; }

private:
    engine::Routine Showdown();
    const PockerTable& table;
    bool isEnd = false;
    engine::RoutineId _routine = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class PockerPhaseManager : public CardGamePhaseManager {
public:
    explicit PockerPhaseManager(PockerTable table);
    // The phases go first: they refer to the table held here.
    ~PockerPhaseManager() override { phaseList.clear(); }

private:
    PockerTable _table;
};

// Poker at the card table: five games a set against the partner.
class PockerManager : public CardGameManager, public IRandomPlayable {
public:
    std::vector<engine::Ref<PockerPlayer>> gamePlayers;  // seat 0 the user, seat 1 the partner
    engine::Ref<PockerField> field;
    std::shared_ptr<PockerGameStatus> gameStatus;

    GameId GetGameId() const override { return GameId::Pocker; }

    std::vector<engine::Object*> LegalTaps() override;
    std::vector<CardPlace> CardPlaces() override;
    int CardsInPlay() override;

protected:
    void InitializeGame() override;
    void ResetForGame(int gameCount) override;

private:
    bool _dealt = false;
};

}  // namespace CardGame::Pocker
