#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cards/Geometry.h"
#include "cards/Palette.h"

namespace cards {

// A number as SVG wants it: at most two decimals, no trailing zeros.
std::string numberText(double value);
std::string pointText(Point p);

// Text in markup, with the five special characters escaped.
std::string escapeText(std::string_view text);

// One SVG document being written: its body, the definitions it needs and one style block of paint classes, so
// that a colour appears once however many shapes use it.
class Canvas {
public:
    Canvas(double width, double height, Palette palette);

    double width() const { return _width; }
    double height() const { return _height; }
    Palette& palette() { return _palette; }

    // The class attribute value for a fill and a line paint (either may be empty for none). An unknown paint is a
    // fault, drawn as none.
    std::string paintClasses(std::string_view fill, std::string_view line);

    void add(std::string_view markup) { _body += markup; }
    void open(std::string_view attributes);  // a group
    void close();

    // A fresh id for a definition of this document.
    std::string newId(std::string_view prefix);
    void define(std::string_view markup) { _defs += markup; }
    // A clip path of that path data; returns its id.
    std::string defineClip(std::string_view pathData);

    void fault(std::string message) { _faults.push_back(std::move(message)); }
    const std::vector<std::string>& faults() const { return _faults; }

    std::string document() const;

private:
    std::string classFor(std::string_view paint, char role);

    double _width, _height;
    Palette _palette;
    std::string _body, _defs, _style;
    std::set<std::string, std::less<>> _classes, _definedPaints;
    std::vector<std::string> _faults;
    int _nextId = 0;
    int _depth = 0;
};

}  // namespace cards
