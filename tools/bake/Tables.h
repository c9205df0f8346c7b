#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

inline constexpr int kCharacters = 22;

// A line that a character says, to be voiced under the clip name that his talk table gives.
struct VoiceLine {
    std::string clip;
    std::string text;
    int character = 0;
    double pitch = 0;
    std::string where;  // "cast/03.toml [TopMenuTalkText] voice2"
};

// What the cast files say, read together: each talk table with one row per character in id order, and every
// voiced line.
struct Cast {
    std::map<std::string, std::string> tables;  // table name to its JSON text
    std::map<std::string, std::string> gaps;    // table name to a note of characters without a row
    std::vector<VoiceLine> voices;
};

// `files` are names from the content folder, "cast/NN.toml" with NN the character id. Throws a BakeError.
Cast readCast(const std::filesystem::path& root, const std::vector<std::string>& files);
// The JSON key under which a table's rows lie: "talkText" for talk tables, else the row record's name with a small
// first letter ("CharData" gives "charData").
std::string listKey(const std::string& table);
// A TOML document as a JSON object.
std::string tomlToJson(const std::string& text, const std::string& shown);

}  // namespace bake
