#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "cardgames/president/PresidentRules.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

class SystemMessage;

namespace CardGame::PresidentGame {

class PresidentGameStatus;

using CardList = std::vector<engine::Ref<engine::Object>>;

// The card numbers of card objects, in order.
std::vector<int> CardNumbers(const CardList& cards);

// The pile in the middle of the table: every card of the current trick, and what its last play was.
class PresidentField : public engine::Component {
public:
    static constexpr std::string_view kObjectName = "PresidentField";

    CardList fieldCards;
    engine::Vec3 fieldCardPosition{};
    int currentFieldCount = 0;
    PresidentStaus fieldStatus = PresidentStaus::None;
    int currentFieldNumber = -1;
    CardList lastPlayCards;
    std::shared_ptr<PresidentGameStatus> gameStatus;
    engine::Ref<SystemMessage> systemMessage;
    // The cards of the tricks already cleared away in this game.
    std::vector<int> clearedCards;

    void SetInstance(std::shared_ptr<PresidentGameStatus> status, SystemMessage* message);
    void Initialize();
    void RemoveAllCard();
    // Lays a play: the suit lock it may start, the cards onto the pile, and the pile's new top.
    void AddCards(const CardList& cards);
    void AddCard(engine::Object& card);
    engine::Routine MoveCard(engine::Ref<engine::Object> card, engine::Vec3 start, engine::Vec3 end, float duration);
    bool SameSuitChecker(const CardList& cards, bool isCheckJocker) const;

    // The table as the rules read it.
    TableState Table() const;

    void RemoveCard(engine::Object* card);
    const CardList& GetFieldCards() const { return fieldCards; }
    PresidentStaus GetCurrentStatus() const { return fieldStatus; }
    void SetFieldStatus(PresidentStaus status) { fieldStatus = status; }
    int GetFieldCardsNum() const { return currentFieldCount; }
    void SetCurrentNumber(int number) { currentFieldNumber = number; }
    int GetCurrentNumber() const { return currentFieldNumber; }
};

}  // namespace CardGame::PresidentGame
