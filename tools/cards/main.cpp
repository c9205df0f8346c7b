// Draws the cards from their data: SVG files for the baker, and contact sheets to look at.
//
//   cards [--data content/art/cards] [--out DIR] [--sheets DIR] [--only TEXT] [--scale K]
//
// --out writes every picture as DIR/<name>.svg; --sheets writes tarot.png and playing.png of all cards, and one
// PNG for each picture whose name holds the --only text. The data's faults go to standard error, and make the
// exit status 1.

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "cards/Deck.h"
#include "cards/Raster.h"

namespace {

struct Options {
    std::filesystem::path data = "content/art/cards";
    std::filesystem::path out;
    std::filesystem::path sheets;
    std::string only;
    double scale = 0.5;
};

bool writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream stream(file, std::ios::binary);
    stream << text;
    return bool(stream);
}

bool writeSheetOf(const std::vector<const cards::Picture*>& pictures, double scale, int columns,
                  const std::filesystem::path& file) {
    std::vector<cards::Image> images;
    for (const cards::Picture* p : pictures) {
        auto image = cards::rasterise(p->svg, int(std::lround(p->width * scale)), int(std::lround(p->height * scale)));
        if (!image) {
            fmt::print(stderr, "{} cannot be drawn\n", p->name);
            return false;
        }
        images.push_back(std::move(*image));
    }
    return images.empty() || cards::writeSheet(images, columns, file);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                fmt::print(stderr, "{} needs a value\n", arg);
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--data")
            options.data = value();
        else if (arg == "--out")
            options.out = value();
        else if (arg == "--sheets")
            options.sheets = value();
        else if (arg == "--only")
            options.only = value();
        else if (arg == "--scale")
            options.scale = std::stod(value());
        else {
            fmt::print(stderr, "usage: cards [--data DIR] [--out DIR] [--sheets DIR] [--only TEXT] [--scale K]\n");
            return 2;
        }
    }

    cards::Drawing drawing = cards::drawCards(options.data);
    for (const std::string& f : drawing.faults) fmt::print(stderr, "{}\n", f);

    bool ok = true;
    if (!options.out.empty()) {
        std::filesystem::create_directories(options.out);
        for (const cards::Picture& p : drawing.pictures) ok = writeText(options.out / (p.name + ".svg"), p.svg) && ok;
    }
    if (!options.sheets.empty()) {
        std::filesystem::create_directories(options.sheets);
        std::vector<const cards::Picture*> tarot, playing, chosen;
        for (const cards::Picture& p : drawing.pictures) {
            (p.bundle == "FortuneCard" ? tarot : playing).push_back(&p);
            if (!options.only.empty() && p.name.find(options.only) != std::string::npos) chosen.push_back(&p);
        }
        ok = writeSheetOf(tarot, options.scale, 6, options.sheets / "tarot.png") && ok;
        ok = writeSheetOf(playing, options.scale * 0.8, 9, options.sheets / "playing.png") && ok;
        for (const cards::Picture* p : chosen)
            ok = writeSheetOf({p}, 1.0, 1, options.sheets / (p->name + ".png")) && ok;
    }
    fmt::print("{} pictures, {} faults\n", drawing.pictures.size(), drawing.faults.size());
    return ok && drawing.faults.empty() ? 0 : 1;
}
