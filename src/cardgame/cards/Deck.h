#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

// The numbers of the cards still to be dealt; position 0 is the top. Created full (54 cards) and shuffled.
class Deck : public engine::Component {
public:
    // Shared so that a game can hand its discards over as the new deck and keep seeing them.
    std::shared_ptr<std::vector<int>> cards = std::make_shared<std::vector<int>>();

    void CreateDeck(int num);
    void CreateDeckForList(std::shared_ptr<std::vector<int>> newDeck);
    void Shuffle();
    const std::vector<int>& GetCards() const { return *cards; }
    // The numbers whose place in their suit is below `num`, in deck order (jokers too: 52 and 53 are below 6).
    std::vector<int> GetSameSuitsCards(int num) const;
    void RemoveCard(int index, int range);
    void RemoveSlectedCard(int cardIndex);
    bool CheckIndex(int cardIndex) const;
    // -1 past the end.
    int GetCard(int index) const;

protected:
    void Awake() override;
};

// The Fisher–Yates shuffle from the end, with the engine's random numbers.
void ShuffleCards(std::vector<int>& cards);
