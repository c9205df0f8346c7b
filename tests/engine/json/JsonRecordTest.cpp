/*
 * Checks how plain records are written and read as JSON through engine::toJson and
 * engine::fromJson. Each record type has a fields() template that hands a visitor a key and a
 * reference to the member, and that one list serves both directions. The tests compare written
 * text exactly, read it back, and see what partial, malformed and out-of-range input does to a
 * record that already holds values. The structs from Ticket to Save have defaulted equality, so a
 * member added to one of them takes part in the comparisons at once.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <random>

#include "engine/json/Json.h"

namespace {

enum class Kind { None = 0, Normal = 1, Premium = 2 };

struct Ticket {
    Kind kind = Kind::None;
    std::string limit;
    bool operator==(const Ticket&) const = default;
};
template <class V>
void fields(V& v, Ticket& t) {
    // An enum travels as its number: Kind::Normal is written as 1, and the string "2" is refused
    // as not a number.
    v("ticketType", t.kind);
    v("dateLimitStr", t.limit);
}

struct Tickets {
    std::vector<Ticket> tickets;
    bool operator==(const Tickets&) const = default;
};
template <class V>
void fields(V& v, Tickets& t) {
    v("tickets", t.tickets);
}

struct Reply {
    bool status = false;
    // Two empty strings rather than none, so that reading ["x"] shows the list being replaced: the
    // result has one element, not two.
    std::vector<std::string> texts{"", ""};
    bool operator==(const Reply&) const = default;
};
template <class V>
void fields(V& v, Reply& r) {
    v("status", r.status);
    v("texts", r.texts);
}

// Field names out of alphabetical order, so that a writer that sorts keys shows.
struct Save {
    std::string name;
    int points = 0;
    bool first = true;
    float volume = 0.2f;
    double ratio = 0.1;
    std::int64_t big = 0;
    std::uint32_t count = 0;
    std::array<bool, 4> flags{true, false, false, false};
    std::vector<int> views;
    std::optional<Reply> reply;
    Tickets ticketManager;
    std::vector<std::vector<std::string>> lines;
    bool operator==(const Save&) const = default;
};
template <class V>
void fields(V& v, Save& s) {
    v("userNickName", s.name);
    v("userPoint", s.points);
    v("appFirstAccess", s.first);
    v("bgmVol", s.volume);
    v("ratio", s.ratio);
    v("big", s.big);
    v("count", s.count);
    v("flags", s.flags);
    v("views", s.views);
    v("reply", s.reply);
    v("ticketManager", s.ticketManager);
    v("lines", s.lines);
}

Save sample() {
    Save s;
    // Non-ASCII text is expected to pass through as it is, while the quote and the newline must be
    // escaped.
    s.name = "みらの\"\n";
    s.points = 99999;
    s.first = false;
    // Has to come out as 0.15; widened to a double first, the same value would print as
    // 0.15000000596...
    s.volume = 0.15f;
    s.ratio = -2.5e-300;
    // This is -(2^53 + 1), which a double cannot hold. A reader or writer that went through double
    // would give ...992.
    s.big = -9007199254740993;
    // Above 2147483647, so it fits 32 bits only as an unsigned number.
    s.count = 4000000000u;
    s.flags = {false, true, false, true};
    s.views = {3, 0, -1};
    s.ticketManager.tickets = {{Kind::Normal, "2026/01/04 23:59:59"}, {Kind::Premium, "2026/03/31 14:05:10"}};
    s.lines = {{"a", "b"}, {}};
    return s;
}

TEST(JsonRecord, WritesEveryFieldInDeclaredOrderAndReadsItBack) {
    Save s = sample();
    std::string text = engine::toJson(s);
    EXPECT_EQ(text,
              "{\"userNickName\":\"みらの\\\"\\n\",\"userPoint\":99999,\"appFirstAccess\":false,\"bgmVol\":0.15,"
              "\"ratio\":-2.5e-300,\"big\":-9007199254740993,\"count\":4000000000,\"flags\":[false,true,false,true],"
              "\"views\":[3,0,-1],\"reply\":{\"status\":false,\"texts\":[\"\",\"\"]},"
              "\"ticketManager\":{\"tickets\":[{\"ticketType\":1,\"dateLimitStr\":\"2026/01/04 23:59:59\"},"
              "{\"ticketType\":2,\"dateLimitStr\":\"2026/03/31 14:05:10\"}]},\"lines\":[[\"a\",\"b\"],[]]}");

    // An absent optional was written as its defaults, so it comes back present.
    Save back;
    // Starts from something other than the default, so the comparison below also shows that the
    // old value is replaced.
    back.name = "old";
    ASSERT_TRUE(engine::fromJson(text, back));
    s.reply = Reply{};
    EXPECT_EQ(back, s);
    EXPECT_EQ(engine::toJson(back), text);
}

TEST(JsonRecord, ReadingOverwritesInPlace) {
    Save s = sample();
    std::string error;
    // The unknown key is passed over together with everything nested in it.
    ASSERT_TRUE(engine::fromJson(R"({"userPoint": 12, "unknown": {"deep": [1, 2]}, "userNickName": null,
                                     "flags": [true], "views": [], "reply": {"texts": ["x"]},
                                     "ticketManager": {"tickets": [null, {"dateLimitStr": "d"}]},
                                     "bgmVol": 1, "ratio": 3})",
                                 s, &error))
        << error;
    Save expected = sample();
    expected.points = 12;                                      // present: replaced
    // Only the first of {false, true, false, true} is given, so only that one changes.
    expected.flags = {true, true, false, true};                // fixed size: the elements given, the rest kept
    expected.views = {};                                       // a list is replaced whole
    expected.reply = Reply{false, {"x"}};                      // an absent optional is made, then filled
    // The null still takes a place in the list, as a default Ticket. The second element gives no
    // ticketType and gets None, not the Premium that stood at that index before.
    expected.ticketManager.tickets = {{}, {Kind::None, "d"}};  // elements start from their defaults
    expected.volume = 1.0f;
    expected.ratio = 3.0;
    EXPECT_EQ(s, expected);  // name (null) and every absent key kept their values

    // Whole-number floats stand for integers; a byte-order mark, as text assets may carry, is passed over.
    ASSERT_TRUE(engine::fromJson("\xef\xbb\xbf{\"userPoint\": 3.0, \"big\": -1e3}", s));
    EXPECT_EQ(s.points, 3);
    EXPECT_EQ(s.big, -1000);
}

TEST(JsonRecord, RefusesBadTextAndLeavesTheRecordAlone) {
    // Far past the limit of 100 levels named in the expected reason. The brackets balance, so
    // depth is what is wrong with it.
    const std::string deep = "{\"lines\":" + std::string(10000, '[') + std::string(10000, ']') + "}";
    // 9 << 20 is 9437184 characters. The text is well formed, so it can be refused for its size
    // alone.
    const std::string huge = "{\"userNickName\":\"" + std::string(9 << 20, 'x') + "\"}";
    struct Case {
        std::string text;
        std::string error;  // a part of the reason given
    };
    // The range cases sit just outside their types: 2147483648 is one above the largest int, 1e19
    // is above the 64-bit limit of about 9.22e18, and 1e39 is above the largest float, about
    // 3.4e38. Errors inside nested values must name the whole path, with a dot before a member and
    // an index in brackets for an element.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"[1, 2]", "not an object"},
        {"\"text\"", "not an object"},
        {"42", "not an object"},
        {"null", "not an object"},
        {R"({"userPoint": 5)", "not valid JSON"},
        {R"({"userPoint": 5} trailing)", "not valid JSON"},
        {R"({"userPoint": "5"})", "userPoint: not a number"},
        {R"({"userPoint": 1.5})", "userPoint: a number that is not a whole number"},
        {R"({"userPoint": 2147483648})", "userPoint: a number that is not a whole number in the field's range"},
        {R"({"count": -1})", "count:"},
        {R"({"big": 1e19})", "big:"},
        {R"({"appFirstAccess": 1})", "appFirstAccess: not true or false"},
        {R"({"bgmVol": 1e39})", "bgmVol: a number too large"},
        {R"({"bgmVol": "loud"})", "bgmVol: not a number"},
        {R"({"userNickName": 7})", "userNickName: not a string"},
        {R"({"views": {"0": 1}})", "views: not an array"},
        {R"({"reply": []})", "reply: not an object"},
        {R"({"ticketManager": {"tickets": [{"ticketType": 1}, {"ticketType": "2"}]}})",
         "ticketManager.tickets[1].ticketType: not a number"},
        {R"({"lines": [["a"], ["b", 3]]})", "lines[1][1]: not a string"},
        {"{\"userNickName\": \"\xff\xfe\"}", "not UTF-8"},
        {"{\"userNickName\": \"\xe3\x81\"}", "not UTF-8"},
        {"{\"userNickName\": \"\xed\xa0\x80\"}", "not UTF-8"},  // an encoded surrogate
        {deep, "nests deeper than 100 levels"},
        {huge, "more than the"},
    };
    for (const Case& c : cases) {
        // Cut short so that the two very long texts do not flood a failure message.
        SCOPED_TRACE(c.text.substr(0, 80));
        Save s = sample();
        std::string error;
        EXPECT_FALSE(engine::fromJson(c.text, s, &error));
        // Searches for a part, so the full reason may say more than the table does.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // Some texts hold good values ahead of the bad one, such as tickets[0] before tickets[1],
        // and even those must not reach the record.
        EXPECT_EQ(s, sample());
    }
}

TEST(JsonRecord, ErrorsQuoteNoPartOfTheText) {
    Save s;
    std::string error;
    // The string is never closed, so parsing fails while it is inside the value that must not be
    // repeated.
    EXPECT_FALSE(engine::fromJson(R"({"userNickName": "hunter2)", s, &error));
    EXPECT_EQ(error.find("hunter2"), std::string::npos) << error;
}

struct Numbers {
    float f = 0;
    double d = 0;
};
template <class V>
void fields(V& v, Numbers& n) {
    v("f", n.f);
    v("d", n.d);
}

TEST(JsonRecord, FloatsAndDoublesComeBackExactly) {
    // A fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937_64 random(7);
    int checked = 0;
    while (checked < 20000) {
        std::uint64_t bits = random();
        // Raw bits, rather than a range of values, reach every exponent, subnormals and both
        // signs. The float uses the low 32 bits of the same number.
        Numbers n{std::bit_cast<float>(static_cast<std::uint32_t>(bits)), std::bit_cast<double>(bits)};
        // Skipped pairs are not counted, so 20000 finite pairs are really compared.
        if (!std::isfinite(n.f) || !std::isfinite(n.d)) continue;
        Numbers back;
        ASSERT_TRUE(engine::fromJson(engine::toJson(n), back));
        // Compared as bits because == would accept 0 in place of -0.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back.f), std::bit_cast<std::uint32_t>(n.f)) << n.f;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back.d), std::bit_cast<std::uint64_t>(n.d)) << n.d;
        ++checked;
    }
    // The one float whose shortest text reads back, through a double, as its neighbour.
    for (float tricky : {7.038531e-26f, -7.038531e-26f, 0.2f}) {
        Save s;
        s.volume = tricky;
        Save back;
        ASSERT_TRUE(engine::fromJson(engine::toJson(s), back));
        EXPECT_EQ(back.volume, tricky) << engine::toJson(s);
    }
    // Shortest forms, and a number JSON cannot hold is written as null, which reading skips.
    Save s;
    // The smallest float above zero, about 1.4e-45; one digit is enough to tell it from its
    // neighbours.
    s.volume = 1e-45f;
    s.ratio = std::nan("");
    std::string text = engine::toJson(s);
    EXPECT_NE(text.find("\"bgmVol\":1e-45"), std::string::npos) << text;
    EXPECT_NE(text.find("\"ratio\":null"), std::string::npos) << text;
}

TEST(JsonRecord, TextThatIsNotUtf8IsWrittenReplaced) {
    Save s;
    // The literal is split because a hex escape takes in every hex digit after it: written
    // together, the b would become part of \xff. The last two bytes begin a three-byte character
    // that never ends.
    s.name =
        "a\xff"
        "b\xe3\x81";
    std::string text = engine::toJson(s);
    Save back;
    ASSERT_TRUE(engine::fromJson(text, back));
    // The stray byte becomes one U+FFFD, and the two bytes of the cut-off character become one
    // together, not one each.
    EXPECT_EQ(back.name,
              "a\xef\xbf\xbd"
              "b\xef\xbf\xbd");
}

}  // namespace
