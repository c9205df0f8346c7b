#include "cards/Playing.h"

namespace cards {

std::vector<Picture> drawPlayingCards(const std::filesystem::path&, const Library&, Faults&) {
    return {};
}

}  // namespace cards
