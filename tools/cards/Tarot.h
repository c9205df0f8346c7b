#pragma once

#include <filesystem>
#include <string>

#include "cards/Data.h"
#include "cards/Deck.h"
#include "cards/Shape.h"

namespace cards {

// One card of the major arcana: its number and name, and its scene in the window from the back to the front —
// the sky with its rays, the emblem, and the far, middle and near planes of the land.
struct Arcanum {
    int number = 0;
    std::string name;
    std::filesystem::path file;
    std::vector<PaintEntry> paints;
    Motifs motifs;
    Shapes sky, emblem, far, middle, near;
};

// Shapes on a card of their own: the tarot back and the playing cards' backs.
struct Design {
    std::filesystem::path file;
    std::vector<PaintEntry> paints;
    Motifs motifs;
    Shapes shapes;
};

// Motifs and paints that every card may use.
struct Library {
    Motifs motifs;
    std::vector<PaintEntry> paints;
};

Library readLibrary(const std::filesystem::path& file, Faults& faults);
std::optional<Arcanum> readArcanum(const std::filesystem::path& file, Faults& faults);
std::optional<Design> readDesign(const std::filesystem::path& file, Faults& faults);

// The sprite name of a card by its number, 0 to 21: "card_00" to "card_21".
std::string arcanumName(int number);

Picture drawArcanum(const Arcanum& arcanum, const Library& library, Faults& faults);
Picture drawTarotBack(const Design& back, const Library& library, Faults& faults);

// Parses a file into `table`, noting a fault when it cannot.
bool parseFile(const std::filesystem::path& file, toml::table& table, Faults& faults);

}  // namespace cards
