#pragma once

// Only the library's own sources read the data files: this header needs the TOML reader's build settings.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "cards/Palette.h"
#include "cards/Shape.h"

#include <toml++/toml.h>

namespace cards {

// What is wrong with the data, each fault naming its file and line.
class Faults {
public:
    void add(const std::filesystem::path& file, int line, std::string message);
    const std::vector<std::string>& list() const { return _list; }
    bool empty() const { return _list.empty(); }

private:
    std::vector<std::string> _list;
};

// Readers of the parts that the data files share. Each notes what it cannot take and goes on without it.
class Reader {
public:
    Reader(std::filesystem::path file, Faults& faults) : _file(std::move(file)), _faults(faults) {}

    const std::filesystem::path& file() const { return _file; }
    void fault(int line, std::string message) { _faults.add(_file, line, std::move(message)); }

    Shapes shapes(const toml::array& list);
    Shapes shapesAt(const toml::table& table, std::string_view key);  // none when the key is absent
    Motifs motifs(const toml::table& table);                          // from [motif.NAME] tables
    std::vector<PaintEntry> paints(const toml::table& table);         // from a [colours] table
    // Notes every key of `table` that is not one of `known`: a key written under the wrong table header
    // belongs to that table and would be lost without a word.
    void onlyKeys(const toml::table& table, std::initializer_list<std::string_view> known, std::string_view where);

private:
    std::optional<Shape> shape(const toml::table& table);

    std::filesystem::path _file;
    Faults& _faults;
};

}  // namespace cards
