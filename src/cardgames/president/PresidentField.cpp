/*
 * Keeps the pile of the current trick and the play that the next one must answer. TurnePhase::Play
 * sets the field status and then calls AddCards, which lets the rules work on a copy of the table,
 * starts the suit lock if they say so and slides each card onto the pile. When the pile is cleared
 * its objects are destroyed and just their numbers stay in clearedCards.
 */
#include "cardgames/president/PresidentField.h"

#include <algorithm>

#include "cardgame/cards/CardFlipper.h"
#include "cardgame/cards/CardModel.h"
#include "cardgame/table/CardGameSoundManager.h"
#include "cardgame/table/SystemMessage.h"
#include "cardgames/president/PresidentGameStatus.h"
#include "engine/scene/Time.h"

namespace CardGame::PresidentGame {

// Empty references and objects without a CardModel are skipped, so the result can be shorter than
// the list.
std::vector<int> CardNumbers(const CardList& cards) {
    std::vector<int> numbers;
    for (auto& card : cards) {
        if (auto* model = card ? card->get<CardModel>() : nullptr) numbers.push_back(model->cardIndex);
    }
    return numbers;
}

void PresidentField::SetInstance(std::shared_ptr<PresidentGameStatus> status, SystemMessage* message) {
    gameStatus = std::move(status);
    systemMessage = message;
}

void PresidentField::Initialize() {
    currentFieldCount = 0;
    fieldStatus = PresidentStaus::None;
    currentFieldNumber = -1;
    lastPlayCards.clear();
    RemoveAllCard();
}

void PresidentField::RemoveAllCard() {
    // The numbers must be read before the objects are destroyed, as they come from each card's
    // CardModel. A second call finds the pile empty and adds nothing.
    for (int number : CardNumbers(fieldCards)) clearedCards.push_back(number);
    for (auto& card : fieldCards) {
        if (!card) continue;
        card->setActive(false);
        card->destroy();
    }
    fieldCards.clear();
}

TableState PresidentField::Table() const {
    return {.fieldStatus = fieldStatus,
            .currentFieldCount = currentFieldCount,
            .currentFieldNumber = currentFieldNumber,
            .lastPlayCards = CardNumbers(lastPlayCards),
            .isRevolution = gameStatus && gameStatus->isRevolution,
            .isLock = gameStatus && gameStatus->isLock};
}

bool PresidentField::SameSuitChecker(const CardList& cards, bool isCheckJocker) const {
    return sameSuitChecker(CardNumbers(cards), CardNumbers(lastPlayCards), isCheckJocker);
}

void PresidentField::AddCards(const CardList& cards) {
    // Taken while lastPlayCards still holds the play being answered. Number and count are copied
    // back below, but the field status is not: the caller sets that beforehand.
    TableState table = Table();
    if (layPlay(table, CardNumbers(cards)) && gameStatus) {
        if (systemMessage) systemMessage->ShowMessage("縛り！", 2, [] {});
        gameStatus->SetLock(true);
    }
    for (auto& card : cards) {
        if (card) AddCard(*card);
    }
    lastPlayCards = cards;
    currentFieldNumber = table.currentFieldNumber;
    currentFieldCount = table.currentFieldCount;
}

void PresidentField::AddCard(engine::Object& card) {
    card.setActive(true);
    card.transform.scale = {1, 1};
    if (auto* model = card.get<CardModel>()) model->ToggleFace(true);
    if (auto* selecter = card.get<CardSelecter>()) selecter->SetSelectable(false);
    fieldCards.emplace_back(&card);
    // The count includes this card, so the first lands 0.1 right of the base and the third 0.3.
    const float n = static_cast<float>(fieldCards.size());
    const engine::Vec3 start{card.transform.position.x, card.transform.position.y, card.transform.z};
    const engine::Vec3 end{fieldCardPosition.x + 0.1f * n, fieldCardPosition.y, fieldCardPosition.z - 0.1f * n};
    startRoutine(MoveCard(&card, start, end, 0.2f));
    if (auto* sound = CardGameSoundManager::Find()) sound->PlaySoundEffect(CardGameSeType::Short);
}

engine::Routine PresidentField::MoveCard(engine::Ref<engine::Object> card, engine::Vec3 start, engine::Vec3 end,
                                         float duration) {
    float elapsed = 0;
    // Tested each frame, since RemoveAllCard may destroy the card in mid-slide.
    while (card && elapsed <= duration) {
        const float t = elapsed / duration;
        card->transform.position = {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t};
        card->transform.z = start.z + (end.z - start.z) * t;
        co_await engine::nextFrame;
        elapsed += time().deltaTime;
    }
    if (!card) co_return;
    // The last step usually falls short of the full duration, so the exact end is set here.
    card->transform.position = {end.x, end.y};
    card->transform.z = end.z;
}

void PresidentField::RemoveCard(engine::Object* card) {
    std::erase_if(fieldCards, [card](auto& held) { return held.get() == card; });
}

}  // namespace CardGame::PresidentGame
