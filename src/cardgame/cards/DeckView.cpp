#include "cardgame/cards/DeckView.h"

#include "cardgame/cards/Card.h"
#include "cardgame/cards/CardFlipper.h"
#include "engine/scene/Object.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/world/Physics.h"
#include "engine/world/SpriteRenderer.h"

void DeckView::Awake() {
    if (!deck) deck = object().get<Deck>();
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
    if (!deck->CheckIndex(cardIndex)) return nullptr;
    deck->RemoveSlectedCard(cardIndex);
    auto& card = MakeCard(cardIndex);
    card.get<CardModel>()->ToggleFace(true);
    return &card;
}

std::vector<int> DeckView::GetRandomDeckCards(int getNum) const {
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

std::vector<int> DeckView::GetBlackCards() const {
    std::vector<int> result;
    for (int card : deck->GetCards())
        if (Card::IsBlack(card)) result.push_back(card);
    return result;
}
