#pragma once

#include <toml++/toml.h>

#include <optional>
#include <string>
#include <vector>

#include "portraits/Curve.h"

namespace portraits {

// Faults found while reading or drawing, as "file: what is wrong". Drawing goes on past them so that one run shows
// them all.
struct Faults {
    std::vector<std::string> list;
    void add(std::string fault) { list.push_back(std::move(fault)); }
    bool empty() const { return list.empty(); }
};

// Small readers over TOML nodes. A missing key gives the default; a key of the wrong kind is a fault.
double number(const toml::table& table, std::string_view key, double fallback);
std::string text(const toml::table& table, std::string_view key, const std::string& fallback = {});
bool flag(const toml::table& table, std::string_view key, bool fallback = false);
std::optional<Point> point(const toml::node* node);
std::vector<Point> points(const toml::node* node);
// A curve given either as path data or as a list of points (start, then cubic triples).
std::optional<Curve> curve(const toml::node* node);
// The same as path data.
std::string pathData(const toml::node* node);

}  // namespace portraits
