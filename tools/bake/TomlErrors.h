#pragma once

#include <toml++/toml.h>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// Reading TOML sources with faults reported as "art/x.layers.toml:3:7: what is wrong".
toml::table parseToml(const std::filesystem::path& file, const std::string& shown);
toml::table parseTomlText(std::string_view text, const std::string& shown);
std::string at(const std::string& shown, const toml::node& node, std::string_view message);

std::string requireString(const std::string& shown, const toml::table& table, std::string_view key);
std::optional<std::string> optionalString(const std::string& shown, const toml::table& table, std::string_view key);
// A list of texts; one text alone counts as a list of one. Missing: an empty list.
std::vector<std::string> stringList(const std::string& shown, const toml::table& table, std::string_view key);
// Exactly `count` numbers, or nothing when the key is missing.
std::optional<std::vector<double>> numberList(const std::string& shown, const toml::table& table, std::string_view key,
                                              std::size_t count);
std::optional<double> optionalNumber(const std::string& shown, const toml::table& table, std::string_view key);

}  // namespace bake
