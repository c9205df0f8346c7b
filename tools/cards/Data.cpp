/*
 * Turns parsed TOML into shapes, motifs and colours, noting what it cannot take in a Faults list
 * instead of stopping. motifs() and shapesAt() both go through shapes(), which hands each table to
 * shape(), so one set of rules covers every list. shape() finds the kind first, then reads that
 * kind's values, then style and placement, and checks for unknown keys last. The Faults object
 * belongs to the caller and must outlive the Reader, which holds a reference to it.
 */
#include "cards/Data.h"

#include <fmt/format.h>

#include <initializer_list>

namespace cards {
namespace {

int lineOf(const toml::node& node) {
    return int(node.source().begin.line);
}

// The kinds of shape, each named by the key that holds its main values.
constexpr std::string_view kKinds[] = {"path",    "taper", "circle",  "ellipse", "rect", "star",
                                       "sparkle", "facet", "rosette", "wreath",  "rays", "glow",
                                       "dust",    "waves", "pattern", "text",    "motif"};

// Keys a shape may carry besides its kind's own.
constexpr std::string_view kCommonKeys[] = {"fill",         "line", "width", "opacity", "fill-opacity",
                                            "line-opacity", "dash", "at",    "scale",   "rotate",
                                            "mirror",       "turn", "ring",  "clip"};

}  // namespace

// A line of 0 or less marks a fault of the file as a whole, giving "a.toml: message" instead of
// "a.toml:12: message".
void Faults::add(const std::filesystem::path& file, int line, std::string message) {
    _list.push_back(line > 0 ? fmt::format("{}:{}: {}", file.string(), line, message)
                             : fmt::format("{}: {}", file.string(), message));
}

// Keeps the order of the list. An entry that cannot be used is left out and the rest still load.
Shapes Reader::shapes(const toml::array& list) {
    Shapes out;
    for (const toml::node& node : list) {
        const toml::table* table = node.as_table();
        if (!table) {
            fault(lineOf(node), "a shape is a table such as { path = \"M0 0L10 10\" }");
            continue;
        }
        // shape() has already noted the reason when it returns nothing, so no second fault is
        // added here.
        if (auto s = shape(*table)) out.push_back(std::move(*s));
    }
    return out;
}

Shapes Reader::shapesAt(const toml::table& table, std::string_view key) {
    const toml::node* node = table.get(key);
    if (!node) return {};
    if (const toml::array* list = node->as_array()) return shapes(*list);
    // Unlike an absent key, a key that holds something other than a list is a mistake worth
    // noting.
    fault(lineOf(*node), fmt::format("\"{}\" is a list of shapes", key));
    return {};
}

// A file without motif tables is no fault and gives an empty result. A motif that has its list is
// kept even when some shapes in it were dropped.
Motifs Reader::motifs(const toml::table& table) {
    Motifs out;
    const toml::table* all = table["motif"].as_table();
    if (!all) return out;
    for (auto&& [name, node] : *all) {
        const toml::table* motif = node.as_table();
        const toml::array* list = motif ? (*motif)["shapes"].as_array() : nullptr;
        if (!list) {
            fault(lineOf(node), fmt::format("motif \"{}\" needs a list of shapes", name.str()));
            continue;
        }
        onlyKeys(*motif, {"shapes"}, fmt::format("motif \"{}\"", name.str()));
        out[std::string(name.str())] = shapes(*list);
    }
    return out;
}

// A colour has three forms: a text is a single stop, a list gives several, and a table holds
// either glow or stops. All of them fill the same entry, so one check for empty stops at the end
// catches every form that gave nothing.
std::vector<PaintEntry> Reader::paints(const toml::table& table) {
    std::vector<PaintEntry> out;
    const toml::table* colours = table["colours"].as_table();
    if (!colours) return out;
    for (auto&& [name, node] : *colours) {
        PaintEntry entry{.name = std::string(name.str())};
        if (auto text = node.value<std::string>()) {
            entry.stops.push_back(*text);
        } else if (const toml::array* stops = node.as_array()) {
            for (const toml::node& s : *stops)
                if (auto t = s.value<std::string>()) entry.stops.push_back(*t);
        } else if (const toml::table* t = node.as_table()) {
            // glow is looked for first, so a table with both keys becomes a glow and its stops are
            // not read.
            if (auto glow = (*t)["glow"].value<std::string>()) {
                entry.glow = true;
                entry.stops.push_back(*glow);
                entry.strength = (*t)["strength"].value_or(0.7);
            } else if (const toml::array* stops = (*t)["stops"].as_array()) {
                for (const toml::node& s : *stops)
                    if (auto v = s.value<std::string>()) entry.stops.push_back(*v);
                entry.direction = (*t)["direction"].value_or(std::string("0 0 0 1"));
            }
        }
        if (entry.stops.empty()) {
            // fmt prints each doubled brace as a single one.
            fault(lineOf(node),
                  fmt::format("colour \"{}\" is \"#rrggbb\", a list of stops or {{ glow = … }}", entry.name));
            continue;
        }
        out.push_back(std::move(entry));
    }
    return out;
}

// Only notes the strange keys; the table is left as it is and the caller goes on reading it.
void Reader::onlyKeys(const toml::table& table, std::initializer_list<std::string_view> known, std::string_view where) {
    for (auto&& [key, node] : table) {
        bool ok = false;
        for (std::string_view k : known) ok = ok || key.str() == k;
        if (!ok) fault(lineOf(node), fmt::format("{} has no key \"{}\"", where, key.str()));
    }
}

// Gives nothing when the kind is missing or doubled, or when one of its main values is wrong. A
// slip in "at", "scale" or a key's name is noted, but the shape is kept.
std::optional<Shape> Reader::shape(const toml::table& table) {
    int line = lineOf(table);
    std::string_view kind;
    // Runs on after the first match so that a second kind is found: a table with both path and
    // circle is refused, with both named.
    for (std::string_view k : kKinds) {
        if (!table.contains(k)) continue;
        if (!kind.empty()) {
            fault(line, fmt::format("a shape has one kind, not both \"{}\" and \"{}\"", kind, k));
            return std::nullopt;
        }
        kind = k;
    }
    if (kind.empty()) {
        fault(line,
              "a shape needs one of path, taper, circle, ellipse, rect, star, sparkle, facet, rays, glow, "
              "dust, waves, pattern, text or motif");
        return std::nullopt;
    }

    // numbers() and text() clear this and carry on with filler values, so that one run can note
    // several faults in a shape before it is dropped.
    bool ok = true;
    // The numbers of a list, which must have one of the given lengths.
    auto numbers = [&](std::string_view key, std::initializer_list<std::size_t> sizes) {
        std::vector<double> v;
        const toml::array* list = table[key].as_array();
        if (list)
            for (const toml::node& n : *list)
                if (auto d = n.value<double>()) v.push_back(*d);
        bool sized = false;
        // Both lengths must match, because v holds only the entries that were numbers. For a size
        // of 3, [1, "a", 2, 3] leaves three numbers in v, but the list has four entries and is
        // refused.
        for (std::size_t s : sizes) sized = sized || (list && v.size() == s && list->size() == s);
        if (!sized) {
            std::string lengths;
            for (std::size_t s : sizes) lengths += (lengths.empty() ? "" : " or ") + std::to_string(s);
            fault(line, fmt::format("\"{}\" is a list of {} numbers", key, lengths));
            ok = false;
            v.assign(8, 0);  // the shape is dropped; this only keeps the reads below in bounds
        }
        return v;
    };
    // A main text has no fallback, so a missing one costs the whole shape.
    auto text = [&](std::string_view key) {
        auto t = table[key].value<std::string>();
        if (!t) {
            fault(line, fmt::format("\"{}\" is a text", key));
            ok = false;
        }
        return t.value_or("");
    };
    // An absent key, or one whose value is not a number, gives the fallback without a fault.
    auto number = [&](std::string_view key, double fallback) { return table[key].value_or(fallback); };

    Shape s;
    s.line = line;
    // The extra keys of the kind that was found, for the check at the end. A key that a branch
    // reads must be listed here too, or it is reported as unknown. The views point at literals, so
    // they stay valid.
    std::vector<std::string_view> own;
    if (kind == "path") {
        s.form = PathForm{text("path")};
    } else if (kind == "taper") {
        TaperForm f{.data = text("taper")};
        f.width = number("breadth", 6);
        f.profile = {number("peak", 0.5), number("root", 0), number("tip", 0)};
        s.form = f;
        own = {"breadth", "peak", "root", "tip"};
    } else if (kind == "circle") {
        auto v = numbers("circle", {3});
        s.form = CircleForm{{v[0], v[1]}, v[2]};
    } else if (kind == "ellipse") {
        auto v = numbers("ellipse", {4});
        s.form = EllipseForm{{v[0], v[1]}, v[2], v[3]};
    } else if (kind == "rect") {
        auto v = numbers("rect", {4});
        s.form = RectForm{v[0], v[1], v[2], v[3], number("round", 0)};
        own = {"round"};
    } else if (kind == "star") {
        auto v = numbers("star", {5});
        // Counts sit in the same list as the measures and are read as doubles; int() cuts off any
        // fraction, so 5.9 gives 5.
        s.form = StarForm{{v[0], v[1]}, v[2], v[3], int(v[4]), number("spin", 0)};
        own = {"spin"};
    } else if (kind == "sparkle") {
        auto v = numbers("sparkle", {3});
        s.form = SparkleForm{{v[0], v[1]}, v[2]};
    } else if (kind == "facet") {
        auto v = numbers("facet", {3});
        s.form = FacetForm{{v[0], v[1]}, v[2], number("ratio", 0.66)};
        own = {"ratio"};
    } else if (kind == "rosette") {
        auto v = numbers("rosette", {4});
        s.form = RosetteForm{{v[0], v[1]}, v[2], int(v[3]), number("inner", 0.45), number("spin", 0)};
        own = {"inner", "spin"};
    } else if (kind == "wreath") {
        auto v = numbers("wreath", {5});
        s.form = WreathForm{{v[0], v[1]}, v[2], v[3], int(v[4]), number("leaf", 24)};
        own = {"leaf"};
    } else if (kind == "rays") {
        auto v = numbers("rays", {5});
        s.form = RaysForm{{v[0], v[1]}, v[2], v[3], int(v[4])};
    } else if (kind == "glow") {
        auto v = numbers("glow", {3});
        s.form = GlowForm{{v[0], v[1]}, v[2]};
    } else if (kind == "dust") {
        auto v = numbers("dust", {5});
        s.form = DustForm{v[0], v[1], v[2], v[3], int(v[4]), int(number("seed", 1))};
        own = {"seed"};
    } else if (kind == "waves") {
        auto v = numbers("waves", {4});
        s.form =
            WavesForm{v[0], v[1], v[2], int(v[3]), number("gap", 20), number("amplitude", 6), number("period", 40)};
        own = {"gap", "amplitude", "period"};
    } else if (kind == "pattern") {
        // The key "pattern" holds the ornament's name, so the rectangle needs a key of its own.
        // "area" is required, although it is listed with the extra keys below.
        auto v = numbers("area", {4});
        s.form = PatternForm{text("pattern"), v[0], v[1], v[2], v[3], number("step", 40)};
        own = {"area", "step"};
    } else if (kind == "text") {
        TextForm f{.text = text("text")};
        f.size = number("size", 40);
        f.spacing = number("spacing", 0);
        f.font = table["font"].value_or(std::string("latin"));
        f.weight = int(number("weight", 400));
        f.anchor = table["anchor"].value_or(std::string("middle"));
        s.form = f;
        own = {"size", "spacing", "font", "weight", "anchor"};
    } else if (kind == "motif") {
        MotifForm f{.name = text("motif")};
        if (const toml::table* map = table["recolour"].as_table())
            for (auto&& [from, to] : *map)
                if (auto t = to.value<std::string>()) f.recolour[std::string(from.str())] = *t;
        s.form = f;
        own = {"recolour"};
    }
    // From here on the form holds real values only; filler from a failed read must not get past
    // this line.
    if (!ok) return std::nullopt;

    // Style.
    if (auto v = table["fill"].value<std::string>()) s.style.fill = *v;
    // Set only when the key is there, as with fill and width, so that otherwise the style keeps
    // its own default.
    if (auto v = table["line"].value<std::string>()) s.style.line = *v;
    if (auto v = table["width"].value<double>()) s.style.width = *v;
    s.style.opacity = number("opacity", 1);
    s.style.fillOpacity = number("fill-opacity", 1);
    s.style.lineOpacity = number("line-opacity", 1);
    s.style.dash = table["dash"].value_or(std::string());

    // Placement.
    if (const toml::node* at = table.get("at")) {
        const toml::array* list = at->as_array();
        auto pair = [](const toml::array& a) -> std::optional<Point> {
            if (a.size() != 2) return std::nullopt;
            auto x = a[0].value<double>(), y = a[1].value<double>();
            if (!x || !y) return std::nullopt;
            return Point{*x, *y};
        };
        // The first entry decides how the whole list is read: [10, 5] is one place and [[0, 0],
        // [10, 5]] is two. An empty list is neither and is noted as a fault.
        if (list && !list->empty() && list->front().is_array()) {
            // A bad pair loses only itself; the other places are kept.
            for (const toml::node& n : *list)
                if (auto p = n.as_array() ? pair(*n.as_array()) : std::nullopt)
                    s.place.at.push_back(*p);
                else
                    fault(line, "\"at\" is [x, y] or a list of them");
        } else if (auto p = list ? pair(*list) : std::nullopt) {
            s.place.at.push_back(*p);
        } else {
            fault(line, "\"at\" is [x, y] or a list of them");
        }
    }
    if (const toml::node* scale = table.get("scale")) {
        // One number scales both axes, so 2 means the same as [2, 2].
        if (auto k = scale->value<double>()) {
            s.place.scaleX = s.place.scaleY = *k;
        } else if (const toml::array* a = scale->as_array(); a && a->size() == 2) {
            // An entry that is not a number leaves its axis at 1.
            s.place.scaleX = (*a)[0].value_or(1.0);
            s.place.scaleY = (*a)[1].value_or(1.0);
        } else {
            fault(line, "\"scale\" is a number or [x, y]");
        }
    }
    s.place.rotate = number("rotate", 0);
    s.clip = table["clip"].value_or(std::string());
    s.place.mirror = table["mirror"].value_or(false);
    s.place.turn = table["turn"].value_or(false);
    if (table.contains("ring")) {
        auto v = numbers("ring", {3});
        s.place.ringCentre = {v[0], v[1]};
        s.place.ringCount = int(v[2]);
    }

    // A misspelt key would otherwise pass unnoticed.
    for (auto&& [key, node] : table) {
        std::string_view k = key.str();
        // A key passes if it is the kind itself, a common key or one of the kind's extras: "spin"
        // is fine on a star but noted on a rect.
        bool known = k == kind;
        for (std::string_view c : kCommonKeys) known = known || k == c;
        for (std::string_view o : own) known = known || k == o;
        if (!known) fault(lineOf(node), fmt::format("a {} shape has no key \"{}\"", kind, k));
    }
    return s;
}

}  // namespace cards
