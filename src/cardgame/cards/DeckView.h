#pragma once

#include <memory>
#include <vector>

#include "cardgame/cards/CardModel.h"
#include "cardgame/cards/Deck.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// The table's card factory and dealer: turns deck numbers into card objects and hands them to the seats.
class DeckView : public engine::Component {
public:
    engine::Ref<Deck> deck;
    // Where card objects are made: the world of the table's camera.
    engine::Ref<engine::Object> cardParent;
    std::shared_ptr<const CardPictures> pictures;
    engine::Vec2 cardSize{0.7f, 0.98f};

    void CreateDeck(int num);
    void CreatePresidentDeck();
    void CreateDeckForList(std::shared_ptr<std::vector<int>> cards);
    void ShuffleDeck();
    bool IsDeckZero() const;
    std::vector<int>& Shuffle(std::vector<int>& cards) const;

    // A face-up card of the top number, taken off the deck; null with "デッキ切れ" on an empty deck.
    engine::Object* DrawCard();
    // A face-up card of that number, taken off the deck; null when the deck lacks it.
    engine::Object* DrawCard(int cardIndex);
    // A new card object of a number, face down, that the deck does not track.
    engine::Object& MakeCard(int cardIndex);
    std::vector<int> GetRandomDeckCards(int getNum) const;
    std::vector<int> GetRedCards() const;
    std::vector<int> GetBlackCards() const;

    // Deals `passes` rounds of one card per seat from the top, seats in order, seat 0 face up, through each seat's
    // `AddCard`. A deck that runs out ends the deal early.
    template <typename Player>
    void DistributeRounds(const std::vector<Player*>& players, int passes) {
        for (int pass = 0; pass < passes; ++pass)
            for (std::size_t seat = 0; seat < players.size(); ++seat) {
                int top = deck ? deck->GetCard(0) : -1;
                if (top == -1) return;
                deck->RemoveCard(0, 1);
                auto& card = MakeCard(top);
                card.template get<CardModel>()->ToggleFace(seat == 0);
                players[seat]->AddCard(&card);
            }
    }

protected:
    void Awake() override;
};
