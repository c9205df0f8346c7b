#pragma once

#include <filesystem>
#include <vector>

#include "cards/Data.h"
#include "cards/Deck.h"
#include "cards/Tarot.h"

namespace cards {

// The 54 faces and the seven games' backs, from the data in `folder`.
std::vector<Picture> drawPlayingCards(const std::filesystem::path& folder, const Library& library, Faults& faults);

}  // namespace cards
