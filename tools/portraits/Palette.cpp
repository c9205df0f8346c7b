/*
 * Keeps named colours as text and works them out only when asked, so an entry may build on others
 * that are set or replaced later. set and merge layer the entries; colour and style follow them
 * through resolve, which handles hex values, the verbs mix, shade and light, and names. An entry
 * that can't be worked out gives an empty optional, and style leaves it out.
 */
#include "portraits/Palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace portraits {

namespace {

using Rgb = std::array<double, 3>;

constexpr const char* kInk = "#1B1732";

std::optional<Rgb> parseHex(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    Rgb rgb;
    for (int i = 0; i < 3; ++i) {
        char* end = nullptr;
        std::string pair = text.substr(1 + 2 * i, 2);
        rgb[i] = static_cast<double>(std::strtol(pair.c_str(), &end, 16));
        // strtol stops at the first character it can't use, so "1G" ends one short and is refused.
        if (end != pair.c_str() + 2) return std::nullopt;
    }
    return rgb;
}

std::string hex(const Rgb& rgb) {
    // Clamping keeps each channel at two digits even when a blend share lies outside 0 to 1.
    auto channel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(rgb[0]), channel(rgb[1]), channel(rgb[2]));
}

std::string trim(const std::string& text) {
    auto begin = text.find_first_not_of(' ');
    auto end = text.find_last_not_of(' ');
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

// The arguments of "name(a, b, c)", split at the top-level commas.
std::vector<std::string> arguments(const std::string& text) {
    std::vector<std::string> out;
    auto open = text.find('(');
    // Commas inside nested brackets don't split: "mix(light(a, 0.2), b, 0.5)" gives "light(a,
    // 0.2)", "b" and "0.5".
    int depth = 0;
    std::string current;
    // The last character is left out as the closing bracket, so the text must end with one.
    for (std::size_t i = open + 1; i + 1 < text.size(); ++i) {
        char c = text[i];
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == ',' && depth == 0) {
            out.push_back(trim(current));
            current.clear();
        } else {
            current += c;
        }
    }
    out.push_back(trim(current));
    return out;
}

}  // namespace

// Replacing keeps the entry's place, so the order of style() is that of first setting.
void Palette::set(const std::string& name, const std::string& value) {
    for (auto& entry : _entries)
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    _entries.emplace_back(name, value);
}

void Palette::merge(const Palette& over) {
    for (const auto& [name, value] : over._entries) set(name, value);
}

bool Palette::has(const std::string& name) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const auto& e) { return e.first == name; });
}

std::optional<std::string> Palette::resolve(const std::string& raw, int depth) const {
    std::string value = trim(raw);
    // Ends entries that refer to each other in a circle.
    if (depth > 16) return std::nullopt;
    if (value.starts_with('#')) {
        if (auto rgb = parseHex(value)) return hex(*rgb);
        return std::nullopt;
    }
    auto blend = [&](const std::string& a, const std::string& b, double t) -> std::optional<std::string> {
        auto ca = resolve(a, depth + 1), cb = resolve(b, depth + 1);
        if (!ca || !cb) return std::nullopt;
        // Both can be dereferenced because resolve returns nothing but what hex() wrote.
        Rgb x = *parseHex(*ca), y = *parseHex(*cb), out;
        for (int i = 0; i < 3; ++i) out[i] = x[i] + (y[i] - x[i]) * t;
        return hex(out);
    };
    if (value.ends_with(')')) {
        std::vector<std::string> args = arguments(value);
        std::string verb = value.substr(0, value.find('('));
        if (verb == "mix" && args.size() == 3) return blend(args[0], args[1], std::atof(args[2].c_str()));
        // For #FFFFFF and 0.5 the channels go halfway to kInk: 141, 139 and 152.5, rounded to
        // #8D8B99.
        if (verb == "shade" && args.size() == 2) return blend(args[0], kInk, std::atof(args[1].c_str()));
        if (verb == "light" && args.size() == 2) return blend(args[0], "#FFFFFF", std::atof(args[1].c_str()));
        return std::nullopt;
    }
    for (const auto& [name, entry] : _entries)
        if (name == value) return resolve(entry, depth + 1);
    return std::nullopt;
}

// Names are looked up in this palette alone, so whatever an entry refers to must be merged in
// first. A hex value or an expression works in place of a name.
std::optional<std::string> Palette::colour(const std::string& name) const {
    return resolve(name, 0);
}

std::string Palette::style() const {
    std::string css;
    for (const auto& [name, value] : _entries) {
        auto c = colour(name);
        if (!c) continue;
        // An entry main of #336699 gives a class main for fill and gradient stops, and s-main for
        // strokes. Doubled braces are fmt's way to write one.
        css += fmt::format(".{0}{{fill:{1};stop-color:{1}}}.s-{0}{{stroke:{1}}}\n", name, *c);
    }
    return css;
}

}  // namespace portraits
