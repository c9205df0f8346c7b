/*
 * Reads TOML nodes into numbers, strings, points and curves, giving the fallback or an empty
 * result where a value is absent or can't be read. A curve may be written as a path string or as a
 * list of points, and both readers of that choice test for the string first.
 */
#include "portraits/Data.h"

namespace portraits {

double number(const toml::table& table, std::string_view key, double fallback) {
    if (auto v = table[key].value<double>()) return *v;
    return fallback;
}

std::string text(const toml::table& table, std::string_view key, const std::string& fallback) {
    if (auto v = table[key].value<std::string>()) return *v;
    return fallback;
}

bool flag(const toml::table& table, std::string_view key, bool fallback) {
    if (auto v = table[key].value<bool>()) return *v;
    return fallback;
}

std::optional<Point> point(const toml::node* node) {
    const toml::array* pair = node ? node->as_array() : nullptr;
    if (!pair || pair->size() != 2) return std::nullopt;
    auto x = (*pair)[0].value<double>(), y = (*pair)[1].value<double>();
    if (!x || !y) return std::nullopt;
    return Point{*x, *y};
}

std::vector<Point> points(const toml::node* node) {
    std::vector<Point> out;
    const toml::array* list = node ? node->as_array() : nullptr;
    if (!list) return out;
    // Entries that are not pairs of numbers are left out, so the result can be shorter than the
    // list.
    for (const toml::node& item : *list)
        if (auto p = point(&item)) out.push_back(*p);
    return out;
}

std::optional<Curve> curve(const toml::node* node) {
    if (!node) return std::nullopt;
    if (auto d = node->value<std::string>()) return Curve::fromPath(*d);
    std::vector<Point> list = points(node);
    // Only the list form is checked here: one point has no direction or length to draw along.
    if (list.size() < 2) return std::nullopt;
    return Curve::fromPoints(list);
}

std::string pathData(const toml::node* node) {
    if (!node) return {};
    if (auto d = node->value<std::string>()) return *d;
    return pathOfPoints(points(node));
}

}  // namespace portraits
