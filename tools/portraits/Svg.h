#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "portraits/Curve.h"

namespace portraits {

// Numbers as the drawings write them: one decimal at most, no trailing zero.
std::string num(double value);
std::string pointText(Point p);
std::string share(double value);    // 0 to 1, two decimals at most
std::string opacity(double value);  // a fill-opacity attribute
std::string group(const std::string& content, std::string_view attributes = {});

// Where brushes put their marks. It hands out ids that are unique in its document and renames colour classes, so
// that a shared garment can be drawn in any man's colours. Colour classes name palette entries: "coat" fills with
// the coat colour, "s-coat" strokes with it.
class Canvas {
public:
    using Renames = std::map<std::string, std::string>;

    std::string path(std::string_view d, std::string_view classes, std::string_view extra = {}) const;
    // An even, unfilled stroke: for garment edges and trim.
    std::string stroke(std::string_view d, std::string_view colour, double width, std::string_view extra = {}) const;
    std::string ellipse(Point centre, double rx, double ry, std::string_view classes,
                        std::string_view extra = {}) const;
    std::string use(std::string_view id, std::string_view classes, std::string_view extra = {}) const;
    // Draws `inside` cut to the outline.
    std::string clipped(std::string_view outline, const std::string& inside);
    std::string uniqueId(std::string_view stem);
    std::string classes(std::string_view names) const;

    // Definitions gathered while drawing, for the document's <defs>.
    void define(const std::string& markup) { _defs += markup; }
    // True the first time a key is asked for: for definitions that several layers of one document share.
    bool first(const std::string& key) { return _once.insert(key).second; }
    const std::string& definitions() const { return _defs; }

    // Renames apply until the matching pop; later pushes see through earlier ones.
    void pushRenames(const Renames& renames);
    void popRenames();

private:
    std::string rename(const std::string& name) const;

    std::vector<Renames> _renames;
    std::map<std::string, int> _counts;
    std::string _defs;
    std::set<std::string> _once;
};

}  // namespace portraits
