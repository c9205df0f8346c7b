/*
 * Turns the deck's numbers into card objects and works out which numbers each game's deal uses.
 * The `DrawCard` methods take a number off the deck before making its object, while the list
 * methods return numbers and leave the deck as it was. The templates in the header pass the cards
 * on to seats and fields, and the circle deal then moves each card with a routine of its own.
 */
#include "cardgame/cards/DeckView.h"

#include <numeric>

#include "cardgame/cards/Card.h"
#include "cardgame/cards/CardFlipper.h"
#include "cardgame/table/CardGameSoundManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/world/Physics.h"
#include "engine/world/SpriteRenderer.h"

void DeckView::Awake() {
    if (!deck) deck = object().get<Deck>();
    // Loaded once here and handed to each card in `MakeCard`, so the cards share one set.
    if (!pictures) pictures = CardPictures::FromBundle();
}

void DeckView::CreateDeck(int num) {
    deck->CreateDeck(num);
    deck->Shuffle();
}

void DeckView::CreatePresidentDeck() {
    CreateDeck(Card::kDeckWithJokers);
}

void DeckView::CreateDeckForList(std::shared_ptr<std::vector<int>> cards) {
    deck->CreateDeckForList(std::move(cards));
}

void DeckView::ShuffleDeck() {
    deck->Shuffle();
}

bool DeckView::IsDeckZero() const {
    // -1 can mark the end because card numbers start at 0. A missing deck counts as empty.
    return !deck || deck->GetCard(0) == -1;
}

std::vector<int>& DeckView::Shuffle(std::vector<int>& cards) const {
    ShuffleCards(cards);
    return cards;
}

engine::Object& DeckView::MakeCard(int cardIndex) {
    engine::Object& parent = cardParent ? *cardParent : object();
    auto& card = parent.addChild("Card");
    card.transform.size = cardSize;
    auto& renderer = card.add<engine::SpriteRenderer>();
    renderer.size = cardSize;
    card.add<engine::BoxCollider>().size = cardSize;
    auto& model = card.add<CardModel>();
    model.spriteRenderer = &renderer;
    model.pictures = pictures;
    model.cardIndex = cardIndex;
    // Comes after the renderer, pictures and number are set, because it uses all three to show the
    // back.
    model.ToggleFace(false);
    card.add<CardFlipper>();
    card.add<CardGame::CardSelecter>();
    return card;
}

engine::Object* DeckView::DrawCard() {
    if (IsDeckZero()) {
        engine::logInfo("デッキ切れ");
        return nullptr;
    }
    int top = deck->GetCard(0);
    deck->RemoveCard(0, 1);
    auto& card = MakeCard(top);
    card.get<CardModel>()->ToggleFace(true);
    return &card;
}

engine::Object* DeckView::DrawCard(int cardIndex) {
    if (IsDeckZero()) {
        engine::logInfo("デッキ切れ");
        return nullptr;
    }
    // A number already dealt is refused here, so one card cannot be drawn from the deck twice.
    if (!deck->CheckIndex(cardIndex)) return nullptr;
    deck->RemoveSlectedCard(cardIndex);
    auto& card = MakeCard(cardIndex);
    card.get<CardModel>()->ToggleFace(true);
    return &card;
}

std::vector<int> DeckView::GetRandomDeckCards(int getNum) const {
    // Drawn from a copy: the deck keeps its cards, no position is picked twice, and the result is
    // shorter than `getNum` when the deck is.
    std::vector<int> copy = deck->GetCards();
    std::vector<int> result;
    auto& random = engine::Engine::current().random();
    for (int k = 0; k < getNum && !copy.empty(); ++k) {
        int at = random.range(0, static_cast<int>(copy.size()));
        result.push_back(copy[static_cast<std::size_t>(at)]);
        copy.erase(copy.begin() + at);
    }
    return result;
}

std::vector<int> DeckView::GetRedCards() const {
    std::vector<int> result;
    for (int card : deck->GetCards())
        if (Card::IsRed(card)) result.push_back(card);
    return result;
}

// Jokers are neither red nor black, so they appear in neither list and a deal by colour leaves
// them out.
std::vector<int> DeckView::GetBlackCards() const {
    std::vector<int> result;
    for (int card : deck->GetCards())
        if (Card::IsBlack(card)) result.push_back(card);
    return result;
}

std::vector<int> DeckView::CreateRandomNumberPairArray(int pairs) const {
    std::vector<int> ranks(13);
    std::iota(ranks.begin(), ranks.end(), 0);
    std::vector<int> numbers;
    auto& random = engine::Engine::current().random();
    for (int pair = 0; pair < pairs && !ranks.empty(); ++pair) {
        int at = random.range(0, static_cast<int>(ranks.size()));
        int rank = ranks[static_cast<std::size_t>(at)];
        int suit = 13 * random.range(0, 4);
        numbers.push_back(rank + suit);
        // The partner is the same rank in the next suit, wrapping from spades to hearts: rank 3
        // with suit offset 39 gives 42, and (42 + 13) % 52 = 3.
        numbers.push_back((rank + suit + 13) % 52);
        // Each rank is used up once drawn, which keeps ranks from repeating and ends the loop
        // after 13 pairs.
        ranks.erase(ranks.begin() + at);
    }
    return numbers;
}

std::vector<int> DeckView::ReverseCards(int pattern) const {
    switch (pattern) {
        case 1: return {52};
        case 2: return {engine::Engine::current().random().range(0, 100) < 50 ? 52 : 7};
        case 3: return {52, 7};
        // Place 1 in each of the four suits, so these are the four 3s.
        case 4: return {1, 14, 27, 40};
        case 5: return {52, 7, 0};
        case 6: return {52, 53, 7, 0, 1};
        default: return {};
    }
}

void DeckView::PlaySpreadSound() const {
    if (auto* sound = CardGame::CardGameSoundManager::Find()) sound->PlaySoundEffect(CardGame::CardGameSeType::Long);
}

CardCircle DeckView::CircleOfPath() const {
    // Both functions copy this reference, since the spreading routines go on calling them after
    // this method has returned. Without a curve they give the origin and no turn.
    engine::Ref<engine::PathCurve> curve = circlePath;
    auto point = [curve](float progress) {
        return curve ? curve->path.pointAtTime(progress, engine::Path::End::Loop) : engine::Vec2{};
    };
    auto rotation = [curve](float progress) {
        return curve ? curve->path.angleAtTime(progress, engine::Path::End::Loop) + 90 : 0.f;
    };
    return {point, rotation, 0};
}

// Card k comes round the circle and rests at about k / 25 of it.
engine::Routine DeckView::SpreadOnCircle(engine::Ref<engine::Object> card, int k, CardCircle circle,
                                         std::function<bool(const engine::Object&)> dealt) {
    constexpr float kTravel = 2;
    // Each card gets its own depth, 0.001 apart, so overlapping cards keep a fixed order.
    const float depth = circle.z + 0.01f + 0.001f * static_cast<float>(k);
    auto placeAt = [&](float progress) {
        auto at = circle.point(progress);
        card->transform.position = at;
        card->transform.z = depth;
        card->transform.rotation = circle.rotation(progress);
    };
    placeAt(0);
    co_await engine::WaitSeconds{0.2};
    // The time at which card k stops: k = 5 gives 0.4 s, which is progress 0.2 round the loop.
    // From k = 25 on the stop is not before the end of the travel, so such a card goes the whole
    // way round.
    const float stop = static_cast<float>(k) * kTravel / 25;
    for (float counter = 0; counter < kTravel;) {
        counter += time().deltaTime;
        // Checked after each wait and before `placeAt`, which uses the card: in the meantime it
        // may have been destroyed, or played from the field, and then its position belongs to that
        // play.
        if (!card || (dealt && !dealt(*card))) co_return;
        if (counter < stop) placeAt(counter / kTravel);
        co_await engine::nextFrame;
    }
}
