/*
 * Turns a TOML list of items into a string of SVG markup. drawItems finds the brush key of an
 * item, drawOne draws it by that key, and the item's own move, turn and scale are then wrapped
 * around the result. Nested lists and library drawings come back through drawItems with the same
 * canvas and context, so faults and depth are shared down the whole tree.
 */
#include "portraits/Drawing.h"

#include <fmt/format.h>

#include "portraits/Band.h"
#include "portraits/Garment.h"
#include "portraits/Hair.h"

namespace portraits {

// The library holds pointers only, so the arrays given to add must outlive it. An unknown name
// gives null.
const toml::array* Library::find(const std::string& name) const {
    auto found = _drawings.find(name);
    return found == _drawings.end() ? nullptr : found->second;
}

namespace {

// The first name found in an item wins, so a table with both "shape" and "stroke" is drawn as a
// shape. A new brush needs its name here and a branch in drawOne; with the name alone it draws
// nothing.
constexpr const char* kBrushes[] = {"piece", "shape", "clip",    "taper",  "fold",   "folds",         "trim", "stroke",
                                    "cord",  "chain", "vine",    "fringe", "button", "gem",           "star", "ellipse",
                                    "hair",  "braid", "stripes", "use",    "group",  "fringe-shadow", "fur",  "waves"};

std::string brushOf(const toml::table& item) {
    for (const char* brush : kBrushes)
        if (item.contains(brush)) return brush;
    return {};
}

// Gives "where:line:column: message", such as "art.toml:12:5: a place is [x, y]", with the place
// taken from the node passed in.
std::string fault(const DrawContext& context, const toml::node& node, std::string_view message) {
    const auto& where = node.source().begin;
    return fmt::format("{}:{}:{}: {}", context.where, where.line, where.column, message);
}

Swell swellOf(const toml::table& item, Swell base = {}) {
    base.peak = number(item, "peak", base.peak);
    base.root = number(item, "root", base.root);
    base.end = number(item, "end", base.end);
    base.sharpness = number(item, "sharpness", base.sharpness);
    return base;
}

// Without the key no attribute is written at all, which callers also use to tell whether a
// separating space is needed.
std::string fillOpacity(const toml::table& item) {
    if (!item.contains("opacity")) return {};
    return opacity(number(item, "opacity", 1));
}

std::string inside(Canvas& canvas, const toml::table& item, DrawContext& context) {
    const toml::array* list = item["inside"].as_array();
    if (!list) return {};
    // Depth is raised only while the nested items are drawn, so items side by side start from the
    // same value. It counts toward the limit that "use" checks.
    ++context.depth;
    std::string out = drawItems(canvas, *list, context);
    --context.depth;
    return out;
}

std::string drawOne(Canvas& canvas, const toml::table& item, const std::string& brush, DrawContext& context) {
    // brushOf found this key in the item, so main is not null in any branch.
    const toml::node* main = item.get(brush);
    std::string fill = text(item, "fill");
    if (brush == "piece") {
        Piece piece{pathData(main), fill.empty() ? "coat" : fill, text(item, "edge", "ink"), number(item, "line", 2.8),
                    flag(item, "falloff")};
        return drawPiece(canvas, piece, inside(canvas, item, context));
    }
    if (brush == "shape") {
        std::string out = canvas.path(pathData(main), fill.empty() ? "ink" : fill, fillOpacity(item));
        // The outline is a second path laid over the fill, and the item's opacity goes to the fill
        // alone.
        if (item.contains("line"))
            out += canvas.stroke(pathData(main), text(item, "edge", "ink"), number(item, "line", 2));
        return out;
    }
    if (brush == "clip") return canvas.clipped(pathData(main), inside(canvas, item, context));
    if (brush == "taper" || brush == "fold") {
        auto c = curve(main);
        if (!c) {
            context.faults.add(fault(context, *main, "a curve is path data or a list of points"));
            return {};
        }
        if (brush == "fold")
            return drawFold(
                canvas, {*c, number(item, "width", 14), fill.empty() ? "coat-shade" : fill, text(item, "edge", "ink")});
        std::string extra = fillOpacity(item);
        // Here the outline sits on the same path as the fill: a width attribute, with a leading
        // space to part it from the opacity, and an "s-" class for the edge next to the fill
        // class.
        if (item.contains("line")) extra += fmt::format(" stroke-width=\"{}\"", num(number(item, "line", 1)));
        std::string classes = fill.empty() ? "ink" : fill;
        if (item.contains("line")) classes += " s-" + text(item, "edge", "ink");
        return canvas.path(taper(*c, number(item, "width", 4), swellOf(item)), classes, extra);
    }
    if (brush == "folds") {
        std::string out;
        const toml::array* list = main->as_array();
        // A value that is not an array is taken as an empty list, so the item draws nothing.
        for (const toml::node& entry : list ? *list : toml::array{}) {
            const toml::array* pair = entry.as_array();
            if (!pair || pair->size() != 2) {
                context.faults.add(fault(context, entry, "a fold is [curve, width]"));
                continue;
            }
            auto c = curve(pair->get(0));
            if (!c) continue;
            out += drawFold(canvas, {*c, (*pair)[1].value<double>().value_or(14), fill.empty() ? "coat-shade" : fill,
                                     text(item, "edge", "ink")});
        }
        return out;
    }
    if (brush == "trim") return drawTrim(canvas, pathData(main), number(item, "width", 7));
    if (brush == "stroke")
        return canvas.stroke(
            pathData(main), text(item, "edge", "ink"), number(item, "width", 2),
            item.contains("opacity") ? fmt::format("stroke-opacity=\"{}\"", share(number(item, "opacity", 1))) : "");
    if (brush == "cord" || brush == "vine" || brush == "braid" || brush == "fringe") {
        auto c = curve(main);
        if (!c) return {};
        if (brush == "fringe")
            return drawFringe(canvas, *c,
                              {number(item, "length", 58), number(item, "width", 7),
                               static_cast<int>(number(item, "count", 12)), number(item, "middle", 510)});
        if (brush == "cord") return drawCord(canvas, *c, number(item, "width", 9));
        if (brush == "vine") return drawVine(canvas, *c, number(item, "scale", 1));
        // A plait is drawn as hair: braidLocks makes the locks from the curve and width, and the
        // style has no mass and no light ring.
        HairStyle style{canvas.uniqueId("braid"), {}, false, 0.4, static_cast<unsigned>(number(item, "seed", 7)), {}};
        return drawHair(canvas, braidLocks(*c, number(item, "width", 30)), style);
    }
    if (brush == "fur") {
        auto c = curve(main);
        if (!c) return {};
        return drawFur(canvas, *c,
                       {static_cast<int>(number(item, "side", 1)), static_cast<unsigned>(number(item, "seed", 1)),
                        fill.empty() ? "fur" : fill, text(item, "shade", "fur-shade")});
    }
    if (brush == "waves") {
        const toml::array* box = main->as_array();
        if (!box || box->size() != 4) {
            context.faults.add(fault(context, *main, "waves fill a box [left, top, right, bottom]"));
            return {};
        }
        // The size was checked above, so the four indexes are in range; an entry that is not a
        // number counts as 0.
        auto v = [&](int i) { return (*box)[i].value<double>().value_or(0); };
        return drawWaves(canvas, {v(0), v(1), v(2), v(3), number(item, "step", 68), number(item, "row", 22),
                                  fill.empty() ? "coat" : fill, text(item, "edge", "gold")});
    }
    if (brush == "chain") return drawChain(canvas, pathData(main));
    if (brush == "button" || brush == "gem" || brush == "star" || brush == "ellipse") {
        auto at = point(main);
        if (!at) {
            context.faults.add(fault(context, *main, "a place is [x, y]"));
            return {};
        }
        if (brush == "button") return drawButton(canvas, *at, number(item, "radius", 11));
        // Gem, ellipse and star share this pair of radii, while a button has returned already with
        // its single radius.
        auto radii = point(item.get("radii")).value_or(Point{10, 10});
        if (brush == "gem") return drawGem(canvas, *at, radii.x, radii.y, text(item, "stone", "iris"));
        if (brush == "ellipse") {
            std::string classes = fill.empty() ? "ink" : fill;
            std::string extra = fillOpacity(item);
            if (item.contains("line")) {
                classes += " s-" + text(item, "edge", "ink");
                extra += fmt::format(" stroke-width=\"{}\"", num(number(item, "line", 1.5)));
            }
            return canvas.ellipse(*at, radii.x, radii.y, classes, extra);
        }
        std::string classes = fill.empty() ? "gold-light" : fill;
        std::string extra = fillOpacity(item);
        if (item.contains("line")) {
            classes += " s-" + text(item, "edge", "gold-dark");
            extra += fmt::format(" stroke-width=\"{}\"", num(number(item, "line", 1.4)));
        }
        // The turn is written in degrees and passed on in radians, so 45 becomes about 0.785.
        return canvas.path(starPath(*at, radii.x, radii.y, static_cast<int>(number(item, "points", 4)),
                                    number(item, "turn", 0) * M_PI / 180),
                           classes, extra);
    }
    if (brush == "hair") {
        std::vector<Lock> locks;
        const toml::array* list = main->as_array();
        for (const toml::node& entry : list ? *list : toml::array{}) {
            const toml::table* lock = entry.as_table();
            if (!lock) continue;
            auto c = curve(lock->get("points"));
            if (!c) {
                context.faults.add(fault(context, entry, "a lock needs points"));
                continue;
            }
            locks.push_back({*c, number(*lock, "width", 30), number(*lock, "peak", 0.48)});
        }
        HairStyle style{canvas.uniqueId("locks"),
                        pathData(item.get("mass")),
                        flag(item, "back"),
                        number(item, "root", 0.3),
                        static_cast<unsigned>(number(item, "seed", 5)),
                        std::nullopt};
        // Leaving the key out means no ring; 208 stands in only when the key is there but is not a
        // number.
        if (item.contains("light")) style.light = LightRing{number(item, "light", 208)};
        return drawHair(canvas, locks, style);
    }
    if (brush == "stripes") {
        auto span = point(main).value_or(Point{0, 0});
        auto rows = point(item.get("span")).value_or(Point{0, 2100});
        // The floor of 2 keeps a zero or negative step from looping without end. A stripe starts
        // at each x up to and including the right bound and keeps its full width: [0, 80] with
        // step 40 and width 10 gives stripes at 0, 40 and 80, the last reaching 90.
        double step = std::max(2.0, number(item, "step", 40)), width = number(item, "width", 10);
        std::string d;
        for (double x = span.x; x <= span.y; x += step)
            d += fmt::format("M{} {}H{}V{}H{}Z", num(x), num(rows.x), num(x + width), num(rows.y), num(x));
        return canvas.path(d, fill.empty() ? "ink" : fill, fillOpacity(item));
    }
    if (brush == "use") {
        std::string name = main->value<std::string>().value_or("");
        const toml::array* drawing = context.library.find(name);
        if (!drawing) {
            context.faults.add(fault(context, *main, fmt::format("no drawing is called '{}'", name)));
            return {};
        }
        // This stops a drawing that reaches itself through its own items. Inside lists count as
        // well as uses, so from depth 0 thirteen uses nested directly in one another are drawn and
        // a fourteenth is a fault.
        if (context.depth > 12) {
            context.faults.add(fault(context, *main, fmt::format("'{}' uses itself", name)));
            return {};
        }
        Canvas::Renames renames;
        if (const toml::table* colours = item["colours"].as_table())
            for (auto [from, to] : *colours) renames[std::string(from.str())] = to.value<std::string>().value_or("");
        // The renames are pushed even when the item has no colours, so that the pop below always
        // has its pair. They hold while the library drawing is drawn and are gone before the next
        // item.
        canvas.pushRenames(renames);
        ++context.depth;
        std::string out = drawItems(canvas, *drawing, context);
        --context.depth;
        canvas.popRenames();
        // The matrix sends x to 2 * axis - x, a reflection about the vertical line at axis: with
        // mirror = 256, a point at 200 lands on 312. An item's move, turn and scale go on a group
        // outside this one.
        if (auto axis = item["mirror"].value<double>())
            out = group(out, fmt::format("transform=\"matrix(-1 0 0 1 {} 0)\"", num(2 * *axis)));
        return out;
    }
    if (brush == "group") {
        std::string attributes;
        if (auto transform = item["transform"].value<std::string>())
            attributes += fmt::format("transform=\"{}\"", *transform);
        if (item.contains("opacity"))
            attributes +=
                fmt::format("{}opacity=\"{}\"", attributes.empty() ? "" : " ", share(number(item, "opacity", 1)));
        return group(inside(canvas, item, context), attributes);
    }
    if (brush == "fringe-shadow") {
        // Without a silhouette id in the context there is nothing to refer to, and the item is
        // left out without a fault.
        if (context.fringe.empty()) return {};
        Point by = point(main).value_or(Point{6, 15});
        return canvas.use(context.fringe, fill.empty() ? "skin-shade" : fill,
                          fmt::format("transform=\"translate({} {})\"{}{}", num(by.x), num(by.y),
                                      fillOpacity(item).empty() ? "" : " ", fillOpacity(item)));
    }
    return {};
}

}  // namespace

std::string drawItems(Canvas& canvas, const toml::array& items, DrawContext& context) {
    std::string out;
    for (const toml::node& node : items) {
        const toml::table* item = node.as_table();
        if (!item) {
            context.faults.add(fault(context, node, "a drawing is a list of tables"));
            continue;
        }
        std::string brush = brushOf(*item);
        if (brush.empty()) {
            context.faults.add(fault(context, node, "no brush key (piece, shape, taper, fold, use, …)"));
            continue;
        }
        std::string drawn = drawOne(canvas, *item, brush, context);
        std::string transform;
        // SVG applies the rightmost transform first, so an item is scaled, then turned, then
        // moved, whatever the order of its keys. With scale = [2, 2] and move = [10, 0], a point
        // at x = 5 goes to 10 and then to 20. The centre of a turn is therefore given in
        // coordinates after scaling but before the move.
        if (auto by = point(item->get("move"))) transform += fmt::format("translate({} {})", num(by->x), num(by->y));
        // A star reads "turn" and a vine reads "scale" as a number of its own in drawOne, so the
        // two are kept out of the shared transforms here and below.
        if (const toml::array* turn = (*item)["turn"].as_array(); turn && turn->size() == 3 && brush != "star")
            transform += fmt::format(
                "{}rotate({} {} {})", transform.empty() ? "" : " ", num((*turn)[0].value<double>().value_or(0)),
                num((*turn)[1].value<double>().value_or(0)), num((*turn)[2].value<double>().value_or(0)));
        if (auto scale = point(item->get("scale")); scale && brush != "vine")
            transform += fmt::format("{}scale({:.3g} {:.3g})", transform.empty() ? "" : " ", scale->x, scale->y);
        if (!transform.empty()) drawn = group(drawn, fmt::format("transform=\"{}\"", transform));
        out += drawn;
    }
    return out;
}

}  // namespace portraits
