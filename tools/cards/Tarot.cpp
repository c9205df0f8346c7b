/*
 * Reads card files in TOML into plain structs and draws each struct as a Picture holding SVG text.
 * Faults met in reading go straight to the caller's Faults, while those met in drawing collect on
 * the Canvas and are handed over at the end. A palette is built up in layers, from the house
 * paints through the library's to the card's own, before the Canvas takes it.
 */
#include "cards/Tarot.h"

#include <fmt/format.h>

#include "cards/Draw.h"
#include "cards/TarotFrame.h"

namespace cards {
namespace {

void reportCanvas(const Canvas& canvas, Faults& faults) {
    for (const std::string& f : canvas.faults()) faults.add({}, 0, f);
}

}  // namespace

// When parsing throws, the assignment never happens and the table stays as it was.
bool parseFile(const std::filesystem::path& file, toml::table& table, Faults& faults) {
    try {
        table = toml::parse_file(file.string());
        return true;
    } catch (const toml::parse_error& e) {
        faults.add(file, int(e.source().begin.line), std::string(e.description()));
        return false;
    }
}

// A file that cannot be parsed gives an empty library and a fault, so the caller can carry on and
// report more.
Library readLibrary(const std::filesystem::path& file, Faults& faults) {
    Library library;
    toml::table table;
    if (!parseFile(file, table, faults)) return library;
    Reader reader(file, faults);
    library.motifs = reader.motifs(table);
    library.paints = reader.paints(table);
    return library;
}

std::optional<Arcanum> readArcanum(const std::filesystem::path& file, Faults& faults) {
    toml::table table;
    if (!parseFile(file, table, faults)) return std::nullopt;
    Reader reader(file, faults);
    reader.onlyKeys(table, {"number", "name", "colours", "motif", "sky", "emblem", "far", "middle", "near"}, "a card");
    Arcanum a;
    a.file = file;
    auto number = table["number"].value<int64_t>();
    auto name = table["name"].value<std::string>();
    // The presence of the number is tested before its value is read, and the range makes the later
    // narrowing to int lossless. Card 0 is valid, so a missing number cannot be told by its value.
    if (!number || *number < 0 || *number > 21 || !name) {
        reader.fault(0, "a card needs its number (0 to 21) and its name");
        return std::nullopt;
    }
    a.number = int(*number);
    a.name = *name;
    a.paints = reader.paints(table);
    a.motifs = reader.motifs(table);
    a.sky = reader.shapesAt(table, "sky");
    a.emblem = reader.shapesAt(table, "emblem");
    a.far = reader.shapesAt(table, "far");
    a.middle = reader.shapesAt(table, "middle");
    a.near = reader.shapesAt(table, "near");
    return a;
}

std::optional<Design> readDesign(const std::filesystem::path& file, Faults& faults) {
    toml::table table;
    if (!parseFile(file, table, faults)) return std::nullopt;
    Reader reader(file, faults);
    reader.onlyKeys(table, {"colours", "motif", "shapes"}, "a design");
    Design d;
    d.file = file;
    d.paints = reader.paints(table);
    d.motifs = reader.motifs(table);
    d.shapes = reader.shapesAt(table, "shapes");
    return d;
}

std::string arcanumName(int number) {
    // Padded to two digits, so 7 gives "card_07".
    return fmt::format("card_{:02}", number);
}

Picture drawArcanum(const Arcanum& a, const Library& library, Faults& faults) {
    Palette palette = Palette::house();
    // Canvas takes its palette by value, so all paints must be applied before it is constructed; a
    // later change to this palette would not reach the drawing.
    applyPaints(palette, library.paints);
    applyPaints(palette, a.paints);
    Canvas canvas(kTarotWidth, kTarotHeight, palette);
    DrawContext context{.own = &a.motifs,
                        .shared = &library.motifs,
                        .centre = {kTarotWidth / 2, kTarotHeight / 2},
                        .source = a.file.string()};
    drawTarotBody(canvas);
    drawCornerFans(canvas);
    // The planes go from back to front, since in SVG what is written later covers what came
    // before. They are drawn inside the arch's clip, so a scene may run past the window without
    // spilling onto the frame.
    drawArch(canvas, [&](Canvas& c) {
        for (const Shapes* plane : {&a.sky, &a.emblem, &a.far, &a.middle, &a.near}) drawShapes(c, *plane, context);
    });
    drawNumeral(canvas, romanNumeral(a.number));
    drawNameBand(canvas, a.name);
    reportCanvas(canvas, faults);

    std::string name = arcanumName(a.number);
    std::string upper = name;
    // The same picture also answers to a capitalised name, "Card_07" beside "card_07"; this relies
    // on arcanumName starting with a lower-case c.
    upper[0] = 'C';
    return {.name = name,
            .aliases = {upper},
            .bundle = "FortuneCard",
            .width = kTarotWidth,
            .height = kTarotHeight,
            .svg = canvas.document()};
}

Picture drawTarotBack(const Design& back, const Library& library, Faults& faults) {
    Palette palette = Palette::house();
    applyPaints(palette, library.paints);
    // Done once the library's paints are in and before the design's own are applied.
    palette.lightFoilFromTheMiddle();
    applyPaints(palette, back.paints);
    Canvas canvas(kTarotWidth, kTarotHeight, palette);
    DrawContext context{.own = &back.motifs,
                        .shared = &library.motifs,
                        .centre = {kTarotWidth / 2, kTarotHeight / 2},
                        .source = back.file.string()};
    // The back has no arch, numeral or name band: its shapes lie straight on the body, with no
    // window to clip them.
    drawTarotBody(canvas);
    drawShapes(canvas, back.shapes, context);
    reportCanvas(canvas, faults);
    return {.name = "Card_back",
            .bundle = "FortuneCard",
            .width = kTarotWidth,
            .height = kTarotHeight,
            .svg = canvas.document()};
}

}  // namespace cards
