/*
 * Works out which cards the partner can remember and which one it turns next. RememberedCards
 * reduces the turn history to cards still on the table, and SelectCard takes that list together
 * with the field. Its strategies record their picks through Take in selectedCards, whose length
 * tells a first pick from a second. The same AI object must therefore serve both picks of a turn.
 */
#include "cardgames/memory/MemoryRules.h"

#include <algorithm>
#include <optional>

#include "cardgame/cards/Card.h"

namespace CardGame::MemoryGame {

std::vector<int> RememberedCards(std::span<const std::array<int, kTurnNum>> turnedPair,
                                 std::span<const int> fieldCards) {
    std::vector<int> saved;
    // A card turned again keeps its first place: {3, 7} then {7, 12}, with those cards on the
    // table, gives 3, 7, 12.
    for (const auto& pair : turnedPair)
        for (int card : pair) {
            bool onTable = std::find(fieldCards.begin(), fieldCards.end(), card) != fieldCards.end();
            if (onTable && std::find(saved.begin(), saved.end(), card) == saved.end()) saved.push_back(card);
        }
    return saved;
}

}  // namespace CardGame::MemoryGame

namespace CardGame {

namespace {

bool Listed(std::span<const int> cards, int card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// The first table card of that number other than `except`.
std::optional<int> PartnerOf(std::span<const int> fieldCards, int number, int except) {
    for (int card : fieldCards)
        if (Card::Number(card) == number && card != except) return card;
    return std::nullopt;
}

}  // namespace

void MemoryGameAI::SetInfo(int newLevel, bool newReverse) {
    level = newLevel;
    reverse = newReverse;
}

int MemoryGameAI::Take(int card, bool unlessListed) {
    if (!unlessListed || !Listed(selectedCards, card)) selectedCards.push_back(card);
    return card;
}

int MemoryGameAI::RandomPick(std::span<const int> fieldCards, engine::Random& random) {
    // fieldCards must not be empty, as the random number indexes it directly. If the pick repeats
    // the first card, Take leaves one entry, so the next call still counts as the second pick.
    return Take(fieldCards[random.range(0, static_cast<int>(fieldCards.size()))], true);
}

int MemoryGameAI::WindowPick(std::span<const int> fieldCards, std::span<const int> saved, bool oneOpen,
                             engine::Random& random) {
    bool second = !selectedCards.empty();
    std::vector<int> seen;
    if (second) seen.push_back(Card::Number(selectedCards[0]));
    int count = static_cast<int>(saved.size());
    // The loops include both ends: 12 saved cards at depth 5 give start 6, so indices 11 down to 6
    // are searched.
    int start = oneOpen ? 0 : std::max(0, count - 1 - LevelEntry(normalAIList, level));
    std::optional<int> pairNumber;
    for (int i = count - 1; i >= start; --i) {
        int n = Card::Number(saved[i]);
        // On a second pick the first card's number is already in seen, so one remembered card of
        // that number is enough to make a pair.
        if (Listed(seen, n))
            pairNumber = n;
        else
            seen.push_back(n);
    }
    if (pairNumber)
        for (int i = count - 1; i >= start; --i)
            if (Card::Number(saved[i]) == *pairNumber && (!second || saved[i] != selectedCards[0]))
                return Take(saved[i], false);
    return RandomPick(fieldCards, random);
}

int MemoryGameAI::SelectCard(std::span<const int> fieldCards, std::span<const int> turnCards,
                             std::span<const int> saved, engine::Random& random) {
    // Two entries mean the previous turn's picks are complete, so this call begins a new turn.
    if (selectedCards.size() > 1) selectedCards.clear();
    bool second = !selectedCards.empty();
    if (!reverse) return WindowPick(fieldCards, saved, false, random);
    switch (LevelEntry(reverseAIList, level)) {
        case MemoryGameReversePattern::OneOpen: return WindowPick(fieldCards, saved, true, random);
        case MemoryGameReversePattern::HarfHit:
            if (second && !turnCards.empty() && random.range(0, 100) >= 50)
                if (auto card = PartnerOf(fieldCards, Card::Number(turnCards[0]), selectedCards[0]))
                    return Take(*card, false);
            return RandomPick(fieldCards, random);
        case MemoryGameReversePattern::ThreeHit:
            // The counter rises only when a partner card is found here; once it reaches 3, second
            // picks are random too.
            if (second && threeHitCounter < 3)
                if (auto card = PartnerOf(fieldCards, Card::Number(selectedCards[0]), selectedCards[0])) {
                    ++threeHitCounter;
                    return Take(*card, true);
                }
            return RandomPick(fieldCards, random);
    }
    return RandomPick(fieldCards, random);
}

}  // namespace CardGame
