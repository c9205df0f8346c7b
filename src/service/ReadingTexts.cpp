/*
 * Reads the TOML files of the content folder into memory and checks them on the way. load runs one
 * loader for each part, and the loaders add what they find wrong to one shared list instead of
 * stopping, so a single run can report many faults. A part is broken when its loader made that
 * list longer. Such a part may be half filled, so callers ask usable before they read from it. The
 * lookups hand out pointers into the object's own vectors, which must not outlive it.
 */
#include "service/ReadingTexts.h"

#include <fmt/format.h>

#include <toml++/toml.h>
#include <algorithm>
#include <chrono>
#include <optional>

namespace service {
namespace {

namespace fs = std::filesystem;

std::optional<toml::table> parse(const fs::path& file, std::vector<std::string>& problems) {
    std::error_code error;
    // The overload with an error code does not throw when the path cannot be examined. That case
    // counts as missing, as does a folder of this name.
    if (!fs::is_regular_file(file, error)) {
        problems.push_back(fmt::format("{}: missing", file.string()));
        return std::nullopt;
    }
    // The parser stops at its first syntax error, so a file adds at most one problem here, with
    // the line it is on.
    try {
        return toml::parse_file(file.string());
    } catch (const toml::parse_error& e) {
        problems.push_back(fmt::format("{}: {} (line {})", file.string(), e.description(), e.source().begin.line));
        return std::nullopt;
    }
}

// Reads the fields of one table and notes every one that is missing or out of range.
class Fields {
public:
    // Keeps a reference to the problem list and a view into the parsed table, so both must outlive
    // this object. The view may be empty, as when a card has no [reversed] table: every lookup
    // then finds nothing and each field is reported as missing.
    Fields(const toml::node_view<const toml::node>& table, std::string where, std::vector<std::string>& problems)
        : _table(table), _where(std::move(where)), _problems(problems) {}

    std::string text(std::string_view key) {
        auto value = _table[key].value<std::string>();
        if (!value || value->empty()) {
            complain(key, "is missing or empty");
            return {};
        }
        return *value;
    }

    int number(std::string_view key, int low, int high) {
        auto value = _table[key].value<std::int64_t>();
        // The range is tested on the 64-bit value, so a huge number cannot wrap into range in the
        // cast below.
        if (!value || *value < low || *value > high) {
            complain(key, fmt::format("is missing or not {} to {}", low, high));
            // The lower bound keeps the result usable after a complaint: loadCards takes level - 1
            // as an index straight away.
            return low;
        }
        return static_cast<int>(*value);
    }

    void complain(std::string_view key, std::string_view what) {
        _problems.push_back(fmt::format("{}: {} {}", _where, key, what));
    }

private:
    toml::node_view<const toml::node> _table;
    std::string _where;
    std::vector<std::string>& _problems;
};

// Dots, slashes and capitals are left out, so a name can neither lead to another folder nor bring
// an extension: sun_2 passes, ../sun and sun.png do not.
bool isPictureName(const std::string& name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

}  // namespace

ReadingTexts ReadingTexts::load(const fs::path& folder) {
    ReadingTexts texts;
    // Runs one loader and compares the number of problems before and after it. This works only
    // while loaders add to the list and never remove from it.
    auto loadPart = [&](Part part, void (ReadingTexts::*loader)(const fs::path&)) {
        std::size_t before = texts._problems.size();
        (texts.*loader)(folder);
        // The enum's value is the index into _broken, so the parts have to stay numbered 0 to 3.
        texts._broken[static_cast<std::size_t>(part)] = texts._problems.size() != before;
    };
    loadPart(Part::Cards, &ReadingTexts::loadCards);
    loadPart(Part::Types, &ReadingTexts::loadTypes);
    loadPart(Part::Topics, &ReadingTexts::loadTopics);
    loadPart(Part::Items, &ReadingTexts::loadItems);
    return texts;
}

// Faults stay within their part: without lucky.toml only the readings that ask for Items are
// refused.
bool ReadingTexts::usable(std::initializer_list<Part> parts) const {
    return std::none_of(parts.begin(), parts.end(), [&](Part part) { return _broken[static_cast<std::size_t>(part)]; });
}

void ReadingTexts::loadCards(const fs::path& folder) {
    std::array<bool, kLevelCount> levels{};
    for (int number = 1; number <= kCardCount; ++number) {
        std::string name = fmt::format("tarot/{:02}.toml", number);
        auto table = parse(folder / name, _problems);
        // The card's slot stays blank, but parse has noted a problem, so the whole part becomes
        // unusable. The loop goes on to report faults in the other files too.
        if (!table) continue;
        const toml::node_view<const toml::node> root{static_cast<const toml::node&>(*table)};
        TarotCard& card = _cards[static_cast<std::size_t>(number - 1)];
        Fields fields(root, name, _problems);
        card.name = fields.text("name");
        card.english = fields.text("english");
        for (bool isReversed : {false, true}) {
            const char* position = isReversed ? "reversed" : "upright";
            Fields side(root[position], name + " [" + position + "]", _problems);
            CardSide& out = isReversed ? card.reversed : card.upright;
            out.level = side.number("level", 1, kLevelCount);
            out.overall = side.text("overall");
            out.love = side.text("love");
            out.key = side.text("key");
            out.mini = side.text("mini");
            out.color = side.text("color");
            // number has held the level to 1 to 5 even where it complained, so the index stays
            // inside the array.
            levels[static_cast<std::size_t>(out.level - 1)] = true;
        }
    }
    // A premium reading takes its level from a card position, so a level that no position gives
    // would leave the topics' texts for it never shown.
    for (int level = 1; level <= kLevelCount; ++level)
        if (!levels[static_cast<std::size_t>(level - 1)])
            _problems.push_back(fmt::format("tarot: no card position gives level {}", level));
}

void ReadingTexts::loadTypes(const fs::path& folder) {
    auto table = parse(folder / "types.toml", _problems);
    if (!table) return;
    const toml::array* entries = (*table)["type"].as_array();
    if (!entries || entries->empty()) {
        _problems.push_back("types.toml: no [[type]] tables");
        return;
    }
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const toml::node_view<const toml::node> entry{(*entries)[i]};
        Fields fields(entry, fmt::format("types.toml type {}", i + 1), _problems);
        FortuneType type;
        type.id = fields.number("id", 1, 99);
        type.zodiac = fields.text("zodiac");
        type.start = fields.number("start", 101, 1231);
        type.end = fields.number("end", 101, 1231);
        // Held to the card numbers, because typeReading looks up the card by this value.
        type.tarot = fields.number("tarot", 1, kCardCount);
        type.item = fields.text("item");
        type.itemId = fields.number("item_id", 1, 99);
        type.description = fields.text("description");
        // type() finds an entry by its place, so the first must have id 1, the second id 2 and so
        // on.
        if (type.id != static_cast<int>(i) + 1) fields.complain("id", "is not its place in the list");
        _types.push_back(std::move(type));
    }
    // Every birthday of a leap year falls in exactly one type.
    for (auto day = std::chrono::sys_days(std::chrono::year(2000) / 1 / 1);
         day < std::chrono::sys_days(std::chrono::year(2001) / 1 / 1); day += std::chrono::days(1)) {
        std::chrono::year_month_day date(day);
        int mmdd = static_cast<int>(static_cast<unsigned>(date.month()) * 100 + static_cast<unsigned>(date.day()));
        auto count = std::count_if(_types.begin(), _types.end(), [&](const auto& type) { return type.contains(mmdd); });
        // Zero means a gap and two or more an overlap. Ranges 1222 to 119 and 120 to 218 join
        // without either; if the second began at 119, birthday 0119 would be reported with 2
        // types.
        if (count != 1) _problems.push_back(fmt::format("types.toml: birthday {:04} falls in {} types", mmdd, count));
    }
}

void ReadingTexts::loadTopics(const fs::path& folder) {
    for (int file = 1; file <= kTopicCount; ++file) {
        std::string name = fmt::format("premium/{:02}.toml", file);
        auto table = parse(folder / name, _problems);
        if (!table) continue;
        const toml::node_view<const toml::node> root{static_cast<const toml::node&>(*table)};
        Fields fields(root, name, _problems);
        PremiumTopic topic;
        // File and topic numbers part ways at the end: file 9 holds topic 11 and file 10 topic 12.
        // Requests go by number, while layout keeps the file's own.
        topic.number = kTopicNumbers[static_cast<std::size_t>(file - 1)];
        topic.layout = file;
        topic.name = fields.text("name");
        const toml::array* spread = root["spread"].as_array();
        // The upper limit is the size of the deck, as premiumReading lays a different card on each
        // place.
        if (!spread || spread->empty() || spread->size() > kCardCount) {
            fields.complain("spread", fmt::format("needs 1 to {} cards", kCardCount));
        } else {
            for (std::size_t i = 0; i < spread->size(); ++i) {
                Fields place(toml::node_view<const toml::node>{(*spread)[i]}, fmt::format("{} spread {}", name, i + 1),
                             _problems);
                topic.spread.push_back({place.number("x", 0, 1000), place.number("y", 0, 1000)});
            }
        }
        const toml::array* levels = root["level"].as_array();
        // There must be one table for each level, since the level of the first card picks the
        // entry.
        if (!levels || levels->size() != kLevelCount) {
            fields.complain("[[level]]", fmt::format("needs {} tables", kLevelCount));
        } else {
            for (std::size_t level = 0; level < kLevelCount; ++level) {
                // An entry that is no table gives an empty view, so it ends in the same complaint
                // as a missing list.
                const toml::array* texts = toml::node_view<const toml::node>{(*levels)[level]}["texts"].as_array();
                if (!texts || texts->size() != 4) {
                    fields.complain(fmt::format("level {} texts", level + 1), "needs 4 texts");
                    continue;
                }
                for (std::size_t t = 0; t < 4; ++t) {
                    auto text = (*texts)[t].value<std::string>();
                    if (!text || text->empty())
                        fields.complain(fmt::format("level {} text {}", level + 1, t + 1), "is missing or empty");
                    else
                        topic.texts[level][t] = *text;
                }
            }
        }
        // Kept even with faults in it; the problems noted above already mark the part as broken.
        _topics.push_back(std::move(topic));
    }
}

void ReadingTexts::loadItems(const fs::path& folder) {
    auto table = parse(folder / "lucky.toml", _problems);
    if (!table) return;
    const toml::array* entries = (*table)["item"].as_array();
    // An empty list is a fault because dayReading divides by the number of items.
    if (!entries || entries->empty()) {
        _problems.push_back("lucky.toml: no [[item]] tables");
        return;
    }
    for (std::size_t i = 0; i < entries->size(); ++i) {
        Fields fields(toml::node_view<const toml::node>{(*entries)[i]}, fmt::format("lucky.toml item {}", i + 1),
                      _problems);
        // Braces evaluate from left to right, so a fault in the name is noted before one in the
        // picture.
        LuckyItem item{fields.text("name"), fields.text("picture")};
        // An empty picture has already been reported by text and is not reported twice.
        if (!item.picture.empty() && !isPictureName(item.picture))
            fields.complain("picture", "is not a plain lower-case name");
        _items.push_back(std::move(item));
    }
}

// Null when no range holds the day. In a usable part exactly one type does, so the first match is
// the only one.
const FortuneType* ReadingTexts::typeOfBirthday(int mmdd) const {
    auto found = std::find_if(_types.begin(), _types.end(), [&](const auto& type) { return type.contains(mmdd); });
    return found == _types.end() ? nullptr : &*found;
}

// Ids count from 1, so 0 and one past the last both give null.
const FortuneType* ReadingTexts::type(int id) const {
    return id >= 1 && id <= typeCount() ? &_types[static_cast<std::size_t>(id - 1)] : nullptr;
}

// Searches by the number the app asks for: 11 finds the ninth file's topic, while 9 and 10 give
// null.
const PremiumTopic* ReadingTexts::topic(int number) const {
    auto found =
        std::find_if(_topics.begin(), _topics.end(), [&](const auto& topic) { return topic.number == number; });
    return found == _topics.end() ? nullptr : &*found;
}

}  // namespace service
