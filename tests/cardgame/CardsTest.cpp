/*
 * Checks the card arithmetic on plain numbers, then runs the deck and its deals inside a small
 * engine scene. A deck is a list of card numbers; the view turns them into objects whose CardModel
 * holds the number and the face, and hands these to seats. The tests read the numbers back from
 * the seats and compare them with the deck. Some deals use the deck up while others leave it
 * whole, so the deck size afterwards is part of what is checked. Deals that move cards need engine
 * frames to run before positions are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "cardgame/cards/Card.h"
#include "cardgame/cards/Deck.h"
#include "cardgame/cards/DeckView.h"
#include "engine/motion/Path.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace {

TEST(Cards, NumbersReadAsSuitAndRank) {
    struct Case {
        int card, number, suitIndex;
        std::string_view suit;
        bool red, black;
    };
    // Each suit takes 13 numbers, from 2 up to 13 with the ace last: card 25 is 25 / 13 = suit 1
    // and 25 % 13 = 12, the ace, read as 1. Both jokers read as number 14 and suit 4, and are
    // neither red nor black.
    for (auto c : {Case{0, 2, 0, "ハート", true, false}, Case{11, 13, 0, "ハート", true, false},
                   Case{12, 1, 0, "ハート", true, false}, Case{25, 1, 1, "ダイア", true, false},
                   Case{26, 2, 2, "クラブ", false, true}, Case{51, 1, 3, "スペード", false, true},
                   Case{52, 14, 4, "Jocker", false, false}, Case{53, 14, 4, "Jocker", false, false}}) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(Card::Number(c.card), c.number);
        EXPECT_EQ(Card::SuitIndex(c.card), c.suitIndex);
        EXPECT_EQ(Card::Suit(c.card), c.suit);
        EXPECT_EQ(Card::IsRed(c.card), c.red);
        EXPECT_EQ(Card::IsBlack(c.card), c.black);
        EXPECT_EQ(Card::IsJocker(c.card), c.card > 51);
    }
}

// A deck on an object of a running engine, which gives the random numbers.
class DeckTest : public ::testing::Test {
protected:
    // The scene builder fills deck and view, so the scene is loaded and one frame run before a
    // test body uses them. Both pointers refer to components held by the scene object and are not
    // owned here.
    DeckTest() {
        engine.scenes().define("Table", [this](engine::Scene& scene) {
            auto& object = scene.root().addChild("Deck");
            deck = &object.add<Deck>();
            view = &object.add<DeckView>();
            view->cardParent = &object;
        });
        engine.scenes().load("Table");
        engine.frame(1.0 / 30);
    }
    engine::Engine engine;
    Deck* deck = nullptr;
    DeckView* view = nullptr;
};

// Takes its argument by value, so sorting never disturbs the order of the deck it came from.
std::vector<int> sorted(std::vector<int> cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

std::vector<int> upTo(int n) {
    std::vector<int> cards(static_cast<std::size_t>(n));
    std::iota(cards.begin(), cards.end(), 0);
    return cards;
}

TEST_F(DeckTest, StartsFullAndShuffledAndShufflesEveryCardOnce) {
    EXPECT_EQ(sorted(deck->GetCards()), upTo(54));
    // An even shuffle would give the sorted order only once in 54! times, so a failure here means
    // no shuffle took place.
    EXPECT_NE(deck->GetCards(), upTo(54));
    view->CreateDeck(52);
    EXPECT_EQ(sorted(deck->GetCards()), upTo(52));
    // 24 is six cards from each of four suits. With 54 cards the two jokers count as well, which
    // makes 26.
    EXPECT_EQ(deck->GetSameSuitsCards(6).size(), 24u);
    deck->CreateDeck(54);
    EXPECT_EQ(deck->GetSameSuitsCards(6).size(), 26u);
}

TEST_F(DeckTest, EmptyDeckAndMissingCardsDrawNothing) {
    deck->CreateDeck(2);
    // Card 5 is not among cards 0 and 1, so nothing is drawn and the deck keeps its size. Asking
    // for card 1 and then for any card empties it.
    EXPECT_EQ(view->DrawCard(5), nullptr);
    EXPECT_EQ(deck->GetCards().size(), 2u);
    EXPECT_NE(view->DrawCard(1), nullptr);
    EXPECT_NE(view->DrawCard(), nullptr);
    EXPECT_TRUE(view->IsDeckZero());
    EXPECT_EQ(deck->GetCard(0), -1);
    EXPECT_EQ(view->DrawCard(), nullptr);
    deck->RemoveSlectedCard(9);  // not there: nothing changes
    EXPECT_TRUE(deck->GetCards().empty());
}

TEST_F(DeckTest, AListTakenAsDeckIsShared) {
    auto discards = std::make_shared<std::vector<int>>(std::vector<int>{7, 8, 9});
    view->CreateDeckForList(discards);
    // Removes one card from index 0. The 7 disappears from the caller's list too, because the deck
    // works on that same list and not on a copy.
    deck->RemoveCard(0, 1);
    EXPECT_EQ(*discards, (std::vector<int>{8, 9}));
}

// A seat or field of any game, as the deals hand cards to them.
struct Seat {
    // The deals accept this local type, so they depend only on the methods it offers and on no
    // common base class. It keeps pointers to the cards without owning them.
    std::vector<engine::Object*> cards;
    bool laidOut = false;
    void AddCard(engine::Object* card) { cards.push_back(card); }
    void AddCardForDeck(engine::Object* card) { cards.push_back(card); }
    void SetUpCards() { laidOut = true; }
    std::vector<int> Numbers() const {
        std::vector<int> numbers;
        for (auto* card : cards) numbers.push_back(card->get<CardModel>()->cardIndex);
        return numbers;
    }
};

TEST_F(DeckTest, RoundsDealFromTheTopWithOnlySeatZeroFaceUp) {
    view->CreateDeck(52);
    // Copied before dealing, because the deal takes cards off the deck. In round i seat 0 gets
    // top[2 * i] and seat 1 gets top[2 * i + 1], so round 3 deals top[6] and top[7].
    auto top = std::vector<int>(deck->GetCards().begin(), deck->GetCards().begin() + 10);
    Seat user, partner;
    std::vector<Seat*> seats{&user, &partner};
    view->DistributeRounds(seats, 5);
    EXPECT_EQ(deck->GetCards().size(), 42u);
    ASSERT_EQ(user.cards.size(), 5u);
    ASSERT_EQ(partner.cards.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        auto* mine = user.cards[static_cast<std::size_t>(i)]->get<CardModel>();
        auto* his = partner.cards[static_cast<std::size_t>(i)]->get<CardModel>();
        EXPECT_TRUE(mine->IsFace());
        EXPECT_FALSE(his->IsFace());
        EXPECT_EQ(mine->cardIndex, top[static_cast<std::size_t>(2 * i)]);
        EXPECT_EQ(his->cardIndex, top[static_cast<std::size_t>(2 * i + 1)]);
    }
    // A deck that runs out ends the deal early.
    deck->CreateDeck(3);
    Seat a, b;
    std::vector<Seat*> two{&a, &b};
    // Four rounds for two seats would need 8 cards, but only 3 are there.
    view->DistributeRounds(two, 4);
    EXPECT_EQ(a.cards.size() + b.cards.size(), 3u);
    EXPECT_TRUE(view->IsDeckZero());
}

TEST_F(DeckTest, SpeedDealsTheColoursAndKeepsTheDeck) {
    view->CreateDeck(52);
    Seat user, partner;
    view->SpeedDistributeCards(std::vector<Seat*>{&user, &partner});
    EXPECT_EQ(user.cards.size(), 26u);
    EXPECT_EQ(partner.cards.size(), 26u);
    for (int card : user.Numbers()) EXPECT_TRUE(Card::IsRed(card));
    for (int card : partner.Numbers()) EXPECT_TRUE(Card::IsBlack(card));
    EXPECT_EQ(deck->GetCards().size(), 52u);
}

TEST_F(DeckTest, PigtailSpreadsTheLowCardsRoundTheCircle) {
    view->circlePath = &deck->object().add<engine::PathCurve>(engine::Path::circle({0, 0}, 2));
    view->CreateDeck(52);
    Seat field;
    view->PigtailDistributeCards(field);
    ASSERT_EQ(field.cards.size(), 24u);
    // 75 frames of 1/30 second give the cards 2.5 seconds to travel.
    for (int i = 0; i < 75; ++i) engine.frame(1.0 / 30);
    for (auto* card : field.cards) {
        EXPECT_FALSE(card->get<CardModel>()->IsFace());
        EXPECT_LT(Card::Number(card->get<CardModel>()->cardIndex), 8);
        auto at = card->transform.position;
        EXPECT_NEAR(std::hypot(at.x, at.y), 2, 0.05);
    }
    // Later cards travel further round.
    auto angle = [&](int k) {
        auto at = field.cards[static_cast<std::size_t>(k)]->transform.position;
        return std::atan2(at.y, at.x);
    };
    EXPECT_NE(angle(3), angle(12));
    EXPECT_EQ(deck->GetCards().size(), 52u);
}

TEST_F(DeckTest, ACardTakenOffTheCircleWhileItTravelsIsLeftWhereItWent) {
    // Adds IsFieldCard, which tells the deal whether a card still belongs to the circle. A plain
    // Seat has no such method and is accepted by the same deal.
    struct CircleField : Seat {
        const engine::Object* taken = nullptr;
        bool IsFieldCard(const engine::Object& card) const { return &card != taken; }
    };
    view->CreateDeck(52);
    CircleField field;
    // The position function is constant, so a card that is still moved by the circle ends at
    // exactly (2, 0), while height and rotation show its place in the order.
    view->PigtailDistributeCards(field, CardCircle{[](float) {
                                                       return engine::Vec2{2, 0};
                                                   },
                                                   [](float progress) { return 360 * progress; }, 0.5f});
    for (int i = 0; i < 15; ++i) engine.frame(1.0 / 30);
    auto& taken = *field.cards[19];
    field.taken = &taken;
    // Half a second into the deal the card is marked as taken and put elsewhere; the remaining
    // frames must not pull it back.
    taken.transform.position = {5, 5};
    for (int i = 0; i < 75; ++i) engine.frame(1.0 / 30);
    EXPECT_EQ(taken.transform.position, (engine::Vec2{5, 5}));
    auto& kept = *field.cards[20];
    EXPECT_EQ(kept.transform.position, (engine::Vec2{2, 0}));
    // Card index 20 counts as 21, so its height is 0.5 + 0.01 + 0.021 = 0.531. Its rotation is 360
    // * 21 / 25 = 302.4 degrees, give or take one step of 14.4.
    EXPECT_NEAR(kept.transform.z, 0.5f + 0.01f + 0.001f * 21, 1e-5);
    EXPECT_NEAR(kept.transform.rotation, 360 * (21.f / 25), 360.f / 25);
}

TEST_F(DeckTest, PresidentsReverseCardsComeFirstAndSkipTheirSeat) {
    struct Case {
        int pattern;
        std::vector<int> first;
    };
    // Card 7 is the heart 9, and 1, 14, 27 and 40 are the 3 of each suit. Pattern 2 is left out
    // because its result is random, and two calls could disagree.
    for (const auto& c : {Case{0, {}}, Case{1, {52}}, Case{3, {52, 7}}, Case{4, {1, 14, 27, 40}}, Case{5, {52, 7, 0}},
                          Case{6, {52, 53, 7, 0, 1}}}) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(view->ReverseCards(c.pattern), c.first);
        view->CreatePresidentDeck();
        Seat s0, s1, s2, s3;
        view->DistributeCards(std::vector<Seat*>{&s0, &s1, &s2, &s3}, c.pattern);
        auto first = s2.Numbers();
        // Cuts the hand down to the cards given ahead of the deal, which must come first and in
        // the listed order.
        first.resize(c.first.size());
        EXPECT_EQ(first, c.first);
        for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_TRUE(s2.cards[i]->get<CardModel>()->IsFace());
        // Seat 2 ends with about as many cards as the others although it was given its cards first.
        EXPECT_EQ((std::vector{s0.cards.size(), s1.cards.size(), s2.cards.size(), s3.cards.size()}),
                  (std::vector<std::size_t>{14, 14, 13, 13}));
        for (auto* card : s0.cards) EXPECT_TRUE(card->get<CardModel>()->IsFace());
        for (auto* card : s3.cards) EXPECT_FALSE(card->get<CardModel>()->IsFace());
        // Only the cards given ahead leave the deck; the ordinary deal leaves its cards in it.
        // Pattern 4 therefore ends with 50.
        EXPECT_EQ(deck->GetCards().size(), 54 - c.first.size());
        std::vector<int> all;
        for (auto* seat : {&s0, &s1, &s2, &s3})
            for (int card : seat->Numbers()) all.push_back(card);
        EXPECT_EQ(sorted(all), upTo(54));
    }
    // The second pattern gives the joker or the heart 9, each about half the time.
    std::map<std::vector<int>, int> drawn;
    // Even halves give about 100 each with a spread near 7, so the limit of 60 hardly ever fails
    // by chance. The size is checked first because reading a missing key would add it with 0.
    for (int i = 0; i < 200; ++i) ++drawn[view->ReverseCards(2)];
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_GT(drawn[{52}], 60);
    EXPECT_GT(drawn[{7}], 60);
    // With three seats the turns owed go back to seat 0, face down.
    view->CreatePresidentDeck();
    Seat t0, t1, t2;
    view->DistributeCards(std::vector<Seat*>{&t0, &t1, &t2}, 4);
    EXPECT_EQ(t0.cards.size() + t1.cards.size() + t2.cards.size(), 54u);
    // Seat 0 otherwise gets its cards face up, so the face-down ones are exactly the four turns
    // owed for the four cards of pattern 4.
    EXPECT_EQ(std::count_if(t0.cards.begin(), t0.cards.end(),
                            [](engine::Object* card) { return !card->get<CardModel>()->IsFace(); }),
              4);
}

TEST_F(DeckTest, MemoryLaysPairsOfOneRankInNeighbouringSuits) {
    view->pairNum = 6;
    Seat field;
    view->ShowCards(field);
    EXPECT_TRUE(field.laidOut);
    ASSERT_EQ(field.cards.size(), 12u);
    std::map<int, std::vector<int>> byRank;
    // Groups the cards by rank, with the suit index as the value. Six groups of two show that no
    // rank was picked for two pairs.
    for (int card : field.Numbers()) byRank[card % 13].push_back(card / 13);
    EXPECT_EQ(byRank.size(), 6u);
    for (auto& [rank, suits] : byRank) {
        ASSERT_EQ(suits.size(), 2u);
        int a = suits[0], b = suits[1];
        // Suits are neighbours in a ring, and either card may come first: suits 3 and 0 pass
        // because (3 + 1) % 4 is 0, while 0 and 2 fail.
        EXPECT_TRUE((a + 1) % 4 == b || (b + 1) % 4 == a) << rank;
    }
}

}  // namespace
