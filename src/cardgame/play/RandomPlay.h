#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace CardGame {

// Where a game's cards lie: a named place (the deck, a hand, a pile) and the card numbers in it.
struct CardPlace {
    std::string place;
    std::vector<int> cards;
};

// What a game shows the random-play harness. A game's manager implements it beside ICardGameManager.
class IRandomPlayable {
public:
    virtual ~IRandomPlayable() = default;
    // The buttons and cards that the user may tap now and that a tap would reach; empty while the game plays
    // itself (banners, the opponent's turn, the result panel).
    virtual std::vector<engine::Object*> LegalTaps() = 0;
    // Every card of the game where it lies, the deck included.
    virtual std::vector<CardPlace> CardPlaces() = 0;
    // How many cards the game plays with: each of them must lie in exactly one place.
    virtual int CardsInPlay() = 0;
};

// A finger for the harness: taps an object as a user would (through the screen's hit test), taps a canvas point,
// and lets time pass. Each returns an error text, empty when it went well.
struct Finger {
    std::function<std::string(engine::Object&)> tap;
    std::function<std::string(double x, double y)> tapPoint;
    std::function<void(double seconds)> wait;
};

struct PlayReport {
    std::string error;  // empty when the set ended well
    int games = 0;
    int points = 0;  // what the unit paid the user
    std::vector<int> results;
    double seconds = 0;  // the time the set took on the table
};

// Plays the set on the card table to its end with random legal taps, checking after every step that each card
// lies in exactly one place, that the table never stands still (no card moves, no phase changes and no game
// begins for `kStallLimit` seconds), that the set ends within `timeLimit` seconds, and that the payout matches the
// results.
inline constexpr double kStallLimit = 600;
PlayReport PlaySet(engine::Engine& engine, const Finger& finger, std::mt19937& random, double timeLimit = 1800);

}  // namespace CardGame
