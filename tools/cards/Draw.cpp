/*
 * Turns shapes from the card data into SVG markup on a Canvas. drawShapes walks a list in order,
 * so a later shape lies over an earlier one, and hands each shape to a short-lived ShapeWriter.
 * The writer works out the copies that the placement asks for, wraps them in groups for transform
 * and clip, and visits the form to pick the overload of draw that emits it. A motif form calls
 * drawShapes again with a changed copy of the context, which carries lookups, paint swaps and
 * nesting depth down. Problems become faults on the canvas and drawing carries on.
 */
#include "cards/Draw.h"

#include <fmt/format.h>

#include "cards/Brushes.h"
#include "cards/Curve.h"

#include <cmath>
#include <sstream>

namespace cards {
namespace {

// Motifs may be placed at depths 0 to 7, and a placement at depth 8 is refused. Without a bound, a
// motif that reaches itself would recurse until the stack ran out.
constexpr int kDeepestMotif = 8;

// The picture's own book comes first, so an own motif hides a shared one of the same name. Either
// book may be null. The pointer leads into the book itself, which must stay unchanged while it is
// in use.
const Shapes* findMotif(const DrawContext& context, std::string_view name) {
    for (const Motifs* book : {context.own, context.shared}) {
        if (!book) continue;
        if (auto m = book->find(name); m != book->end()) return &m->second;
    }
    return nullptr;
}

class ShapeWriter {
public:
    ShapeWriter(Canvas& canvas, const Shape& shape, const DrawContext& context)
        : _canvas(canvas), _shape(shape), _context(context) {}

    // Copies multiply: two places with a mirror, a turn and a ring of 3 give 2 x 2 x 2 x 3 = 24
    // drawings of the form.
    void write() {
        // Every copy the placement asks for, each as a transform of the shape's own coordinates.
        std::vector<std::string> copies;
        if (_shape.place.at.empty()) {
            copies.push_back(localTransform(std::nullopt));
        } else {
            for (Point p : _shape.place.at) copies.push_back(localTransform(p));
        }
        // The empty string is the original, untransformed. Each step below appends to what the
        // steps before it left, so mirror, turn and ring combine.
        std::vector<std::string> outer{""};
        const Point c = _context.centre;
        // Sends x to 2 * c.x - x: about a centre at x = 250, a point at 110 lands at 390.
        if (_shape.place.mirror) outer.push_back(fmt::format("translate({} 0) scale(-1 1)", numberText(2 * c.x)));
        if (_shape.place.turn) {
            // The size is taken before the loop because the loop grows the list; testing against
            // outer.size() itself would not end.
            std::size_t n = outer.size();
            for (std::size_t i = 0; i < n; ++i)
                outer.push_back(fmt::format("rotate(180 {} {}) {}", numberText(c.x), numberText(c.y), outer[i]));
        }
        // For a count of 6, k gives turns of 60 to 300 degrees; the turn by 0 is already in the
        // list. The ring turns about its own centre, not the context's.
        if (_shape.place.ringCount > 1) {
            std::size_t n = outer.size();
            Point r = _shape.place.ringCentre;
            for (int k = 1; k < _shape.place.ringCount; ++k)
                for (std::size_t i = 0; i < n; ++i)
                    outer.push_back(fmt::format("rotate({} {} {}) {}", numberText(360.0 * k / _shape.place.ringCount),
                                                numberText(r.x), numberText(r.y), outer[i]));
        }
        // Opacity goes on one group around the copies, so that where they overlap they do not show
        // through one another.
        bool group = _shape.style.opacity < 1;
        if (group) _canvas.open(fmt::format(R"(opacity="{}")", numberText(_shape.style.opacity)));
        for (const std::string& o : outer) {
            for (const std::string& local : copies) {
                // SVG applies the rightmost transform first: a copy is put in its place, then
                // mirrored, turned or ringed from there.
                std::string transform = o.empty() ? local : local.empty() ? o : o + " " + local;
                if (!transform.empty()) _canvas.open(fmt::format(R"(transform="{}")", transform));
                // The clip opens inside the transform, so that it moves with its copy. The closes
                // below repeat these conditions to keep the groups balanced.
                if (!_shape.clip.empty())
                    _canvas.open(fmt::format(R"x(clip-path="url(#{})")x", _canvas.defineClip(_shape.clip)));
                std::visit([this](const auto& form) { draw(form); }, _shape.form);
                if (!_shape.clip.empty()) _canvas.close();
                if (!transform.empty()) _canvas.close();
            }
        }
        if (group) _canvas.close();
    }

private:
    // Read from right to left: scaled, then rotated, then moved, so the place itself is neither
    // scaled nor rotated. Parts that change nothing are left out, and the result may be empty.
    std::string localTransform(std::optional<Point> at) const {
        std::string t;
        if (at) t += fmt::format("translate({} {})", numberText(at->x), numberText(at->y));
        if (_shape.place.rotate != 0)
            t += (t.empty() ? "" : " ") + fmt::format("rotate({})", numberText(_shape.place.rotate));
        if (_shape.place.scaleX != 1 || _shape.place.scaleY != 1)
            t += (t.empty() ? "" : " ") +
                 fmt::format("scale({} {})", numberText(_shape.place.scaleX), numberText(_shape.place.scaleY));
        return t;
    }

    // The paint to use for a value (or the kind's fallback), after the motif's swaps; an unknown one is a fault
    // at the shape's line and is drawn as none.
    std::string paint(const std::optional<std::string>& value, std::string_view fallback) const {
        std::string p = value.value_or(std::string(fallback));
        // Swaps chain: with gold to silver and silver to white, gold ends as white. The limit of
        // four hops stops a loop of swaps from hanging the drawing.
        for (int hops = 0; hops < 4; ++hops) {
            auto swap = _context.recolour.find(p);
            if (swap == _context.recolour.end()) break;
            p = swap->second;
        }
        // An empty name stands for no paint at all and passes through without a fault.
        if (!p.empty() && !_canvas.palette().css(p)) {
            fault(fmt::format("unknown paint \"{}\"", p));
            return "none";
        }
        return p;
    }

    // Class and line attributes for a kind whose defaults are `fill`, and `line` at `width`, when the shape says
    // nothing of either; a shape that names only its fill has no line.
    std::string attributes(std::string_view fill, std::string_view line, double width) const {
        const Style& s = _shape.style;
        std::string f, l;
        // A circle that names neither gets a gold line of width 2 and no fill. With the fill wine
        // alone it is a wine disc without a line; with a line alone its fill is none.
        if (!s.fill && !s.line) {
            f = paint(std::nullopt, fill);
            l = paint(std::nullopt, line);
        } else {
            f = paint(s.fill, "none");
            l = s.line ? paint(s.line, "") : "";
        }
        std::string out = fmt::format(R"(class="{}")", _canvas.paintClasses(f, l));
        if (!l.empty() && l != "none") out += fmt::format(R"( stroke-width="{}")", numberText(s.width.value_or(width)));
        if (s.fillOpacity < 1) out += fmt::format(R"( fill-opacity="{}")", numberText(s.fillOpacity));
        if (s.lineOpacity < 1) out += fmt::format(R"( stroke-opacity="{}")", numberText(s.lineOpacity));
        if (!s.dash.empty()) out += fmt::format(R"( stroke-dasharray="{}")", evenDash(s.dash));
        return out;
    }

    // On a closed ring, the dashes stretched a little so that a whole, even number of them goes round: no seam
    // where the last meets the first, and the ring turned half round looks the same.
    std::string evenDash(const std::string& dash) const {
        // Stays 0 for forms other than circles and ellipses, whose dash text is then returned as
        // it came.
        double round = 0;
        if (auto* c = std::get_if<CircleForm>(&_shape.form)) {
            round = 2 * kPi * c->radius;
        } else if (auto* e = std::get_if<EllipseForm>(&_shape.form)) {
            // Ramanujan's approximation of the circumference of an ellipse.
            double h = std::pow(e->rx - e->ry, 2) / std::pow(e->rx + e->ry, 2);
            round = kPi * (e->rx + e->ry) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
        }
        std::vector<double> parts;
        std::istringstream in(dash);
        for (double v; in >> v;) parts.push_back(v);
        double period = 0;
        for (double v : parts) period += v;
        if (round <= 0 || period <= 0) return dash;
        if (parts.size() % 2) parts.insert(parts.end(), parts.begin(), parts.end()), period *= 2;
        // Halving, rounding and doubling gives an even count. For radius 50 and dashes "4 6", the
        // ring is 314.16 long and the period 10: 15.7 rounds to 16, so there are 32 periods, and k
        // = 314.16 / 320 = 0.982 makes the dashes about 3.93 and 5.89.
        double count = std::max(2.0, 2 * std::round(round / period / 2));
        double k = round / (count * period);
        std::string out;
        for (double v : parts) out += (out.empty() ? "" : " ") + numberText(v * k);
        return out;
    }

    void fault(std::string message) const {
        _canvas.fault(fmt::format("{}:{}: {}", _context.source, _shape.line, message));
    }

    void element(std::string_view markup) { _canvas.add(markup), _canvas.add("\n"); }

    void draw(const PathForm& f) {
        element(fmt::format(R"(<path {} d="{}"/>)", attributes("none", "gold", 2), f.data));
    }
    void draw(const TaperForm& f) {
        std::string why;
        auto curve = Curve::parse(f.data, &why);
        // The shape is left out, but write still closes the groups it opened.
        if (!curve) return fault(why);
        element(
            fmt::format(R"(<path {} d="{}"/>)", attributes("gold", "", 1), taperOutline(*curve, f.width, f.profile)));
    }
    void draw(const CircleForm& f) {
        element(fmt::format(R"(<circle {} cx="{}" cy="{}" r="{}"/>)", attributes("none", "gold", 2),
                            numberText(f.centre.x), numberText(f.centre.y), numberText(f.radius)));
    }
    void draw(const EllipseForm& f) {
        element(fmt::format(R"(<ellipse {} cx="{}" cy="{}" rx="{}" ry="{}"/>)", attributes("none", "gold", 2),
                            numberText(f.centre.x), numberText(f.centre.y), numberText(f.rx), numberText(f.ry)));
    }
    void draw(const RectForm& f) {
        element(fmt::format(R"(<rect {} x="{}" y="{}" width="{}" height="{}" rx="{}"/>)", attributes("none", "gold", 2),
                            numberText(f.x), numberText(f.y), numberText(f.width), numberText(f.height),
                            numberText(f.round)));
    }
    void draw(const StarForm& f) {
        element(fmt::format(R"(<path {} d="{}"/>)", attributes("foil", "", 1),
                            starData(f.centre, f.outer, f.inner, f.points, f.spin)));
    }
    void draw(const SparkleForm& f) {
        element(fmt::format(R"(<path {} d="{}"/>)", attributes("gold-light", "", 1), sparkleData(f.centre, f.radius)));
    }
    // The paints are taken one by one rather than through attributes, so a facet that names only
    // its fill keeps the gold-shade line. Dashes, line width and the separate fill and line
    // opacities play no part here.
    void draw(const FacetForm& f) {
        drawFacet(_canvas, f.centre, f.radius, f.ratio, paint(_shape.style.fill, "gold-light"),
                  paint(_shape.style.line, "gold-shade"));
    }
    void draw(const RosetteForm& f) {
        element(fmt::format(R"(<path {} d="{}"/>)", attributes("foil", "", 1),
                            rosetteData(f.centre, f.radius, f.petals, f.inner, f.spin)));
    }
    void draw(const WreathForm& f) {
        element(fmt::format(R"(<path {} d="{}"/>)", attributes("leaf", "gold", 1.2),
                            wreathData(f.centre, f.rx, f.ry, f.count, f.leaf)));
    }
    void draw(const RaysForm& f) {
        element(fmt::format(R"(<path {} d="{}"/>)", attributes("none", "gold", 1.2),
                            raysData(f.centre, f.inner, f.outer, f.count)));
    }
    void draw(const GlowForm& f) {
        element(fmt::format(R"(<circle {} cx="{}" cy="{}" r="{}"/>)", attributes("glow", "", 1), numberText(f.centre.x),
                            numberText(f.centre.y), numberText(f.radius)));
    }
    void draw(const DustForm& f) { drawDust(_canvas, f, paint(_shape.style.fill, "gold-light")); }
    void draw(const WavesForm& f) {
        element(fmt::format(R"(<path {} d="{}"/>)", attributes("none", "gold", 1.1), wavesData(f)));
    }
    void draw(const PatternForm& f) {
        if (!drawPattern(_canvas, f, paint(_shape.style.fill, "none"), paint(_shape.style.line, "gold"),
                         _shape.style.width.value_or(1)))
            fault(fmt::format("no pattern is called \"{}\"", f.kind));
    }
    // Set at the origin, so the placement alone positions it. The text is escaped because a bare
    // ampersand or less-than sign would break the markup.
    void draw(const TextForm& f) {
        std::string family = f.font == "serif" ? "Noto Serif CJK JP" : "EB Garamond";
        std::string spacing = f.spacing != 0 ? fmt::format(R"( letter-spacing="{}")", numberText(f.spacing)) : "";
        element(fmt::format(
            R"(<text {} x="0" y="0" font-family="{}" font-size="{}" font-weight="{}" text-anchor="{}"{}>{}</text>)",
            attributes("gold-light", "", 1), family, numberText(f.size), f.weight, f.anchor, spacing,
            escapeText(f.text)));
    }
    // The placing shape's own fill and line are not used; a motif's paints change through its
    // recolour list.
    void draw(const MotifForm& f) {
        const Shapes* shapes = findMotif(_context, f.name);
        if (!shapes) return fault(fmt::format("no motif is called \"{}\"", f.name));
        if (_context.depth >= kDeepestMotif) return fault(fmt::format("motif \"{}\" places itself", f.name));
        // A copy, so that the changes to depth, centre and swaps do not leak into the shapes that
        // follow this motif.
        DrawContext inner = _context;
        ++inner.depth;
        inner.centre = {0, 0};  // a motif mirrors and turns about its own origin
        // The target passes through the outer swaps before it is stored, so a nested motif ends up
        // with the paint its surroundings mean. Outer swaps stay in force unless replaced here.
        for (auto& [from, to] : f.recolour) inner.recolour[from] = paint(to, to);
        drawShapes(_canvas, *shapes, inner);
    }

    // References, not copies: all three must outlive the writer, which drawShapes makes and uses
    // within one expression.
    Canvas& _canvas;
    const Shape& _shape;
    const DrawContext& _context;
};

}  // namespace

void drawShapes(Canvas& canvas, const Shapes& shapes, const DrawContext& context) {
    for (const Shape& shape : shapes) ShapeWriter(canvas, shape, context).write();
}

}  // namespace cards
