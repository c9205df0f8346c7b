#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cards {

// One finished picture, as an SVG document.
struct Picture {
    std::string name;                  // the sprite name the app looks it up by
    std::vector<std::string> aliases;  // other names the app asks for the same picture by
    std::string bundle;                // where the app looks for it
    std::string resource;              // a built-in resource path it is also read from, or empty
    double width = 0;
    double height = 0;
    std::string svg;
};

struct Drawing {
    std::vector<Picture> pictures;
    std::vector<std::string> faults;  // each names its data file and line; a picture with faults is still drawn
};

// Reads the card data in `folder` and draws every card: the 22 tarot cards and their back, the 54 playing cards
// and the back of each of the seven games.
Drawing drawCards(const std::filesystem::path& folder);

// Every data file the drawing reads from `folder`, sorted: a change to any of them may change any card.
std::vector<std::filesystem::path> cardSources(const std::filesystem::path& folder);

}  // namespace cards
