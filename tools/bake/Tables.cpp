/*
 * Converts TOML into the JSON tables of the game data. tomlToJson translates one document as it
 * stands. readCast turns the cast files around: each file holds one character's sections, and the
 * result holds one table per section with a row per character. On the way it collects the spoken
 * lines with the character's pitch, and notes which characters lack a section.
 */
#include "bake/Tables.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "bake/Files.h"
#include "bake/TomlErrors.h"
#include "bake/Voice.h"

namespace bake {

namespace {

using Json = nlohmann::ordered_json;

Json toJson(const toml::node& node) {
    if (const toml::table* table = node.as_table()) {
        Json object = Json::object();
        for (auto [key, value] : *table) object[std::string(key.str())] = toJson(value);
        return object;
    }
    if (const toml::array* array = node.as_array()) {
        Json list = Json::array();
        for (const toml::node& item : *array) list.push_back(toJson(item));
        return list;
    }
    if (node.is_string()) return *node.value<std::string>();
    if (node.is_integer()) return *node.value<std::int64_t>();
    if (node.is_floating_point()) return *node.value<double>();
    if (node.is_boolean()) return *node.value<bool>();
    // Dates and times travel as their TOML text.
    std::ostringstream text;
    node.visit([&](auto&& value) { text << value; });
    return text.str();
}

// Tells a section of variants from a plain row. An empty section counts as a row, since as a set
// of variants it would add nothing and its table would go unrecorded.
bool allTables(const toml::table& table) {
    if (table.empty()) return false;
    for (auto [key, value] : table)
        if (!value.is_table()) return false;
    return true;
}

// `named` is the node an error points to and `text` the line to speak, null when the row has no
// such key.
void addVoice(const std::string& clip, const toml::node& named, const toml::node* text, const std::string& textKey,
              const std::string& where, int character, double pitch, Cast& cast, const std::string& shown) {
    if (!text || !text->is_string())
        throw BakeError(at(shown, named, fmt::format("'{}' names a voice but '{}' gives no line", clip, textKey)));
    // Keeps the clip name to a single path component that does not start with a dot.
    if (clip.find('/') != std::string::npos || clip.find('\\') != std::string::npos || clip[0] == '.')
        throw BakeError(at(shown, named, fmt::format("'{}' is not a usable clip name", clip)));
    cast.voices.push_back({clip, *text->value<std::string>(), character, pitch, where});
}

// The voices of a table's row: `voiceN` speaks `textN`, and a card-table line's `voicePath` speaks its `message`.
void collectVoices(const toml::table& row, const std::string& where, int character, double pitch, Cast& cast,
                   const std::string& shown) {
    // The digits may be absent: "voice" pairs with "text", "voice3" with "text3". The whole key
    // must match, so "voiceOver" is passed by.
    static const std::regex voiceKey("voice([0-9]*)");
    for (auto [key, value] : row) {
        std::smatch match;
        std::string name(key.str());
        if (!value.is_string()) continue;
        std::string clip = *value.value<std::string>();
        // An empty voice leaves its line unspoken and is no error.
        if (clip.empty()) continue;
        std::string textKey;
        if (std::regex_match(name, match, voiceKey))
            textKey = "text" + match[1].str();
        else if (name == "voicePath")
            textKey = "message";
        else
            continue;
        addVoice(clip, value, row.get(textKey), textKey, where + " " + name, character, pitch, cast, shown);
    }
}

// Voices that no table carries, clip name to line.
void collectClips(const toml::table& clips, const std::string& where, int character, double pitch, Cast& cast,
                  const std::string& shown) {
    for (auto [key, value] : clips) {
        std::string clip(key.str());
        // The value is both the line and the place to blame, so a clip whose value is not a string
        // is reported at itself.
        addVoice(clip, value, &value, clip, where + " " + clip, character, pitch, cast, shown);
    }
}

}  // namespace

namespace {

// Sections that the scenes read under another asset name: the bible's id, name and job make the character list,
// and the profile-book answers make the profile texts.
struct Rename {
    // `section` is the heading in a cast file, `asset` the name of the table made from it, and
    // `list` the key that holds the rows in its JSON.
    const char* section;
    const char* asset;
    const char* list;
};
constexpr Rename kRenames[] = {
    {"character", "CharacterList", "charData"},
    {"ProfileData", "ProfileList", "profileData"},
};

std::string assetOf(const std::string& section) {
    for (auto& r : kRenames)
        if (section == r.section) return r.asset;
    return section;
}

}  // namespace

// The key under which a table's rows sit. Renamed assets are looked up first; otherwise the
// variant after the dot is dropped and the first letter made small, so "Shop.night" gives "shop".
// A base ending in TalkText gives "talkText".
std::string listKey(const std::string& table) {
    for (auto& r : kRenames)
        if (table == r.asset) return r.list;
    std::string base = table.substr(0, table.find('.'));
    if (endsWith(base, "TalkText")) return "talkText";
    if (!base.empty() && base[0] >= 'A' && base[0] <= 'Z') base[0] = static_cast<char>(base[0] + 32);
    return base;
}

Cast readCast(const std::filesystem::path& root, const std::vector<std::string>& files) {
    static const std::regex castName("cast/([0-9]{2})\\.toml");
    std::map<std::string, std::vector<Json>> rows;
    // Kept beside `rows` because an empty section also makes an empty object, so a row alone
    // cannot show whether its section was there.
    std::map<std::string, std::vector<bool>> present;
    std::vector<std::string> owner(kCharacters);
    Cast cast;
    for (const std::string& file : files) {
        std::smatch match;
        // The match is tested first, so stoi sees exactly two digits and cannot throw.
        if (!std::regex_match(file, match, castName) || std::stoi(match[1].str()) >= kCharacters)
            throw BakeError(fmt::format("{}: cast files are named 00.toml to 21.toml after the character id", file));
        int id = std::stoi(match[1].str());
        toml::table document = parseToml(root / file, file);
        // Settled before the sections are read, because each voice takes the pitch along.
        double pitch = defaultPitch(id);
        if (auto given = optionalNumber(file, document, "pitch")) {
            if (*given < 50 || *given > 400)
                throw BakeError(at(file, *document.get("pitch"), "'pitch' is his voice in hertz, 50 to 400"));
            pitch = *given;
        }
        auto addTable = [&](const std::string& name, const toml::table& row) {
            auto& list = rows[name];
            auto& seen = present[name];
            // The first character to bring a section sizes its table for the whole cast. Rows are
            // placed by id, so the order of the files does not matter to them.
            if (list.empty()) list.assign(kCharacters, Json::object()), seen.assign(kCharacters, false);
            list[id] = toJson(row);
            seen[id] = true;
            collectVoices(row, fmt::format("{} [{}]", file, name), id, pitch, cast, file);
        };
        for (auto [key, value] : document) {
            std::string name(key.str());
            const toml::table* section = value.as_table();
            if (!section) continue;  // settings of his such as `pitch`
            if (name == "clips") {
                collectClips(*section, fmt::format("{} [clips]", file), id, pitch, cast, file);
            } else if (allTables(*section)) {
                // Each variant becomes a table of its own: [Shop.day] and [Shop.night] fill
                // "Shop.day" and "Shop.night".
                for (auto [variant, inner] : *section)
                    addTable(name + "." + std::string(variant.str()), *inner.as_table());
            } else {
                addTable(assetOf(name), *section);
            }
        }
    }
    // Gaps are remarks and not errors: characters without the section keep an empty object, so a
    // row's index is still the character's id.
    for (auto& [name, list] : rows) {
        std::vector<std::string> missing;
        for (int id = 0; id < kCharacters; ++id)
            if (!present[name][id]) missing.push_back(std::to_string(id));
        if (!missing.empty())
            cast.gaps[name] =
                fmt::format("no [{}] for character{} {}: empty row{}", name, missing.size() > 1 ? "s" : "",
                            fmt::join(missing, ", "), missing.size() > 1 ? "s" : "");
        Json document = Json::object();
        document[listKey(name)] = std::move(list);
        cast.tables[name] = document.dump();
    }
    return cast;
}

// Applies no renaming and collects no voices, unlike readCast; the JSON comes out compact, without
// indentation.
std::string tomlToJson(const std::string& text, const std::string& shown) {
    return toJson(parseTomlText(text, shown)).dump();
}

}  // namespace bake
