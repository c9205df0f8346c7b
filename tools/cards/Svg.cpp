/*
 * Gathers an SVG document in separate strings for body, definitions and style rules, which are
 * joined only when the document is asked for. The first use of a paint writes its style rule and
 * any definition it needs, and later uses get just the class name back.
 */
#include "cards/Svg.h"

#include <fmt/format.h>

#include <cmath>

namespace cards {

std::string numberText(double value) {
    // Without this a tiny negative value would come out as "-0".
    if (std::abs(value) < 0.005) return "0";
    // Two decimals are always written, so stripping zeros stops at the point at the latest:
    // "100.00" becomes "100." and then "100".
    std::string s = fmt::format("{:.2f}", value);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    // SVG accepts numbers without the leading zero, so "-0.25" shrinks to "-.25".
    if (s.rfind("-0.", 0) == 0)
        s.erase(1, 1);
    else if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    return s;
}

std::string pointText(Point p) {
    return numberText(p.x) + " " + numberText(p.y);
}

std::string escapeText(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

Canvas::Canvas(double width, double height, Palette palette)
    : _width(width), _height(height), _palette(std::move(palette)) {}

std::string Canvas::classFor(std::string_view paint, char role) {
    if (paint.empty() || paint == "none") {
        // SVG fills with black unless told otherwise, so an absent fill needs a rule of its own; a
        // stroke is absent by default and needs no class.
        if (role != 'f') return {};
        if (_classes.insert("f-none").second) _style += ".f-none{fill:none}\n";
        return "f-none";
    }
    auto css = _palette.css(paint);
    if (!css) {
        fault(fmt::format("unknown paint \"{}\"", paint));
        return classFor("none", role);
    }
    std::string name;
    // A bare # would start an id selector in CSS, so a fill of "#ff0000" gets the class
    // "f-xff0000".
    for (char c : paint) name += (c == '#') ? 'x' : c;
    std::string cls = fmt::format("{}-{}", role, name);
    if (!_classes.count(cls)) {
        _classes.insert(cls);
        _style += fmt::format(".{}{{{}:{}}}\n", cls, role == 'f' ? "fill" : "stroke", *css);
        // Fill and stroke of one paint are two classes but may share a definition, so definitions
        // are tracked by CSS value and added once.
        if (auto def = _palette.definition(paint); def && !_definedPaints.count(*css)) {
            _definedPaints.insert(*css);
            _defs += *def;
        }
    }
    return cls;
}

std::string Canvas::paintClasses(std::string_view fill, std::string_view line) {
    std::string f = classFor(fill, 'f');
    std::string s = classFor(line, 's');
    return s.empty() ? f : f + " " + s;
}

void Canvas::open(std::string_view attributes) {
    _body += attributes.empty() ? std::string("<g>") : fmt::format("<g {}>", attributes);
    ++_depth;
}

void Canvas::close() {
    if (_depth == 0) return;
    _body += "</g>\n";
    --_depth;
}

std::string Canvas::newId(std::string_view prefix) {
    return fmt::format("{}{}", prefix, ++_nextId);
}

std::string Canvas::defineClip(std::string_view pathData) {
    std::string id = newId("clip");
    _defs += fmt::format(R"(<clipPath id="{}"><path d="{}"/></clipPath>)", id, pathData);
    return id;
}

// Groups still open are closed in the returned text only; the canvas keeps its state and can be
// drawn on further.
std::string Canvas::document() const {
    std::string closing;
    for (int i = 0; i < _depth; ++i) closing += "</g>";
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
        "stroke-linejoin=\"round\" "
        "stroke-linecap=\"round\">\n<defs>\n<style>\n{2}</style>\n{3}\n</defs>\n{4}{5}</svg>\n",
        numberText(_width), numberText(_height), _style, _defs, _body, closing);
}

}  // namespace cards
