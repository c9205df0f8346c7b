/*
 * Reads the suits, pip layouts, court motifs and backs from the data folder and draws the playing
 * cards as SVG pictures. drawPlayingCards reads the face book, draws faces 0 to 53 from it, then
 * reads the backs and draws those with the suits' pips added to their motifs. Each picture gets
 * its own canvas and a palette built up in layers, where later paints replace earlier ones. The
 * small helpers write markup straight to the canvas, while figures and the designs of the backs go
 * through drawShapes. Faults are gathered along the way, and pictures are still drawn from
 * whatever could be read.
 */
#include "cards/Playing.h"

#include <fmt/format.h>

#include "cards/Brushes.h"
#include "cards/Draw.h"

namespace cards {
namespace {

constexpr Point kMiddle{kPlayingWidth / 2, kPlayingHeight / 2};
// The order fixes which suit a card number means: number / 13 is the index here. drawFace also
// counts on hearts being first and spades last for the jokers.
constexpr const char* kSuitKeys[] = {"hearts", "diamonds", "clubs", "spades"};
constexpr const char* kIndexFamily = "Noto Serif CJK JP";
constexpr const char* kLatin = "EB Garamond";

// The card's outline, inset by `inset` with its corners rounded to match.
std::string cardOutline(double inset, double round) {
    // Insets and radii are chosen together: on the faces 1 + 28, 12 + 18 and 17 + 14 all come to
    // about 30, so the corners of the nested outlines share nearly the same centre.
    double x0 = inset, y0 = inset, x1 = kPlayingWidth - inset, y1 = kPlayingHeight - inset, r = round;
    return fmt::format(
        "M{0} {1}H{2}A{4} {4} 0 0 1 {3} {5}V{6}A{4} {4} 0 0 1 {2} {7}H{0}A{4} {4} 0 0 1 {8} {6}V{5}A{4} "
        "{4} 0 0 1 {0} {1}Z",
        numberText(x0 + r), numberText(y0), numberText(x1 - r), numberText(x1), numberText(r), numberText(y0 + r),
        numberText(y1 - r), numberText(y1), numberText(x0));
}

// An empty line paint leaves out the stroke width, which is why such calls pass 0. The extra text
// goes in as raw attributes.
void path(Canvas& canvas, std::string_view data, std::string_view fill, std::string_view line, double width,
          std::string_view extra = "") {
    canvas.add(fmt::format(R"(<path class="{}" d="{}"{}{}/>)", canvas.paintClasses(fill, line), data,
                           line.empty() ? "" : fmt::format(R"( stroke-width="{}")", numberText(width)),
                           extra.empty() ? "" : " " + std::string(extra)));
    canvas.add("\n");
}

// SVG works from right to left, so the content is scaled and turned about its own origin before it
// is moved to the point.
std::string place(Point at, double scale, double rotate = 0) {
    std::string t = fmt::format("translate({} {})", numberText(at.x), numberText(at.y));
    if (rotate != 0) t += fmt::format(" rotate({})", numberText(rotate));
    if (scale != 1) t += fmt::format(" scale({})", numberText(scale));
    return fmt::format(R"(transform="{}")", t);
}

// Draws `body`, then the same turned half round the card's middle.
template <typename Body>
void bothWaysUp(Canvas& canvas, Body&& body) {
    // The body runs twice and must write the same thing both times. On the second run a mark at
    // (62, 118) lands at (438, 582).
    body();
    canvas.open(fmt::format(R"x(transform="rotate(180 {} {})")x", numberText(kMiddle.x), numberText(kMiddle.y)));
    body();
    canvas.close();
}

// The pip's path is drawn around its own origin, so turning it upside down does not shift it. The
// default fill is the paint that suitPalette sets for the card.
void pip(Canvas& canvas, const Suit& suit, Point at, double scale, bool upsideDown, std::string_view fill = "suit") {
    canvas.open(place(at, scale, upsideDown ? 180 : 0));
    path(canvas, suit.pip, fill, "", 0);
    canvas.close();
}

// The suit's paints are set after the library's and so win over them. A library gradient cannot
// use the suit colours as stops, because its stops are fixed before they exist; a library alias to
// them does work.
Palette suitPalette(const Library& library, const Suit& suit) {
    Palette palette = Palette::house();
    applyPaints(palette, library.paints);
    palette.setColour("suit", suit.colour);
    palette.setColour("suit-shade", suit.shade);
    palette.setColour("suit-light", suit.light);
    palette.setColour("hair", suit.hair);
    palette.setColour("hair-shade", suit.hairShade);
    palette.setLinear("suit-cloth", {suit.colour, suit.shade});
    return palette;
}

// Ivory stock with a gold edge and a fine gold line inside it.
void drawFaceBody(Canvas& canvas) {
    path(canvas, cardOutline(1, 28), "ivory-face", "gold-dark", 2);
    path(canvas, cardOutline(12, 18), "none", "gold", 1.6);
    path(canvas, cardOutline(17, 14), "none", "gold", 0.8, R"(stroke-opacity=".6")");
}

// The rank and a small pip in the upper left corner and, turned, the lower right: large enough to read when the
// cards are fanned and only their corners show.
void drawCornerIndex(Canvas& canvas, const std::string& label, const Suit& suit) {
    bothWaysUp(canvas, [&] {
        // The two digits of the ten are squeezed to 74% width and set closer, to fit the column of
        // the single characters. The scale follows the translate, so the label stays centred on x
        // = 62, above its pip.
        bool ten = label == "10";
        canvas.add(fmt::format(
            R"x(<text class="{}" x="0" y="0" transform="translate(62 118) scale({} 1)" font-family="{}" font-size="96" font-weight="900" text-anchor="middle"{}>{}</text>)x",
            canvas.paintClasses("suit", ""), ten ? ".74" : "1", kIndexFamily, ten ? R"( letter-spacing="-6")" : "",
            label));
        canvas.add("\n");
        pip(canvas, suit, {62, 170}, 0.5, false);
    });
}

void drawPips(Canvas& canvas, const Suit& suit, const std::vector<Point>& places) {
    for (Point p : places) {
        // Places are offsets from the middle, in steps of 96 across and 198 down: (-1, -1) gives
        // (154, 152) and (1, 1) gives (346, 548).
        Point at{kMiddle.x + p.x * 96, kMiddle.y + p.y * 198};
        // Pips below the middle stand on their heads. The small margin keeps those on the middle
        // line upright.
        pip(canvas, suit, at, 0.74, p.y > 0.01);
    }
}

void drawAce(Canvas& canvas, const Suit& suit, bool spades) {
    canvas.open(R"(opacity=".55")");
    path(canvas, raysData(kMiddle, 120, 176, 64), "none", "gold", 1.2);
    canvas.close();
    // The ring is two half circles, starting 150 to the left of the middle, because an SVG arc
    // that ends where it starts draws nothing.
    path(canvas,
         fmt::format("M{} {}m-150 0a150 150 0 1 0 300 0a150 150 0 1 0 -300 0", numberText(kMiddle.x),
                     numberText(kMiddle.y)),
         "none", "gold", 3, R"(stroke-dasharray=".1 9")");
    if (spades) {
        // The wreath's radius of 132 lies within the dotted ring of 150, and the sparkles sit at
        // 176, where the rays end. They come before the pip, so it lies over them.
        path(canvas, wreathData(kMiddle, 132, 132, 30, 30), "leaf", "gold", 1.2);
        path(canvas, sparkleData({kMiddle.x, kMiddle.y - 176}, 16) + sparkleData({kMiddle.x, kMiddle.y + 176}, 16),
             "gold", "", 0);
    }
    // The scale of 1.9 for spades must match the one used for the lace below, whose paths are in
    // the pip's own coordinates.
    pip(canvas, suit, kMiddle, spades ? 1.9 : 2.1, false);
    if (spades) {
        // The ace of spades carries the maker's flourish: gold lace within its pip.
        canvas.open(place(kMiddle, 1.9));
        path(canvas, "M0 -36C-6 -24 -34 -8 -34 10C-34 22 -24 28 -14 26", "none", "gold-light", 1.2);
        path(canvas, "M0 -36C6 -24 34 -8 34 10C34 22 24 28 14 26", "none", "gold-light", 1.2);
        path(canvas, starData({0, 2}, 10, 4, 4), "gold-light", "", 0);
        canvas.close();
    }
}

// A court card is the upper half of its figure drawn twice, the second time turned half round. The
// figure's origin lies on the card's middle, so whatever the motif draws below its own y = 0 is
// cut away.
void drawCourt(Canvas& canvas, const Suit& suit, const std::string& figure, const FaceBook& book,
               const Library& library) {
    const double x0 = 110, y0 = 96, x1 = 390, y1 = 604;
    std::string panel = fmt::format("M{0} {1}H{2}V{3}H{0}Z", x0, y0, x1, y1);
    path(canvas, panel, "ivory", "", 0);
    PatternForm dots{.kind = "dots", .x = x0, .y = y0, .width = x1 - x0, .height = y1 - y0, .step = 22};
    drawPattern(canvas, dots, "suit-light", "", 0);
    DrawContext context{.own = &book.motifs, .shared = &library.motifs, .source = book.file.string()};
    // Defined once, in card coordinates, and used by both halves: inside the turned group the clip
    // turns too and covers the lower half of the panel.
    std::string half = canvas.defineClip(fmt::format("M{0} {1}H{2}V{3}H{0}Z", x0, y0, x1, kMiddle.y));
    bothWaysUp(canvas, [&] {
        canvas.open(fmt::format(R"x(clip-path="url(#{})")x", half));
        canvas.open(place(kMiddle, 1));
        drawShapes(canvas, {Shape{.form = MotifForm{.name = figure}}}, context);
        canvas.close();
        canvas.close();
        // Outside the clip group, in the panel's corner at (132, 120) and, turned, at (368, 580).
        pip(canvas, suit, {x0 + 22, y0 + 24}, 0.3, false);
    });
    // Covers the seam where the two halves meet. The trim comes last so that it frames the
    // figures' cut edges.
    path(canvas, fmt::format("M{} {}H{}", x0, kMiddle.y, x1), "none", "gold", 2);
    drawTrim(canvas, panel, 2);
}

void drawJoker(Canvas& canvas, const FaceBook& book, const Library& library) {
    const std::string letters = "JOKER";
    // The letters run down the left side at y = 74, 110, 146, 182 and 218, with the star below
    // them at 270. The column is repeated upside down; the figure is drawn once and has one way
    // up.
    bothWaysUp(canvas, [&] {
        for (std::size_t i = 0; i < letters.size(); ++i)
            canvas.add(fmt::format(
                R"(<text class="{}" x="50" y="{}" font-family="{}" font-size="36" font-weight="900" text-anchor="middle">{}</text>)",
                canvas.paintClasses("suit", ""), 74 + 36 * i, kIndexFamily, letters[i]));
        path(canvas, starData({50, 270}, 16, 7, 5), "foil", "", 0);
    });
    DrawContext context{.own = &book.motifs, .shared = &library.motifs, .source = book.file.string()};
    // Raised by 20 to leave room for the word at y = 600.
    canvas.open(place({kMiddle.x, kMiddle.y - 20}, 1.05));
    drawShapes(canvas, {Shape{.form = MotifForm{.name = "joker"}}}, context);
    canvas.close();
    // Letter spacing also follows the last letter, which would push the word left of centre by
    // half of its 10 units; the extra 5 makes up for that.
    canvas.add(fmt::format(
        R"(<text class="{}" x="{}" y="600" font-family="{}" font-size="44" letter-spacing="10" text-anchor="middle">JOKER</text>)",
        canvas.paintClasses("suit", ""), numberText(kMiddle.x + 5), kLatin));
    canvas.add("\n");
}

// A back's card: a dark field with gold trim and a lighter panel inside it, and small fans in the corners that
// the design's own shapes leave to it. All of it reads the same both ways up.
void drawBackBody(Canvas& canvas) {
    // The field and field-dark paints are not house colours: drawBack sets them before this runs.
    path(canvas, cardOutline(1, 28), "field-dark", "gold-dark", 2);
    drawTrim(canvas, cardOutline(11, 19), 3);
    path(canvas, cardOutline(24, 10), "field", "gold", 1.4);
    for (const char* flip :
         {"", "translate(500 0) scale(-1 1)", "translate(0 700) scale(1 -1)", "translate(500 700) scale(-1 -1)"}) {
        // The first corner needs no transform but still opens a group, so that the close below has
        // its match. The flips write out 500 and 700 and must agree with kPlayingWidth and
        // kPlayingHeight; they take the sparkle at (40, 40) to (460, 40), (40, 660) and (460,
        // 660).
        canvas.open(*flip ? fmt::format(R"(transform="{}")", flip) : "");
        path(canvas, "M24 70A46 46 0 0 0 70 24M24 54A30 30 0 0 0 54 24", "none", "gold", 1.4);
        path(canvas, "M24 24L60 60", "none", "gold", 1);
        path(canvas, sparkleData({40, 40}, 8), "gold-light", "", 0);
        canvas.close();
    }
}

}  // namespace

// Ranks run from 2 up to the ace within a suit, so card 0 is the two of hearts and card 12 its
// ace. Card 47 has 47 / 13 = 3 and 47 % 13 = 8, the ten of spades. Numbers from 52 are jokers.
std::string rankLabel(int number) {
    static const char* ranks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    if (number >= 52) return "JOKER";
    return ranks[number % 13];
}

std::string faceName(int number) {
    return fmt::format("game_trump_card_{}", number);
}

// A missing or wrong entry adds a fault and reading goes on, so the book that comes back may have
// gaps. The two files are read independently: one that fails to parse does not stop the other.
FaceBook readFaceBook(const std::filesystem::path& folder, Faults& faults) {
    FaceBook book;
    book.file = folder / "courts.toml";
    toml::table faces;
    std::filesystem::path facesFile = folder / "faces.toml";
    if (parseFile(facesFile, faces, faults)) {
        Reader reader(facesFile, faults);
        reader.onlyKeys(faces, {"suits", "layouts"}, "the faces");
        for (int i = 0; i < 4; ++i) {
            Suit& s = book.suits[i];
            s.key = kSuitKeys[i];
            const toml::table* t = faces["suits"][s.key].as_table();
            if (!t) {
                reader.fault(0, fmt::format("no [suits.{}]", s.key));
                continue;
            }
            reader.onlyKeys(*t, {"colour", "shade", "light", "hair", "hair-shade", "pip"},
                            fmt::format("suit {}", s.key));
            // Shades fall back to the colour they belong to, so a suit that gives one colour is
            // flat rather than unpainted.
            s.colour = (*t)["colour"].value_or(std::string("#000000"));
            s.shade = (*t)["shade"].value_or(s.colour);
            s.light = (*t)["light"].value_or(std::string("#FFFFFF"));
            s.hair = (*t)["hair"].value_or(std::string("#C8A060"));
            s.hairShade = (*t)["hair-shade"].value_or(s.hair);
            s.pip = (*t)["pip"].value_or(std::string());
            if (s.pip.empty()) reader.fault(int(t->source().begin.line), fmt::format("suit {} has no pip", s.key));
            // Makes the pip available to figures as a motif such as "pip-hearts". It is filled
            // with the card's suit paint, so on a spade card it takes the spades' colour,
            // whichever suit's shape it is.
            book.motifs["pip-" + s.key] = {Shape{.form = PathForm{s.pip}, .style = {.fill = "suit"}}};
        }
        for (int rank = 2; rank <= 10; ++rank) {
            const toml::array* places = faces["layouts"][std::to_string(rank)].as_array();
            std::vector<Point> points;
            if (places)
                for (const toml::node& n : *places)
                    if (const toml::array* xy = n.as_array(); xy && xy->size() == 2)
                        points.push_back({(*xy)[0].value_or(0.0), (*xy)[1].value_or(0.0)});
            // Entries that are not pairs were passed over above, so they show up here as a wrong
            // count. The layout is kept all the same, and the card shows the places that were
            // read.
            if (int(points.size()) != rank)
                reader.fault(0, fmt::format("the layout of {} needs {} places of [x, y]", rank, rank));
            book.layouts[rank] = points;
        }
    }
    toml::table courts;
    if (parseFile(book.file, courts, faults)) {
        Reader reader(book.file, faults);
        reader.onlyKeys(courts, {"motif"}, "the courts");
        // Comes after the pips, so a court motif of the same name replaces one of them.
        for (auto& [name, shapes] : reader.motifs(courts)) book.motifs[name] = std::move(shapes);
        for (const char* needed : {"jack", "queen", "king", "joker"})
            if (!book.motifs.count(needed)) reader.fault(0, fmt::format("no motif \"{}\"", needed));
    }
    return book;
}

// Fills motifs as a second result, replacing what it held once the file parses. An entry without a
// name is reported and skipped, since the picture takes its name from it.
std::vector<Back> readBacks(const std::filesystem::path& file, Faults& faults, Motifs& motifs) {
    std::vector<Back> backs;
    toml::table table;
    if (!parseFile(file, table, faults)) return backs;
    Reader reader(file, faults);
    reader.onlyKeys(table, {"back", "motif"}, "the backs");
    motifs = reader.motifs(table);
    const toml::array* list = table["back"].as_array();
    if (!list) {
        reader.fault(0, "no [[back]]");
        return backs;
    }
    for (const toml::node& node : *list) {
        const toml::table* t = node.as_table();
        if (!t) continue;
        reader.onlyKeys(*t, {"name", "game", "resource", "colours", "shapes"}, "a back");
        Back b;
        b.file = file;
        b.name = (*t)["name"].value_or(std::string());
        b.game = (*t)["game"].value_or(std::string());
        b.resource = (*t)["resource"].value_or(std::string());
        if (b.name.empty()) {
            reader.fault(int(t->source().begin.line), "a back needs its name");
            continue;
        }
        b.paints = reader.paints(*t);
        b.shapes = reader.shapesAt(*t, "shapes");
        backs.push_back(std::move(b));
    }
    return backs;
}

Picture drawFace(int number, const FaceBook& book, const Library& library, Faults& faults) {
    // Numbers run from 0 to 53. The two jokers lie beyond the four suits, so number / 13 would
    // give 4 for them, past the last suit.
    bool joker = number >= 52;
    // The red joker takes the hearts' paints, the black one the spades'.
    const Suit& suit = joker ? book.suits[number == 52 ? 0 : 3] : book.suits[number / 13];
    Canvas canvas(kPlayingWidth, kPlayingHeight, suitPalette(library, suit));
    drawFaceBody(canvas);
    std::string label = rankLabel(number);
    if (joker) {
        drawJoker(canvas, book, library);
    } else {
        // The letter ranks are dealt with before the layouts, so std::stoi sees nothing but "2" to
        // "10".
        drawCornerIndex(canvas, label, suit);
        if (label == "A")
            drawAce(canvas, suit, suit.key == "spades");
        else if (label == "J")
            drawCourt(canvas, suit, "jack", book, library);
        else if (label == "Q")
            drawCourt(canvas, suit, "queen", book, library);
        else if (label == "K")
            drawCourt(canvas, suit, "king", book, library);
        else if (auto l = book.layouts.find(std::stoi(label)); l != book.layouts.end())
            drawPips(canvas, suit, l->second);
    }
    // No file or line is passed because the shape writer has already put both at the front of its
    // messages.
    for (const std::string& f : canvas.faults()) faults.add({}, 0, f);
    return {.name = faceName(number),
            .bundle = "CardGame",
            .width = kPlayingWidth,
            .height = kPlayingHeight,
            .svg = canvas.document()};
}

Picture drawBack(const Back& back, const Motifs& motifs, const Library& library, Faults& faults) {
    Palette palette = Palette::house();
    // The order is the rule here: field colours and the even foil replace what the library may
    // have set, and the back's own paints come last so that a design can still change any of them.
    applyPaints(palette, library.paints);
    palette.setColour("field", "#1D2766");
    palette.setColour("field-dark", "#0E1238");
    palette.lightFoilFromTheMiddle();
    applyPaints(palette, back.paints);
    Canvas canvas(kPlayingWidth, kPlayingHeight, palette);
    drawBackBody(canvas);
    // With the centre set, a shape's mirror and turn work about the middle of the card, and a
    // design given for one half can fill the other.
    DrawContext context{.own = &motifs, .shared = &library.motifs, .centre = kMiddle, .source = back.file.string()};
    drawShapes(canvas, back.shapes, context);
    for (const std::string& f : canvas.faults()) faults.add({}, 0, f);
    return {.name = back.name,
            .bundle = "CardGame",
            .resource = back.resource,
            .width = kPlayingWidth,
            .height = kPlayingHeight,
            .svg = canvas.document()};
}

std::vector<Picture> drawPlayingCards(const std::filesystem::path& folder, const Library& library, Faults& faults) {
    std::vector<Picture> out;
    FaceBook book = readFaceBook(folder, faults);
    for (int n = 0; n < 54; ++n) out.push_back(drawFace(n, book, library, faults));
    Motifs motifs;
    std::vector<Back> backs = readBacks(folder / "backs.toml", faults, motifs);
    // Must follow readBacks, which replaces the whole of motifs. The pips are copied, and their
    // suit paint is not set by drawBack, so a design that places one relies on a recolour or on a
    // paint of that name from the data.
    for (auto& [name, shapes] : book.motifs)
        if (name.rfind("pip-", 0) == 0) motifs[name] = shapes;
    // A wrong number is reported, but the backs that were read are still drawn, after the faces
    // and in file order.
    if (backs.size() != 7)
        faults.add(folder / "backs.toml", 0,
                   fmt::format("{} backs, not one for each of the seven games", backs.size()));
    for (const Back& b : backs) out.push_back(drawBack(b, motifs, library, faults));
    return out;
}

}  // namespace cards
