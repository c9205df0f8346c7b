/*
 * Keeps a seat's name and its hand of card objects, and works out where each card lies. The hand
 * holds Refs that turn empty when a card is destroyed elsewhere, so the loops over it test each
 * entry.
 */
#include "cardgame/CardGamePlayer.h"

#include "cardgame/cards/CardModel.h"
#include "cardgame/table/CardGameCharacterUi.h"
#include "core/state/AppSetting.h"
#include "core/state/CharList.h"

namespace CardGame {

engine::Vec3 HandCardPosition(engine::Vec3 base, int n, int i) {
    // With base.x 0 and three cards, x is -0.4125, -0.1375 and 0.1375; the middle lies half a step
    // left of the base.
    return {base.x - 0.1375f * static_cast<float>(n) + 0.275f * static_cast<float>(i), base.y,
            base.z - 0.2f * static_cast<float>(i)};
}

engine::Vec3 HandCardPosition(engine::Vec3 base, int n, int i, float span) {
    auto at = HandCardPosition(base, n, i);
    constexpr float kStep = 0.275f;
    // Fewer than two cards must return here, as the division below is by n - 1. Eleven cards need
    // 2.75; with a span of 2 they run from -1.1375 to 0.8625 about base.x 0, 0.2 apart.
    if (span <= 0 || n < 2 || kStep * static_cast<float>(n - 1) <= span) return at;
    float middle = base.x - kStep / 2;
    at.x = middle - span / 2 + span * static_cast<float>(i) / static_cast<float>(n - 1);
    return at;
}

void CardGamePlayer::TakeCharacterName() {
    if (IsUser() || !playerUI || !AppSetting::charList) return;
    // The user's seat is also told by its UI type, whatever name it holds at the time.
    if (dynamic_cast<CardGameUserUi*>(playerUI.get())) return;
    SetPlayerName(AppSetting::charList->GetCharData(playerUI->ikemenId).name);
}

void CardGamePlayer::AddCard(engine::Object* card) {
    if (card) hand.emplace_back(card);
}

void CardGamePlayer::ClearHand() {
    for (auto& card : hand)
        if (card) card->destroy();
    hand.clear();
}

engine::Vec3 CardGamePlayer::HandBase() const {
    if (handPosition) return *handPosition;
    return playerUI ? playerUI->GetBaseHandPosition() : engine::Vec3{};
}

void CardGamePlayer::LayOutHand() {
    engine::Vec3 base = HandBase();
    // Counts empty entries too, so a destroyed card leaves a gap until its entry is removed.
    int n = static_cast<int>(hand.size());
    for (int i = 0; i < n; ++i) {
        auto& card = hand[static_cast<std::size_t>(i)];
        if (!card) continue;
        auto at = HandCardPosition(base, n, i);
        card->transform.position = {at.x, at.y};
        card->transform.z = at.z;
    }
}

CardModel* CardGamePlayer::Model(const engine::Ref<engine::Object>& card) {
    return card ? card->get<CardModel>() : nullptr;
}

std::vector<int> CardGamePlayer::HandNumbers() const {
    std::vector<int> numbers;
    for (auto& card : hand)
        if (auto* model = Model(card)) numbers.push_back(model->cardIndex);
    return numbers;
}

}  // namespace CardGame
