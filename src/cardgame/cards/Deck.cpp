/*
 * Keeps the undealt cards as a list of numbers that is dealt from the front. The list is shared,
 * so edits made in place are seen by whoever else holds it.
 */
#include "cardgame/cards/Deck.h"

#include <algorithm>
#include <numeric>

#include "cardgame/cards/Card.h"
#include "engine/scene/Engine.h"

void ShuffleCards(std::vector<int>& cards) {
    auto& random = engine::Engine::current().random();
    // The first m entries are still unsettled; one of them is swapped into place m - 1, which is
    // then final.
    for (int m = static_cast<int>(cards.size()); m >= 2; --m) {
        int j = random.range(0, m);
        std::swap(cards[static_cast<std::size_t>(j)], cards[static_cast<std::size_t>(m - 1)]);
    }
}

void Deck::Awake() {
    CreateDeck(Card::kDeckWithJokers);
    Shuffle();
}

void Deck::CreateDeck(int num) {
    if (!cards) cards = std::make_shared<std::vector<int>>();
    cards->resize(static_cast<std::size_t>(std::max(0, num)));
    std::iota(cards->begin(), cards->end(), 0);
}

void Deck::CreateDeckForList(std::shared_ptr<std::vector<int>> newDeck) {
    // Empties the old list for its other holders too, so the new list must not be the current one.
    if (cards) cards->clear();
    cards = newDeck ? std::move(newDeck) : std::make_shared<std::vector<int>>();
}

void Deck::Shuffle() {
    ShuffleCards(*cards);
}

std::vector<int> Deck::GetSameSuitsCards(int num) const {
    std::vector<int> result;
    for (int card : *cards)
        if (card % 13 < num) result.push_back(card);
    return result;
}

void Deck::RemoveCard(int index, int range) {
    auto size = static_cast<int>(cards->size());
    int from = std::clamp(index, 0, size);
    // Both ends are clamped: with 54 cards, index 50 and range 10 give 50 to 54, so four cards go.
    // A negative range removes nothing.
    int to = std::clamp(index + range, from, size);
    cards->erase(cards->begin() + from, cards->begin() + to);
}

void Deck::RemoveSlectedCard(int cardIndex) {
    auto it = std::find(cards->begin(), cards->end(), cardIndex);
    if (it != cards->end()) cards->erase(it);
}

bool Deck::CheckIndex(int cardIndex) const {
    return std::find(cards->begin(), cards->end(), cardIndex) != cards->end();
}

int Deck::GetCard(int index) const {
    if (index < 0 || index >= static_cast<int>(cards->size())) return -1;
    return (*cards)[static_cast<std::size_t>(index)];
}
