/*
 * Builds SVG markup as strings and keeps what one document needs while it is drawn: the colour
 * renames in force, the ids handed out and the shared definitions. The shape methods return their
 * element for the caller to place and pass its classes through the renames. Clipping also adds to
 * the definitions, so its result works only in a document that includes them.
 */
#include "portraits/Svg.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace portraits {

std::string num(double value) {
    double rounded = std::round(value * 10) / 10;
    if (rounded == 0) return "0";
    std::string text = fmt::format("{:.1f}", rounded);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

std::string pointText(Point p) {
    return num(p.x) + " " + num(p.y);
}

// 0.5 goes from "0.50" to "0.5", and 1 from "1.00" through "1." to "1". The point stops the loop,
// so the zero before it in "0.00" survives.
std::string share(double value) {
    std::string text = fmt::format("{:.2f}", std::clamp(value, 0.0, 1.0));
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string opacity(double value) {
    return fmt::format("fill-opacity=\"{}\"", share(value));
}

// Empty content gives no element at all, so callers can group without checking first.
std::string group(const std::string& content, std::string_view attributes) {
    if (content.empty()) return {};
    return fmt::format("<g{}{}>\n{}</g>\n", attributes.empty() ? "" : " ", attributes, content);
}

// Goes from the newest push to the oldest, looking once in each map and carrying the result on.
// With {coat: blue} pushed first and {trim: coat} second, "s-trim" becomes "s-blue". A map that
// swaps two names therefore cannot loop.
std::string Canvas::rename(const std::string& name) const {
    bool stroke = name.starts_with("s-");
    std::string colour = stroke ? name.substr(2) : name;
    for (auto it = _renames.rbegin(); it != _renames.rend(); ++it) {
        auto found = it->find(colour);
        if (found != it->end()) {
            colour = found->second;
        }
    }
    return stroke ? "s-" + colour : colour;
}

// "none" is a mark for unfilled(), not a palette colour, so it is dropped from the class list.
std::string Canvas::classes(std::string_view names) const {
    std::istringstream words{std::string(names)};
    std::string word, out;
    while (words >> word)
        if (word != "none") out += (out.empty() ? "" : " ") + rename(word);
    return out;
}

namespace {

// "none" among the classes leaves the shape unfilled.
std::string unfilled(std::string_view classes) {
    std::istringstream words{std::string(classes)};
    std::string word;
    while (words >> word)
        if (word == "none") return " fill=\"none\"";
    return {};
}

}  // namespace

// "s-coat none" gives the class "s-coat" and fill="none"; without that attribute SVG would fill
// the shape black by default.
std::string Canvas::path(std::string_view d, std::string_view classes_, std::string_view extra) const {
    return fmt::format("<path class=\"{}\" d=\"{}\"{}{}{}/>\n", classes(classes_), d, unfilled(classes_),
                       extra.empty() ? "" : " ", extra);
}

// `colour` comes without the "s-", which is added here before renaming.
std::string Canvas::stroke(std::string_view d, std::string_view colour, double width, std::string_view extra) const {
    return fmt::format("<path class=\"{}\" d=\"{}\" fill=\"none\" stroke-width=\"{}\"{}{}/>\n",
                       classes("s-" + std::string(colour)), d, num(width), extra.empty() ? "" : " ", extra);
}

std::string Canvas::ellipse(Point c, double rx, double ry, std::string_view classes_, std::string_view extra) const {
    return fmt::format("<ellipse class=\"{}\" cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\"{}{}{}/>\n", classes(classes_),
                       num(c.x), num(c.y), num(rx), num(ry), unfilled(classes_), extra.empty() ? "" : " ", extra);
}

std::string Canvas::use(std::string_view id, std::string_view classes_, std::string_view extra) const {
    return fmt::format("<use href=\"#{}\" class=\"{}\"{}{}/>\n", id, classes(classes_), extra.empty() ? "" : " ",
                       extra);
}

// The first request for "cut" gives "cut", the next "cut-1", then "cut-2"; each stem has its own
// count.
std::string Canvas::uniqueId(std::string_view stem) {
    int n = _counts[std::string(stem)]++;
    return n == 0 ? std::string(stem) : fmt::format("{}-{}", stem, n);
}

std::string Canvas::clipped(std::string_view outline, const std::string& inside) {
    // Leaves before an id or a definition is spent on nothing.
    if (inside.empty()) return {};
    std::string id = uniqueId("cut");
    define(fmt::format("<clipPath id=\"{}\"><path d=\"{}\"/></clipPath>\n", id, outline));
    return group(inside, fmt::format("clip-path=\"url(#{})\"", id));
}

void Canvas::pushRenames(const Renames& renames) {
    // Stores a copy, so the caller's map may go away before the pop.
    _renames.push_back(renames);
}

void Canvas::popRenames() {
    if (!_renames.empty()) _renames.pop_back();
}

}  // namespace portraits
