#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace portraits {

// Named colours. A value is "#RRGGBB", the name of another entry, or a blend of two:
// "mix(a, b, 0.3)" (30% of the way from a to b), "shade(a, 0.3)" (toward the night ink) and "light(a, 0.3)" (toward
// white). Later entries of the same name replace earlier ones, so a man's colours go over the shared ones.
class Palette {
public:
    void set(const std::string& name, const std::string& value);
    void merge(const Palette& over);
    bool has(const std::string& name) const;
    // The colour as "#RRGGBB"; nothing when the name or a name it leads to is unknown.
    std::optional<std::string> colour(const std::string& name) const;
    // Every entry as a fill class and a stroke class ("s-" + name); a gradient stop takes the stop colour.
    std::string style() const;
    const std::vector<std::pair<std::string, std::string>>& entries() const { return _entries; }

private:
    std::optional<std::string> resolve(const std::string& value, int depth) const;

    std::vector<std::pair<std::string, std::string>> _entries;
};

}  // namespace portraits
