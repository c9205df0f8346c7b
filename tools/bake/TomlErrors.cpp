/*
 * Turns TOML text into tables and takes typed values out of them, raising faults as a BakeError
 * that leads with the file name and, where known, line and column. Absence and a wrong type are
 * told apart: a missing key gives an empty result, except in requireString, while a wrong type
 * throws at the value itself. Positions come from the node handed in, so a caller that checks a
 * rule of its own can report it through at() in the same form.
 */
#include "bake/TomlErrors.h"

#include <fmt/format.h>

#include "bake/Files.h"

namespace bake {

namespace {

std::string where(const std::string& shown, const toml::source_region& region) {
    // toml++ counts lines from 1, so 0 marks a node without a place in the text, and the name
    // alone is given.
    if (region.begin.line == 0) return shown;
    return fmt::format("{}:{}:{}", shown, region.begin.line, region.begin.column);
}

}  // namespace

toml::table parseTomlText(std::string_view text, const std::string& shown) {
    try {
        return toml::parse(text, shown);
    } catch (const toml::parse_error& error) {
        throw BakeError(fmt::format("{}: {}", where(shown, error.source()), error.description()));
    }
}

toml::table parseToml(const std::filesystem::path& file, const std::string& shown) {
    return parseTomlText(readFile(file, shown), shown);
}

std::string at(const std::string& shown, const toml::node& node, std::string_view message) {
    return fmt::format("{}: {}", where(shown, node.source()), message);
}

std::string requireString(const std::string& shown, const toml::table& table, std::string_view key) {
    auto value = optionalString(shown, table, key);
    // A wrong type has already thrown in optionalString, so what is left here is absence. A
    // missing key has no node, hence the fault points at the table.
    if (!value) throw BakeError(at(shown, table, fmt::format("'{}' is missing", key)));
    return *value;
}

std::optional<std::string> optionalString(const std::string& shown, const toml::table& table, std::string_view key) {
    const toml::node* node = table.get(key);
    if (!node) return std::nullopt;
    if (auto text = node->value<std::string>(); text && node->is_string()) return *text;
    throw BakeError(at(shown, *node, fmt::format("'{}' must be a text", key)));
}

std::vector<std::string> stringList(const std::string& shown, const toml::table& table, std::string_view key) {
    const toml::node* node = table.get(key);
    if (!node) return {};
    if (node->is_string()) return {*node->value<std::string>()};
    std::vector<std::string> list;
    if (const toml::array* array = node->as_array()) {
        for (const toml::node& item : *array) {
            if (!item.is_string()) throw BakeError(at(shown, item, fmt::format("'{}' must hold texts only", key)));
            list.push_back(*item.value<std::string>());
        }
        return list;
    }
    throw BakeError(at(shown, *node, fmt::format("'{}' must be a text or a list of texts", key)));
}

std::optional<std::vector<double>> numberList(const std::string& shown, const toml::table& table, std::string_view key,
                                              std::size_t count) {
    const toml::node* node = table.get(key);
    if (!node) return std::nullopt;
    const toml::array* array = node->as_array();
    std::vector<double> numbers;
    if (array) {
        for (const toml::node& item : *array) {
            if (!item.is_number()) break;
            numbers.push_back(*item.value<double>());
        }
    }
    // The loop stops at the first item that is no number, which leaves the list short: [1, "a"]
    // yields one number from two items and fails here, as does [720] when two are wanted.
    if (!array || numbers.size() != array->size() || numbers.size() != count)
        throw BakeError(at(shown, *node, fmt::format("'{}' must be a list of {} numbers", key, count)));
    return numbers;
}

std::optional<double> optionalNumber(const std::string& shown, const toml::table& table, std::string_view key) {
    const toml::node* node = table.get(key);
    if (!node) return std::nullopt;
    if (!node->is_number()) throw BakeError(at(shown, *node, fmt::format("'{}' must be a number", key)));
    return *node->value<double>();
}

}  // namespace bake
