// build/portraits: draws the portraits of the content folder for looking at them, and writes their layers.
//
//   portraits [--content DIR] sheet OUT.png [--costume C] [--face F] [--men 0,4,9] [--crop full|bust|head]
//                                           [--sprite SD_Char_]   another kind of sprite, whole
//   portraits [--content DIR] faces OUT.png [--men 17,4] [--costume C]   every face, talking and blinking
//   portraits [--content DIR] icons OUT.png [--men 17,4]   the tiles, rings and busts of each man
//   portraits [--content DIR] sprite NAME OUT.png [--scale S]
//   portraits [--content DIR] part NAME OUT.svg
//   portraits [--content DIR] draw [DIR]      every part as an SVG file where the sprites look for it; with no DIR,
//                                             into the content folder itself, and the layers file with them
//   portraits [--content DIR] layers [DIR]    the layers files: portraits.layers.toml and sd/small.layers.toml
//   portraits render IN.svg OUT.png [--scale S] [--crop x,y,w,h]   one document as it stands
//   portraits [--content DIR] check           draws every part and reports what is wrong

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <vector>

#include "portraits/Catalogue.h"
#include "portraits/Preview.h"

namespace fs = std::filesystem;
using namespace portraits;

namespace {

constexpr int kThreads = 3;

// The command line taken apart: the first plain word is the command, later ones are its arguments,
// and "--crop head" is kept in `settings` as "crop" with the value "head". Values stay text until
// a command parses them.
struct Options {
    fs::path content = "content/art/portraits";
    std::string command;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> settings;

    std::string get(const std::string& key, const std::string& fallback) const {
        auto found = settings.find(key);
        return found == settings.end() ? fallback : found->second;
    }
};

// Without --men, takes each man known to the atelier who has `normal` set, by rising id. A given
// list is used as written, order and repeats included, so "17,4" puts 17 first; an item that is no
// number makes stoi throw.
std::vector<int> menOf(const Options& options, const Atelier& atelier) {
    std::vector<int> men;
    std::string list = options.get("men", "");
    if (list.empty()) {
        for (int id = 0; id < kMen; ++id)
            if (const Man* m = atelier.man(id); m && m->normal) men.push_back(id);
        return men;
    }
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');) men.push_back(std::stoi(item));
    return men;
}

// The normal mood goes unnamed in sprite names; another is followed by an underscore, as in
// "angry_".
std::string faceKey(const std::string& mood) {
    return mood == "normal" ? std::string() : mood + "_";
}

// Joins prefix, mood, id and suffix: with no matching costume, "angry", 4 and "_blink" give
// "Character_angry_4_blink", and the normal mood gives "Character_4_blink".
std::string spriteName(const Atelier& atelier, const std::string& costume, const std::string& mood, int id,
                       const std::string& suffix = {}) {
    const Costume* c = atelier.costume(costume, id);
    std::string prefix = c ? c->prefix : "Character_";
    return fmt::format("{}{}{}{}", prefix, faceKey(mood), id, suffix);
}

// "full" ignores the face; a word other than "full" or "head" gives the bust. For a face at (700,
// 580), "head" runs from (430, 250) and is 540 by 600 units.
Crop cropAround(Point face, const std::string& kind) {
    if (kind == "full") return {0, 0, 1400, 2560};
    if (kind == "head") return {face.x - 270, face.y - 330, 540, 600};
    return {face.x - 540, face.y - 430, 1080, 1480};
}

// True means no faults, and the commands turn that into their exit code.
bool report(const Faults& faults) {
    for (const std::string& fault : faults.list) std::cerr << fault << "\n";
    return faults.empty();
}

// Draws one cell a man in a grid. The layout is fixed first from a probe crop, then the cells are
// drawn in parallel and pasted into place.
int sheet(const Options& options, const Atelier& atelier, const Catalogue& catalogue) {
    std::string costume = options.get("costume", "normal"), mood = options.get("face", "normal");
    std::string cropKind = options.get("crop", "bust");
    std::vector<int> men = menOf(options, atelier);
    double cellWidth = std::stod(options.get("cell", cropKind == "head" ? "300" : "260"));
    // Another kind of sprite, whole: --sprite SD_Char_ draws the small figures.
    std::string prefix = options.get("sprite", "");
    // For the costumed sprites just the probe's size matters, since each man gets a crop around
    // his own face below; the point given here merely fills the call.
    Crop probe = cropAround({700, 580}, cropKind);
    if (!prefix.empty()) {
        // The first man's sprite sets the cell size and scale for all, so a larger sprite of
        // another man is cut at the cell's edge.
        const Sprite* first = catalogue.sprite(prefix + faceKey(mood) + std::to_string(men.empty() ? 0 : men[0]));
        if (first) probe = {0, 0, first->size.width, first->size.height};
    }
    // A head cell 300 wide has a scale of 300 / 540, about 0.56, and so a height of about 333.
    double scale = cellWidth / probe.width, cellHeight = probe.height * scale;
    // Fewer men than columns narrows the sheet to fit them.
    int columns = std::min<int>(static_cast<int>(men.size()), std::stoi(options.get("columns", "6")));
    // Rounds up, so 8 men in 6 columns take 13 / 6 = 2 rows.
    int rows = static_cast<int>((men.size() + columns - 1) / columns);
    // 10 pixels separate the columns and edge the sheet, and 40 under each cell leave room for the
    // number. Six columns of 260 make 6 * 270 + 10 = 1630 pixels.
    Raster raster(static_cast<int>(columns * (cellWidth + 10) + 10), static_cast<int>(rows * (cellHeight + 40) + 10));
    std::mutex lock;
    Faults faults;
    inParallel(men.size(), kThreads, [&](std::size_t i) {
        int id = men[i];
        std::string name =
            prefix.empty() ? spriteName(atelier, costume, mood, id) : prefix + faceKey(mood) + std::to_string(id);
        const Sprite* sprite = catalogue.sprite(name);
        // Each job gathers its own faults and draws in its own raster, so the slow part runs
        // without the lock.
        Faults mine;
        Raster cell(static_cast<int>(cellWidth), static_cast<int>(cellHeight), "#24285C");
        if (sprite) {
            Point face = atelier.faceInSprite(costume, id);
            drawSprite(cell, catalogue, *sprite, prefix.empty() ? cropAround(face, cropKind) : probe, 0, 0, scale,
                       mine);
        } else {
            // The man keeps his framed, numbered cell, left empty, and the missing sprite counts
            // as a fault.
            mine.add(fmt::format("no sprite {}", name));
        }
        // From here the job touches the shared raster and fault list, which one thread at a time
        // may do. Cells finish in any order, but their places come from the index, so the picture
        // is the same.
        std::lock_guard guard(lock);
        double x = 10 + (i % columns) * (cellWidth + 10), y = 10 + (i / columns) * (cellHeight + 40);
        raster.paste(cell, x, y);
        raster.frame(x, y, cellWidth, cellHeight, "#D9B45A", 1.5);
        raster.label(x + cellWidth / 2, y + cellHeight + 27, std::to_string(id), 22);
        for (auto& f : mine.list) faults.add(f);
    });
    // The picture is written with or without faults; they decide the exit code.
    raster.writePng(options.arguments.at(0));
    return report(faults) ? 0 : 1;
}

// Makes a grid with one row a man: a column for each mood, then the talking and blinking patches
// over the normal face.
int faces(const Options& options, const Atelier& atelier, const Catalogue& catalogue) {
    std::string costume = options.get("costume", "normal");
    std::vector<int> men = menOf(options, atelier);
    std::vector<std::pair<std::string, std::string>> columns;  // mood, patch suffix
    for (const std::string& mood : atelier.moodNames()) columns.push_back({mood, ""});
    columns.push_back({"normal", "_mouth"});
    columns.push_back({"normal", "_blink"});
    double cell = std::stod(options.get("cell", "220"));
    Crop probe = cropAround({700, 580}, "head");
    double scale = cell / probe.width, cellHeight = probe.height * scale;
    Raster raster(static_cast<int>(columns.size() * (cell + 8) + 8),
                  static_cast<int>(men.size() * (cellHeight + 34) + 8));
    std::mutex lock;
    Faults faults;
    // One index covers the whole grid: the quotient picks the man and the remainder the column.
    // With 7 columns, index 9 is the second man's third picture.
    inParallel(men.size() * columns.size(), kThreads, [&](std::size_t i) {
        int id = men[i / columns.size()];
        auto [mood, suffix] = columns[i % columns.size()];
        Faults mine;
        Raster image(static_cast<int>(cell), static_cast<int>(cellHeight), "#24285C");
        Point face = atelier.faceInSprite(costume, id);
        // The same crop and scale serve the base and its patch, so both must be laid out in the
        // same sprite units for the patch to land on the face.
        Crop crop = cropAround(face, "head");
        // A sprite that is not in the catalogue is passed over without a fault, so a man who lacks
        // a mood shows an empty cell.
        if (const Sprite* base = catalogue.sprite(spriteName(atelier, costume, mood, id)))
            drawSprite(image, catalogue, *base, crop, 0, 0, scale, mine);
        if (!suffix.empty())
            if (const Sprite* patch = catalogue.sprite(spriteName(atelier, costume, mood, id, suffix)))
                drawSprite(image, catalogue, *patch, crop, 0, 0, scale, mine);
        std::lock_guard guard(lock);
        double x = 8 + (i % columns.size()) * (cell + 8), y = 8 + (i / columns.size()) * (cellHeight + 34);
        raster.paste(image, x, y);
        raster.frame(x, y, cell, cellHeight, "#D9B45A", 1.2);
        raster.label(x + cell / 2, y + cellHeight + 24, fmt::format("{} {}{}", id, mood, suffix), 18);
        for (auto& f : mine.list) faults.add(f);
    });
    raster.writePng(options.arguments.at(0));
    return report(faults) ? 0 : 1;
}

// Each man's small pictures at their own size (the busts at half), one row a man.
int icons(const Options& options, const Atelier& atelier, const Catalogue& catalogue) {
    std::vector<int> men = menOf(options, atelier);
    // The number is the scale each kind is drawn at; the order here is the order across the row.
    const std::vector<std::pair<std::string, double>> kinds = {
        {"CharacterSelectIcon_", 1}, {"prof_char_icon_", 1}, {"change_icon_", 1},        {"game_sub_", 1},
        {"game_sub_reverse_", 1},    {"game_main_", 0.5},    {"game_main_reverse_", 0.5}};
    // Rows are a fixed 400 pixels apart whatever they hold, so a picture taller than that after
    // scaling would run into the next row.
    double rowHeight = 400, rowWidth = 8;
    for (const auto& [prefix, scale] : kinds) {
        // The width is measured on the first man. A kind he lacks adds nothing, and a wider row of
        // another man is cut at the right edge.
        const Sprite* s = catalogue.sprite(prefix + std::to_string(men.empty() ? 0 : men[0]));
        if (s) rowWidth += s->size.width * scale + 8;
    }
    Raster raster(static_cast<int>(rowWidth), static_cast<int>(men.size() * rowHeight + 8), "#3A3550");
    std::mutex lock;
    Faults faults;
    inParallel(men.size(), kThreads, [&](std::size_t i) {
        // x belongs to this job alone and moves on after each picture drawn; a missing kind leaves
        // no gap, as the next one takes its place.
        double x = 8, y = 8 + i * rowHeight;
        Faults mine;
        for (const auto& [prefix, scale] : kinds) {
            const Sprite* sprite = catalogue.sprite(prefix + std::to_string(men[i]));
            if (!sprite) continue;
            Raster image(static_cast<int>(sprite->size.width * scale), static_cast<int>(sprite->size.height * scale),
                         "#3A3550");
            drawSprite(image, catalogue, *sprite, {0, 0, sprite->size.width, sprite->size.height}, 0, 0, scale, mine);
            // This guard ends with each turn of the loop. The mutex is not recursive, so holding
            // it on to the guard after the loop would lock the thread against itself.
            std::lock_guard guard(lock);
            raster.paste(image, x, y);
            x += sprite->size.width * scale + 8;
        }
        std::lock_guard guard(lock);
        for (auto& f : mine.list) faults.add(f);
    });
    raster.writePng(options.arguments.at(0));
    return report(faults) ? 0 : 1;
}

// Draws the whole sprite, at half size unless told otherwise: 1400 by 2560 units become 700 by
// 1280 pixels. main checks beforehand that both arguments are there.
int oneSprite(const Options& options, const Catalogue& catalogue) {
    const Sprite* sprite = catalogue.sprite(options.arguments.at(0));
    if (!sprite) {
        std::cerr << "no sprite " << options.arguments.at(0) << "\n";
        return 1;
    }
    double scale = std::stod(options.get("scale", "0.5"));
    Raster raster(static_cast<int>(sprite->size.width * scale), static_cast<int>(sprite->size.height * scale),
                  "#24285C");
    Faults faults;
    drawSprite(raster, catalogue, *sprite, {0, 0, sprite->size.width, sprite->size.height}, 0, 0, scale, faults);
    raster.writePng(options.arguments.at(1));
    return report(faults) ? 0 : 1;
}

int onePart(const Options& options, const Catalogue& catalogue) {
    const Part* part = catalogue.part(options.arguments.at(0));
    if (!part) {
        std::cerr << "no part " << options.arguments.at(0) << "\n";
        return 1;
    }
    Faults faults;
    // The SVG is written even when drawing it raised faults, so the result can still be looked at.
    std::ofstream(options.arguments.at(1)) << part->draw(faults);
    return report(faults) ? 0 : 1;
}

// Serves both "draw" and "check". With `write` set, the first argument must be the target folder;
// main fills it in when the user gives none. Parts are drawn on several threads at once, so
// drawing one must not change anything another uses.
int drawAll(const Options& options, const Catalogue& catalogue, bool write) {
    std::mutex lock;
    Faults faults;
    fs::path out = write ? fs::path(options.arguments.at(0)) : fs::path();
    inParallel(catalogue.parts().size(), kThreads, [&](std::size_t i) {
        const Part& part = catalogue.parts()[i];
        Faults mine;
        std::string svg = part.draw(mine);
        if (write) {
            // A part's name may hold folders, which are made under `out` as needed; one that
            // already exists is no error.
            fs::create_directories((out / part.name).parent_path());
            std::ofstream(out / part.name) << svg;
        } else {
            // A tiny raster is enough to make librsvg read and render the document, and nothing of
            // it is kept. Since "draw" does not render, markup that the library rejects shows up
            // in "check".
            Raster probe(8, 8, "");
            std::string error;
            if (!probe.drawSvg(svg, 0, 0, 8, 8, error)) mine.add(fmt::format("{}: {}", part.name, error));
        }
        std::lock_guard guard(lock);
        for (auto& f : mine.list) faults.add(f);
    });
    std::cout << catalogue.parts().size() << " parts, " << catalogue.sprites().size() << " sprites\n";
    return report(faults) ? 0 : 1;
}

}  // namespace

// The layers files, only where they change, so that a bake sees nothing new when nothing is.
void writeLayers(const fs::path& folder, const Catalogue& catalogue) {
    // A file that does not exist reads as empty text, so it differs from any real content and gets
    // written. An equal file is not opened for writing and keeps its time stamp.
    auto write = [](const fs::path& file, const std::string& text) {
        std::ifstream in(file);
        std::stringstream kept;
        kept << in.rdbuf();
        if (kept.str() == text) return;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    };
    write(folder / "portraits.layers.toml", catalogue.layersFile());
    write(folder / "sd" / "small.layers.toml", catalogue.smallLayersFile());
}

// Renders an SVG file without the atelier or the catalogue. The crop is x, y, width and height in
// the document's units, and the raster is the crop's size times the scale.
int renderFile(const Options& options) {
    std::ifstream in(options.arguments.at(0));
    std::stringstream text;
    text << in.rdbuf();
    double scale = std::stod(options.get("scale", "1"));
    std::vector<double> crop;
    std::stringstream list(options.get("crop", ""));
    for (std::string item; std::getline(list, item, ',');) crop.push_back(std::stod(item));
    Raster probe(1, 1, "");
    std::string svg = text.str();
    // Takes the first match in the whole text, so the root element has to carry both width and
    // height. stod stops at the first character that is not part of a number, so "1400px" reads as
    // 1400; a missing attribute gives 0.
    auto number = [&](const std::string& key) {
        auto at = svg.find(key + "=\"");
        return at == std::string::npos ? 0.0 : std::stod(svg.substr(at + key.size() + 2));
    };
    double width = number("width"), height = number("height");
    // A crop without exactly four numbers counts as none, and the whole document is drawn.
    if (crop.size() != 4) crop = {0, 0, width, height};
    Raster raster(static_cast<int>(crop[2] * scale), static_cast<int>(crop[3] * scale), "#24285C");
    std::string error;
    // The negative offset brings the crop's corner to the raster's origin: a crop at (100, 200)
    // with scale 2 places the document at (-200, -400), and the raster's edges cut the rest.
    if (!raster.drawSvg(svg, -crop[0] * scale, -crop[1] * scale, width * scale, height * scale, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    raster.writePng(options.arguments.at(1));
    return 0;
}

// Reads the command line, loads the content and runs one command. The exit code is 0 for success,
// 1 for faults or something not found, and 2 for a wrong call.
int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option takes the next word as its value, whatever it is, and may stand before or
        // after the command. A dashed word at the very end has no value to take and is treated as
        // a plain word.
        if (a.starts_with("--") && i + 1 < argc) {
            if (a == "--content")
                options.content = argv[++i];
            else
                options.settings[a.substr(2)] = argv[++i];
        } else if (options.command.empty()) {
            options.command = a;
        } else {
            options.arguments.push_back(a);
        }
    }
    // Comes before the content is read, so a lone document can be rendered where there is no
    // content folder.
    if (options.command == "render") return options.arguments.size() >= 2 ? renderFile(options) : 2;
    Faults faults;
    std::optional<Atelier> atelier = Atelier::read(options.content, faults);
    // A single fault in reading the content stops the run here, before a command can draw from it.
    if (!report(faults) || !atelier) return 1;
    Catalogue catalogue(*atelier);
    // Asked after the command name matches, so it speaks for that command alone. When it fails, no
    // later name matches either, and control falls to the usage line and exit code 2.
    auto need = [&](std::size_t n) {
        if (options.arguments.size() >= n) return true;
        std::cerr << "portraits " << options.command << ": needs " << n << " arguments\n";
        return false;
    };
    if (options.command == "sheet" && need(1)) return sheet(options, *atelier, catalogue);
    if (options.command == "faces" && need(1)) return faces(options, *atelier, catalogue);
    if (options.command == "icons" && need(1)) return icons(options, *atelier, catalogue);
    if (options.command == "sprite" && need(2)) return oneSprite(options, catalogue);
    if (options.command == "part" && need(2)) return onePart(options, catalogue);
    if (options.command == "draw") {
        // Into the content folder itself, the layers file with them, unless another folder is given.
        if (options.arguments.empty()) {
            // drawAll takes its folder from the first argument. The layers files are written in
            // this case alone; "draw DIR" leaves them out.
            options.arguments.push_back(options.content.string());
            writeLayers(options.content, catalogue);
        }
        return drawAll(options, catalogue, true);
    }
    // Draws all parts as "draw" does but writes no files, so it can run at any time.
    if (options.command == "check") return drawAll(options, catalogue, false);
    if (options.command == "layers") {
        writeLayers(options.arguments.empty() ? options.content : fs::path(options.arguments[0]), catalogue);
        return 0;
    }
    std::cerr << "portraits: sheet, faces, sprite, part, draw, layers or check\n";
    return 2;
}
