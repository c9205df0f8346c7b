#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cards/Data.h"
#include "cards/Deck.h"
#include "cards/Tarot.h"

namespace cards {

// A playing card is 500 by 700.
inline constexpr double kPlayingWidth = 500;
inline constexpr double kPlayingHeight = 700;

// A suit: its paints and its pip, drawn about its middle and 100 high.
struct Suit {
    std::string key;  // "hearts", "diamonds", "clubs", "spades"
    std::string colour, shade, light, hair, hairShade;
    std::string pip;
};

// Everything the faces are drawn from: the suits in the deck's order, where the pips of each number lie, and
// the court figures and jokers (with a pip motif of each suit, "pip-hearts" and so on).
struct FaceBook {
    std::array<Suit, 4> suits;
    std::map<int, std::vector<Point>> layouts;  // number 2 to 10 to pip places, each coordinate -1 to 1
    Motifs motifs;
    std::filesystem::path file;
};

// One game's card back.
struct Back {
    std::string name;  // its sprite name
    std::string game;
    std::string resource;  // the built-in resource the app also reads it from, or empty
    std::vector<PaintEntry> paints;
    Shapes shapes;
    std::filesystem::path file;
};

// The rank a card number shows, 0 to 53: "2" to "10", "J", "Q", "K", "A", and "JOKER" for 52 and 53.
std::string rankLabel(int number);
// The sprite name of a face: "game_trump_card_0" to "game_trump_card_53".
std::string faceName(int number);

FaceBook readFaceBook(const std::filesystem::path& folder, Faults& faults);
std::vector<Back> readBacks(const std::filesystem::path& file, Faults& faults, Motifs& motifs);

Picture drawFace(int number, const FaceBook& book, const Library& library, Faults& faults);
Picture drawBack(const Back& back, const Motifs& motifs, const Library& library, Faults& faults);

// The 54 faces and the seven games' backs, from the data in `folder`.
std::vector<Picture> drawPlayingCards(const std::filesystem::path& folder, const Library& library, Faults& faults);

}  // namespace cards
