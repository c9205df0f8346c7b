/*
 * Reads the card folder and draws the arcana, the tarot back and the playing cards into one
 * Drawing. The motif library is read first because every drawing step takes it, and a single
 * Faults list passes through all the reading and drawing. cardSources only lists the TOML files
 * and draws nothing.
 */
#include "cards/Deck.h"

#include <algorithm>

#include "cards/Playing.h"
#include "cards/Tarot.h"

namespace cards {

Drawing drawCards(const std::filesystem::path& folder) {
    Drawing out;
    Faults faults;
    Library library = readLibrary(folder / "motifs.toml", faults);

    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "arcana", error))
        if (entry.path().extension() == ".toml") files.push_back(entry.path());
    // When the folder cannot be opened the loop above has no entries, so every card is also
    // reported as absent below.
    if (error) faults.add(folder / "arcana", 0, "the folder of the arcana cannot be read: " + error.message());
    // A folder is listed in no set order. Sorting settles which of two files with the same number
    // is kept: the first by path.
    std::sort(files.begin(), files.end());
    std::vector<bool> seen(22, false);
    for (const auto& file : files) {
        auto arcanum = readArcanum(file, faults);
        if (!arcanum) continue;
        // The number is used as an index unchecked, so it has to lie in 0 to 21.
        if (seen[arcanum->number]) {
            faults.add(file, 0, "another file already holds card " + std::to_string(arcanum->number));
            continue;
        }
        seen[arcanum->number] = true;
        out.pictures.push_back(drawArcanum(*arcanum, library, faults));
    }
    // A file that gave no arcanum left its place unset, so its card is named here as well.
    for (int n = 0; n < 22; ++n)
        if (!seen[n]) faults.add(folder / "arcana", 0, "no file holds card " + std::to_string(n));
    // Done before the back and the playing cards are added, so those stay behind the arcana.
    std::sort(out.pictures.begin(), out.pictures.end(),
              [](const Picture& a, const Picture& b) { return a.name < b.name; });

    if (auto back = readDesign(folder / "tarot_back.toml", faults))
        out.pictures.push_back(drawTarotBack(*back, library, faults));

    for (Picture& p : drawPlayingCards(folder / "playing", library, faults)) out.pictures.push_back(std::move(p));
    // Copied last, since the drawing steps are handed the list too and can add to it.
    out.faults = faults.list();
    return out;
}

std::vector<std::filesystem::path> cardSources(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    std::error_code error;
    // An error ends the walk without a report, and the files found up to then are returned.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".toml") out.push_back(it->path());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace cards
