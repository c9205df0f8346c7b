#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "cardgame/cards/CardModel.h"
#include "cardgame/cards/Deck.h"
#include "engine/base/Ref.h"
#include "engine/motion/Path.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

// A closed loop for the circle deal, in the units of the cards' parent: the point and the card's turn at a progress
// round it (progress past 1 wraps to the start), and the depth the cards lie above.
struct CardCircle {
    std::function<engine::Vec2(float)> point;
    std::function<float(float)> rotation;
    float z = 0;
};

// The table's card factory and dealer: turns deck numbers into card objects and hands them to the seats.
class DeckView : public engine::Component {
public:
    engine::Ref<Deck> deck;
    // Where card objects are made: the world of the table's camera.
    engine::Ref<engine::Object> cardParent;
    std::shared_ptr<const CardPictures> pictures;
    engine::Vec2 cardSize{0.7f, 0.98f};
    int pairNum = 6;  // Memory's pairs
    // The closed curve along which Pigtail's cards are spread, in the units of the cards' parent.
    engine::Ref<engine::PathCurve> circlePath;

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
                Give(*players[seat], card);
            }
    }

    // Each game's deal.
    template <typename Player>
    void BlackJackDistributeCards(const std::vector<Player*>& players) {
        DistributeRounds(players, 1);
    }
    template <typename Player>
    void PockerDistributeCards(const std::vector<Player*>& players) {
        DistributeRounds(players, 5);
    }
    template <typename Player>
    void PageOneDistributeCards(const std::vector<Player*>& players) {
        DistributeRounds(players, 4);
    }
    // Every red card to seat 0, then every black one to seat 1, in deck order, through `AddCardForDeck`; the deck
    // keeps its numbers.
    template <typename Player>
    void SpeedDistributeCards(const std::vector<Player*>& players) {
        if (players.size() < 2) return;
        for (int number : GetRedCards()) players[0]->AddCardForDeck(&MakeCard(number));
        for (int number : GetBlackCards()) players[1]->AddCardForDeck(&MakeCard(number));
    }
    // The cards of ranks 2 to 7 (and the jokers, when the deck holds them) spread face down along the circle path,
    // each through `AddCard` of the field; the deck keeps its numbers.
    template <typename Field>
    void PigtailDistributeCards(Field& field) {
        PigtailDistributeCards(field, CircleOfPath());
    }
    // The same along another loop. A card that leaves the field while it travels (the field's `IsFieldCard`, where
    // it has one) is left to its play.
    template <typename Field>
    void PigtailDistributeCards(Field& field, CardCircle circle) {
        PlaySpreadSound();
        std::function<bool(const engine::Object&)> dealt;
        if constexpr (requires(const engine::Object& card) { field.IsFieldCard(card); }) {
            if constexpr (std::is_base_of_v<engine::Component, Field>)
                dealt = [to = engine::Ref<Field>(&field)](const engine::Object& card) {
                    return to && to->IsFieldCard(card);
                };
            else
                dealt = [&field](const engine::Object& card) { return field.IsFieldCard(card); };
        }
        int k = 0;
        for (int number : deck->GetSameSuitsCards(6)) {
            auto& card = MakeCard(number);
            Give(field, card);
            startRoutine(SpreadOnCircle(engine::Ref<engine::Object>(&card), ++k, circle, dealt));
        }
    }
    // President: the opponent's reverse cards to seat 2 first, then every deck number in turn from seat 0, seat 0
    // face up; while reverse cards are owed, seat 2's turns go to seat 3 (to seat 0 face down with three seats).
    // `pattern` is the President opponent's reverse pattern, 0 for none.
    template <typename Player>
    void DistributeCards(const std::vector<Player*>& players, int pattern) {
        if (players.size() < 3) return;
        int owed = PresidentDrawCheat(*players[2], pattern);
        std::size_t seat = 0;
        for (int number : std::vector<int>(deck->GetCards())) {
            auto& card = MakeCard(number);
            std::size_t to = seat;
            bool faceUp = seat == 0;
            if (seat == 2 && owed > 0) {
                --owed;
                to = players.size() > 3 ? 3 : 0;
                faceUp = false;
            }
            card.template get<CardModel>()->ToggleFace(faceUp);
            Give(*players[to], card);
            seat = (to + 1) % players.size();
        }
    }
    // Draws the named cards of a reverse pattern into the player's hand and returns how many.
    template <typename Player>
    int PresidentDrawCheat(Player& player, int pattern) {
        int given = 0;
        for (int number : ReverseCards(pattern))
            if (auto* card = DrawCard(number)) {
                Give(player, *card);
                ++given;
            }
        return given;
    }
    // Memory: `pairNum` pairs in a shuffled order, through the field's `AddCard`, then its `SetUpCards`.
    template <typename Field>
    void ShowCards(Field& field) {
        auto numbers = CreateRandomNumberPairArray(pairNum);
        Shuffle(numbers);
        for (int number : numbers) Give(field, MakeCard(number));
        field.SetUpCards();
    }
    // Pairs of one rank in two suits that follow each other, no rank twice; at most 13 pairs.
    std::vector<int> CreateRandomNumberPairArray(int pairs) const;
    // The card numbers a President reverse pattern draws (a joker or the heart 9 at random for pattern 2).
    std::vector<int> ReverseCards(int pattern) const;

protected:
    void Awake() override;

private:
    // Hands a card to a seat or field, whether its `AddCard` takes the card or a pointer to it.
    template <typename To>
    static void Give(To& to, engine::Object& card) {
        if constexpr (requires { to.AddCard(card); })
            to.AddCard(card);
        else
            to.AddCard(&card);
    }
    // The circle path as a loop for the circle deal.
    CardCircle CircleOfPath() const;
    void PlaySpreadSound() const;
    engine::Routine SpreadOnCircle(engine::Ref<engine::Object> card, int k, CardCircle circle,
                                   std::function<bool(const engine::Object&)> dealt);
};
